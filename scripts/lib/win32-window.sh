# Sourced after wine.sh, desktop.sh and project.sh by the scripts that show the Win32 window under
# the Wine that use_wine picked, on a virtual display. Neither step is a test: each reports what it could not do and
# goes on.
#   save_win32_screenshot build/win64 build/screenshot-windows.png
#   run_win32_keystroke_benchmark build/win64

# A screenshot of Halvane.exe from build folder $1 as it opens, saved to $2. The first-run box must
# not come: the caller has set the option. `import` given a window that is not there waits for a
# click, so the window is found first and every step is bounded.
save_win32_screenshot() {
    local build=$1 png=$2 shown halvanePid
    timeout 60 "${wine:?source wine.sh first}" "$build/win32/Halvane.exe" </dev/null >/dev/null 2>&1 &
    halvanePid=$!
    if shown=$(wait_for_window "$(exact_name "$(window_title)")" 30); then
        sleep 1
        timeout 20 import -display "$DISPLAY" -window "$shown" "$png" ||
            echo "no screenshot taken" >&2
    else
        echo "no screenshot taken: the window did not appear within 30 s" >&2
    fi
    kill "$halvanePid" 2>/dev/null || true
}

# The keystroke benchmark of build folder $1, its figures on standard output.
run_win32_keystroke_benchmark() {
    echo "Keystroke benchmark (not a test):"
    timeout 300 "${wine:?source wine.sh first}" "$1/bench/win32/win32_keystroke_benchmark.exe" 1001 </dev/null ||
        echo "the benchmark did not finish" >&2
}
