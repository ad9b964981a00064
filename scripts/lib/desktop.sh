# Sourced by the scripts that show a window nobody sees: a virtual display, and a stand-in for the
# desktop's browser opener so that no page reaches a real browser.
#   source scripts/lib/desktop.sh
#   start_virtual_display 1280x1024 "$scratch"    # exports DISPLAY; prints its pid to $scratch/xvfb.pid
#   use_stand_in_browser "$scratch/bin"            # a silent xdg-open first on PATH
#   window=$(wait_for_window "$(exact_name "$title")" 20 "$pid")   # a visible window's id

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

# A window name as a pattern for wait_for_window that matches only that name:
#   "Brevalo Free Halvane 1.0" -> "^Brevalo Free Halvane 1\.0$"
exact_name() {
    # shellcheck disable=SC2001  # each special character gets its own backslash: sed's &
    printf '^%s$\n' "$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1")"
}

# Prints the id of a visible window on $DISPLAY whose name matches the extended regular expression
# $1, or nothing.
visible_window() {
    timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true
}

# Prints the id of the first visible window whose name matches $1 (see exact_name) once there is
# one. Returns 1 when none is shown within $2 seconds, and 2 as soon as process $3, if given, has
# ended.
wait_for_window() {
    local pattern=$1 seconds=$2 pid=${3:-} id
    for _ in $(seq $((seconds * 4))); do
        if [[ -n $pid ]] && ! kill -0 "$pid" 2>/dev/null; then
            return 2
        fi
        id=$(visible_window "$pattern")
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.25
    done
    return 1
}
