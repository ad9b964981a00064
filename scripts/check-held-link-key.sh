#!/usr/bin/env bash
# Return held down on the focused web link, with the X server's own key repeat, opens the page
# once. The program runs on a virtual display with a user of its own, whose xdg-open records each
# address it is given instead of opening a browser.
#   scripts/check-held-link-key.sh build/linux/qt/halvane
# Run by ctest (tests/qt/CMakeLists.txt). Every X call has a time limit.
set -uo pipefail
program=$(realpath "$1")
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
programPid=
cleanup() {
    [[ -n $programPid ]] && kill "$programPid" 2>/dev/null
    kill "$(cat "$scratch/xvfb.pid" 2>/dev/null)" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

source scripts/lib/desktop.sh
start_virtual_display 1024x768 "$scratch" || exit 1

# A user who has run the program before, so no first-run message or page comes first.
mkdir -p "$scratch/home" "$scratch/config/Brevalo" "$scratch/bin" "$scratch/runtime"
chmod 700 "$scratch/runtime"
printf '[Options]\nRunFirst=0\n' >"$scratch/config/Brevalo/Halvane.conf"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened.txt"\n' "$scratch" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
touch "$scratch/opened.txt"

# A desktop session would make Qt ask its own opener instead of xdg-open.
env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    -u BROWSER -u WAYLAND_DISPLAY HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" \
    XDG_RUNTIME_DIR="$scratch/runtime" PATH="$scratch/bin:$PATH" QT_QPA_PLATFORM=xcb \
    timeout 60 "$program" >"$scratch/program.log" 2>&1 &
programPid=$!

window=
for _ in $(seq 80); do
    window=$(timeout 5 xdotool search --onlyvisible --name '^Brevalo Free Halvane 1\.0$' \
        2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    sleep 0.25
done
if [[ -z $window ]]; then
    echo "FAIL: the window did not appear within 20 s" >&2
    cat "$scratch/program.log" >&2
    exit 1
fi

# The window opens with the focus in the weight entry; five steps back are the chart, the column's
# age, waist and background, then the link.
timeout 10 xdotool windowfocus --sync "$window" || exit 1
timeout 10 xdotool key --delay 100 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab || exit 1
# A second and a half held: past the server's repeat delay, some twenty repeats.
timeout 10 xdotool keydown Return
sleep 1.5
timeout 10 xdotool keyup Return

# The stand-in runs apart from the program: wait for the first address, then a while for any more.
for _ in $(seq 40); do
    [[ -s $scratch/opened.txt ]] && break
    sleep 0.25
done
sleep 1
opened=$(wc -l <"$scratch/opened.txt")
if [[ $opened -ne 1 ]]; then
    echo "FAIL: Return held on the link opened the page $opened times, not once:" >&2
    cat "$scratch/opened.txt" >&2
    exit 1
fi
echo "Return held on the link opened the page once"
