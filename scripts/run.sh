#!/usr/bin/env bash
# Builds Halvane and opens its window. Without a display it shows the window on a virtual display
# instead and saves a screenshot.
#   bash scripts/run.sh        (on a fresh Debian 12 machine, as root, to install what it needs)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh core qt
cmake --preset linux >/dev/null
cmake --build --preset linux --target halvane -j "$(nproc)"
program=build/linux/qt/halvane
echo "Built $program: run it again from there, no build needed."

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$program"
fi

screenshot=build/screenshot.png
firstRunShot=build/screenshot-first-run.png
echo "No display found: showing Halvane on a virtual display (Xvfb) and saving a screenshot to" \
    "$screenshot."

scratch=$(mktemp -d)
programPid=
cleanup() {
    for pid in $programPid $(cat "$scratch/xvfb.pid" 2>/dev/null); do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

source scripts/lib/desktop.sh
start_virtual_display 1280x1024 "$scratch"
# A browser started for the first-run page would outlive this script on a display nobody sees.
use_stand_in_browser "$scratch/bin"
"$program" >"$scratch/program.log" 2>&1 &
programPid=$!

# On a first run the message box comes before the window; it is kept in its own screenshot and
# accepted. Killing the program afterwards saves no option, so a real first run still comes.
source scripts/lib/project.sh
windowName=$(exact_name "$(window_title)")
box=$(exact_name "Halvane")
mainWindow=
# The box once, and once more should the first Return not reach it.
for _ in 1 2 3; do
    status=0
    shown=$(wait_for_window "$windowName|$box" 20 "$programPid") || status=$?
    if ((status == 2)); then
        echo "run.sh: Halvane exited before showing its window:" >&2
        cat "$scratch/program.log" >&2
        exit 1
    elif ((status != 0)); then
        echo "run.sh: Halvane's window did not appear within 20 s." >&2
        exit 1
    fi
    mainWindow=$(visible_window "$windowName")
    [[ -n $mainWindow ]] && break
    sleep 0.5
    timeout 20 import -window "$shown" "$firstRunShot"
    echo "The first-run message was showing: saved to $firstRunShot and accepted."
    # With no window manager the keyboard follows the pointer.
    timeout 5 xdotool mousemove --window "$shown" 10 10
    timeout 5 xdotool key Return
    for _ in $(seq 20); do
        [[ -z $(visible_window "$box") ]] && break
        sleep 0.25
    done
done
if [[ -z $mainWindow ]]; then
    echo "run.sh: the first-run message would not close." >&2
    exit 1
fi

sleep 1
timeout 20 import -window "$mainWindow" "$screenshot"
echo "Saved $screenshot"
