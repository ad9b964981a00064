#!/usr/bin/env bash
# The window opens with its frame on the screen, under a real X11 window manager (openbox), which
# frames a window only once it is shown: the whole frame where the screen can hold it, else its
# title bar and sides. Each row is a screen the window nearly fills, or overfills, at its dpi or
# scale; the offscreen platform the other tests use frames a window as it is created and cannot
# show this.
#   scripts/check-frame-on-screen.sh build/linux/qt/halvane
# Run by ctest (tests/qt/CMakeLists.txt). Every X call has a time limit.
set -uo pipefail
program=$(realpath "$1")
cd "$(dirname "$0")/.."

# screen size | the program's environment | what stays on the screen: the whole frame, or its top
# and sides. 1366 x 728 is a 1366 x 768 laptop's work area less a 40-pixel panel, as a screen of
# that size: at 144 dpi the window opens on it whole, its chart shorter, as on 1280 x 1024 at a
# scale of 2.
rows=(
    "1024x768|QT_FONT_DPI=96|whole"
    "1920x1080|QT_FONT_DPI=144|whole"
    "2560x1440|QT_SCALE_FACTOR=2|whole"
    "1366x728|QT_FONT_DPI=144|whole"
    "1280x1024|QT_SCALE_FACTOR=2|whole"
)

source scripts/lib/desktop.sh

failed=0
for row in "${rows[@]}"; do
    IFS='|' read -r size setting kept <<<"$row"
    scratch=$(mktemp -d)
    start_virtual_display "$size" "$scratch" || exit 1
    timeout 60 openbox >/dev/null 2>&1 &
    managerPid=$!
    mkdir -p "$scratch/home" "$scratch/config/Brevalo" "$scratch/runtime"
    chmod 700 "$scratch/runtime"
    printf '[Options]\nRunFirst=0\n' >"$scratch/config/Brevalo/Halvane.conf"
    # The window manager has taken the display once its own window is there.
    for _ in $(seq 40); do
        timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.25
    done

    env -u WAYLAND_DISPLAY HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" \
        XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb "$setting" \
        timeout 60 "$program" >"$scratch/program.log" 2>&1 &
    programPid=$!

    window=
    for _ in $(seq 80); do
        window=$(timeout 5 xdotool search --onlyvisible --name '^Brevalo Free Halvane 1\.0$' \
            2>/dev/null | head -n 1)
        [[ -n $window ]] && break
        sleep 0.25
    done
    # The frame's extents come a moment after the window shows.
    extents=
    for _ in $(seq 40); do
        [[ -z $window ]] && break
        extents=$(timeout 5 xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null |
            sed -n 's/.* = //p' | tr -d ' ')
        [[ -n $extents ]] && break
        sleep 0.25
    done

    if [[ -z $window || -z $extents ]]; then
        echo "FAIL: $size, $setting: no framed window within 30 s" >&2
        cat "$scratch/program.log" >&2
        failed=1
    else
        IFS=, read -r left right top bottom <<<"$extents"
        info=$(timeout 5 xwininfo -id "$window")
        x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
        y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
        width=$(sed -n 's/.*Width: *//p' <<<"$info")
        height=$(sed -n 's/.*Height: *//p' <<<"$info")
        frame="$((x - left)),$((y - top)) to $((x + width + right)),$((y + height + bottom))"
        below=0
        [[ $kept == whole ]] && ((y + height + bottom > ${size#*x})) && below=1
        if ((y - top < 0 || x - left < 0 || x + width + right > ${size%x*} || below)); then
            echo "FAIL: $size, $setting: the frame spans $frame, off the screen" >&2
            failed=1
        else
            echo "$size, $setting: the frame spans $frame, its $kept on the screen"
        fi
    fi
    kill "$programPid" "$managerPid" 2>/dev/null
    wait "$programPid" "$managerPid" 2>/dev/null
    kill "$(cat "$scratch/xvfb.pid")" 2>/dev/null
    rm -rf "$scratch"
done
exit "$failed"
