#!/usr/bin/env bash
# What a newcomer runs first, run once each so that it keeps working:
#   the README's run command   scripts/run.sh without a display; its screenshot must be the window
#   the core's benchmarks      built with the linux preset, run once for a moment; no figure judged
#   the icons                  data/icons/render.sh again, in a scratch copy; every size of every
#                              file must show the committed pixels
set -uo pipefail
cd "$(dirname "$0")/.."

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# ---- scripts/run.sh with no display: a virtual one, and a screenshot of the window
echo "--- scripts/run.sh without a display"
screenshot=build/screenshot.png
rm -f "$screenshot"
if ! env -u DISPLAY -u WAYLAND_DISPLAY bash scripts/run.sh >"$scratch/run.log" 2>&1; then
    cat "$scratch/run.log" >&2
    fail "scripts/run.sh failed"
elif [[ ! -f $screenshot ]]; then
    cat "$scratch/run.log" >&2
    fail "scripts/run.sh saved no $screenshot"
else
    cat "$scratch/run.log"
    # The window with no window manager is its client area: the design's size at 96 dpi, and a
    # picture of many colours (an empty or black capture has one or two).
    # kWindow's caption, Width, Height, ClientWidth, ClientHeight, ...
    read -r width height < <(awk -F', *' '/WindowDesign kWindow\{/ { getline; print $4 " " $5 }' \
        main/design/FormDesign.cpp)
    read -r shotWidth shotHeight colours < <(identify -format '%w %h %k\n' "$screenshot")
    [[ -n $width && $shotWidth == "$width" && $shotHeight == "$height" ]] ||
        fail "$screenshot is ${shotWidth}x${shotHeight}, not the window's ${width}x${height}"
    ((colours > 50)) || fail "$screenshot has only $colours colours: not the window"
fi

# ---- the core's benchmarks, a moment each
echo "--- core_benchmarks, once"
cmake --preset linux >/dev/null
if ! cmake --build --preset linux -j "$(nproc)" --target core_benchmarks >"$scratch/build.log" 2>&1; then
    tail -n 30 "$scratch/build.log" >&2
    fail "core_benchmarks did not build"
elif ! build/linux/bench/core_benchmarks --benchmark_min_time=0.001 >"$scratch/bench.txt" 2>&1; then
    cat "$scratch/bench.txt" >&2
    fail "core_benchmarks failed"
else
    echo "core_benchmarks ran $(grep -c '^BM_' "$scratch/bench.txt") benchmarks (figures not judged)"
fi

# ---- the icons drawn again from their SVG
echo "--- data/icons/render.sh again"
cp -r data/icons "$scratch/icons"
if ! bash "$scratch/icons/render.sh" >"$scratch/render.log" 2>&1; then
    cat "$scratch/render.log" >&2
    fail "data/icons/render.sh failed"
else
    # Pixels, not bytes: another version of the encoders writes the same picture differently.
    while IFS= read -r file; do
        committed=data/icons/$file rendered=$scratch/icons/$file
        if [[ ! -f $rendered ]]; then
            fail "render.sh no longer makes $file"
            continue
        fi
        frames=$(identify -format '%wx%h\n' "$committed" | tr '\n' ' ')
        [[ $(identify -format '%wx%h\n' "$rendered" | tr '\n' ' ') == "$frames" ]] ||
            fail "$file: rendered sizes $(identify -format '%wx%h ' "$rendered"), committed $frames"
        count=$(wc -w <<<"$frames")
        for ((i = 0; i < count; i++)); do
            differing=$(compare -metric AE "$committed[$i]" "$rendered[$i]" null: 2>&1)
            [[ $differing == 0 ]] || fail "$file, size $((i + 1)) of $count: $differing pixels differ"
        done
    done < <(cd data/icons && find . -name '*.png' -o -name '*.ico' | sed 's|^\./||' | sort)
fi

if ((failures)); then
    echo "test-smoke: $failures failed" >&2
    exit 1
fi
echo "test-smoke: passed"
