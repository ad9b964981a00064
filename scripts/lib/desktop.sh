# Sourced by the scripts that show a window nobody sees: a virtual display, and a stand-in for the
# desktop's browser opener so that no page reaches a real browser.
#   source scripts/lib/desktop.sh
#   start_virtual_display 1280x1024 "$scratch"    # exports DISPLAY; prints its pid to $scratch/xvfb.pid
#   use_stand_in_browser "$scratch/bin"            # a silent xdg-open first on PATH

# Starts Xvfb on a free display number, which Xvfb picks and writes to the descriptor it is given,
# and exports DISPLAY. The caller kills the pid in `$2/xvfb.pid` when it is done.
start_virtual_display() {
    local size=$1 scratch=$2
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
    echo $! >"$scratch/xvfb.pid"
    for _ in $(seq 100); do
        [[ -s "$scratch/display" ]] && break
        sleep 0.1
    done
    if [[ ! -s "$scratch/display" ]]; then
        echo "the virtual display did not start within 10 s" >&2
        return 1
    fi
    DISPLAY=":$(cat "$scratch/display")"
    export DISPLAY
}

# Puts an xdg-open that does nothing first on PATH; a test that records what it was asked to open
# brings its own.
use_stand_in_browser() {
    local folder=$1
    mkdir -p "$folder"
    printf '#!/bin/sh\nexit 0\n' >"$folder/xdg-open"
    chmod +x "$folder/xdg-open"
    PATH="$folder:$PATH"
    export PATH
}
