#!/usr/bin/env bash
# Whole-process benchmarks of the Qt window, as a user meets it, side by side with an empty Qt
# Widgets window holding one entry. Both run under one Xvfb, alternately, in the same run; each
# round runs Halvane then the empty window at the design size, then both again resized to
# 1600x1200:
#   start-up     launch to the window mapped (the design size: both windows open at it)
#   memory       VmRSS half a second after the window is mapped, or resized
#   keystroke    CPU of the process while digits are typed into the weight entry, each followed by
#                BackSpace, less its idle CPU over as long, per keystroke; the X server's CPU over
#                the same keystrokes, measured the same way, beside it
# Prints, per size, the medians of each program and the median of the ratios within each round.
#   bash scripts/bench-process.sh [rounds]    15 rounds of 50 digits, Release (bench preset)
#   bash scripts/bench-process.sh --smoke     2 rounds of 5 digits with the linux preset's build,
#                                             which the test command runs: figures, no verdict
set -euo pipefail
cd "$(dirname "$0")/.."

smoke=0
if [[ ${1:-} == --smoke ]]; then
    smoke=1
    shift
fi
if ((smoke)); then
    rounds=${1:-2}
    digits=5
    preset=linux
else
    rounds=${1:-15}
    digits=50
    preset=bench
fi
keyDelayMs=25
largeSize=(1600 1200)

source scripts/lib/project.sh
if ((smoke)); then
    # The test command has installed and built everything; the two programs are part of the build.
    cmake --build --preset linux --target halvane empty_window -j "$(build_jobs)" >/dev/null
else
    bash scripts/deps.sh core qt
    cmake --preset bench >/dev/null
    if ! cmake --build --preset bench --target halvane empty_window -j "$(build_jobs)" \
        >build/bench/process-build.log 2>&1; then
        cat build/bench/process-build.log >&2
        exit 1
    fi
fi

names=(halvane empty)
declare -A binary=([halvane]=build/$preset/qt/halvane
                   [empty]=build/$preset/bench/qt/empty_window)
declare -A title=([halvane]="$(window_title)" [empty]="Empty Window")
# The weight entry, in the window's client coordinates at the design size; the empty window puts
# its entry there too.
entryX=120
entryY=82

scratch=$(mktemp -d)
xevPid=
xvfbPid=
programPid=
cleanup() {
    for pid in $programPid $xevPid $xvfbPid; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A settled second run: no first-run box, and a browser that never opens.
write_settled_qt_settings "$scratch/config"
source scripts/lib/desktop.sh
use_stand_in_browser "$scratch/bin"
# Room for the large window, which opens unmanaged at the top left corner.
start_virtual_display 1920x1440 "$scratch"
xvfbPid=$(cat "$scratch/xvfb.pid")

# The map time is the moment the server reports the window mapped. xdotool's search --sync polls
# every half second, far too coarse for a start-up of about 100 ms.
mkfifo "$scratch/maps"
stdbuf -oL xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
    [[ "$line" == MapNotify* ]] || continue
    at=$EPOCHREALTIME
    IFS= read -r detail
    [[ "$detail" =~ window\ (0x[0-9a-f]+),\ override\ NO ]] || continue
    printf '%s %s\n' "$at" "${BASH_REMATCH[1]}"
done >"$scratch/maps" &
xevPid=$!
exec {maps}<"$scratch/maps"
sleep 0.5

# Microseconds since the epoch, from bash's EPOCHREALTIME ("1734.123456").
Micros() {
    local at=${1/./}
    echo $((10#$at))
}

# CPU of all the process's threads in nanoseconds. /proc/PID/stat counts in 10 ms ticks, which
# is about ten keystrokes of the empty window.
CpuNanos() {
    local total=0 run _
    for task in /proc/"$1"/task/*/schedstat; do
        read -r run _ <"$task" || continue
        total=$((total + run))
    done
    echo "$total"
}

Median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

keys=()
for ((i = 0; i < digits; i++)); do
    keys+=("$((i % 10))" BackSpace)
done

results="$scratch/results"
: >"$results"

# One measured run of one program at one size ("design" or "large"): appends "round size name
# start-up-ms rss-kB cpu-per-key-ms server-cpu-per-key-ms" to results.
MeasureOnce() {
    local round=$1 size=$2 name=$3 window mappedAt launchedAt
    while read -r -t 0 -u "$maps"; do read -r -u "$maps" || break; done
    launchedAt=$EPOCHREALTIME
    XDG_CONFIG_HOME="$scratch/config" QT_QPA_PLATFORM=xcb \
        "${binary[$name]}" >/dev/null 2>&1 &
    programPid=$!
    if ! read -r -t 20 -u "$maps" mappedAt window; then
        echo "bench-process: ${binary[$name]} mapped no window within 20 s" >&2
        exit 1
    fi
    local shown
    shown=$(wait_for_window "$(exact_name "${title[$name]}")" 5 "$programPid" || true)
    if [[ "$shown" != "$((window))" ]]; then
        echo "bench-process: ${binary[$name]} first showed $window, not '${title[$name]}'" >&2
        exit 1
    fi
    local startupUs=$(($(Micros "$mappedAt") - $(Micros "$launchedAt")))

    # Focus the weight entry and leave "7" in it at the design size, where the entry is known to
    # be; the focus stays there through a resize. None of this is timed.
    sleep 0.3
    timeout 5 xdotool mousemove --window "$window" "$entryX" "$entryY" click 1
    timeout 5 xdotool key --delay "$keyDelayMs" ctrl+a BackSpace 7
    if [[ $size == large ]]; then
        timeout 5 xdotool windowsize --sync "$window" "${largeSize[@]}" ||
            timeout 5 xdotool windowsize "$window" "${largeSize[@]}"
    fi
    sleep 0.5
    local rssKb
    rssKb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$programPid/status")

    local cpu0 server0 t0 cpu1 server1 t1 cpu2 server2
    cpu0=$(CpuNanos "$programPid")
    server0=$(CpuNanos "$xvfbPid")
    t0=$(Micros "$EPOCHREALTIME")
    timeout 60 xdotool key --delay "$keyDelayMs" "${keys[@]}"
    sleep 0.3
    cpu1=$(CpuNanos "$programPid")
    server1=$(CpuNanos "$xvfbPid")
    t1=$(Micros "$EPOCHREALTIME")
    sleep "$(awk -v us=$((t1 - t0)) 'BEGIN { printf "%.6f", us / 1e6 }')"
    cpu2=$(CpuNanos "$programPid")
    server2=$(CpuNanos "$xvfbPid")

    local busyNs=$((cpu1 - cpu0 - (cpu2 - cpu1)))
    local serverNs=$((server1 - server0 - (server2 - server1)))
    kill "$programPid"
    wait "$programPid" 2>/dev/null || true
    programPid=
    awk -v round="$round" -v size="$size" -v n="$name" -v s="$startupUs" -v r="$rssKb" \
        -v b="$busyNs" -v x="$serverNs" -v k=$((2 * digits)) \
        'BEGIN { printf "%d %s %s %.1f %d %.4f %.4f\n", round, size, n, s / 1000, r, b / k / 1e6, x / k / 1e6 }' \
        >>"$results"
}

sizes=(design large)
# One unmeasured run each warms the disk cache and fontconfig's; the smoke run goes without.
if ((!smoke)); then
    for name in "${names[@]}"; do
        MeasureOnce 0 design "$name"
    done
    : >"$results"
fi
for ((round = 1; round <= rounds; round++)); do
    for size in "${sizes[@]}"; do
        for name in "${names[@]}"; do
            MeasureOnce "$round" "$size" "$name"
        done
    done
done

mkdir -p "build/$preset"
cp "$results" "build/$preset/process-runs.txt"

# The median of one column (4 start-up, 5 RSS, 6 CPU, 7 server CPU) for one program at one size,
# RSS in MB.
ProgramMedian() {
    awk -v size="$1" -v n="$2" -v c="$3" \
        '$2 == size && $3 == n { print (c == 5) ? $c / 1024 : $c }' "$results" | Median
}
# The median over the rounds of Halvane's figure divided by the empty window's in the same round.
RatioMedian() {
    awk -v size="$1" -v c="$2" '
        $2 == size && $3 == "halvane" { h[$1] = $c }
        $2 == size && $3 == "empty" { e[$1] = $c }
        END { for (r in h) if ((r in e) && e[r] != 0) print h[r] / e[r] }' "$results" | Median
}
Row() {
    local size=$1 label=$2 column=$3 unit=$4
    awk -v label="$label" -v h="$(ProgramMedian "$size" halvane "$column")" \
        -v e="$(ProgramMedian "$size" empty "$column")" -v ratio="$(RatioMedian "$size" "$column")" \
        -v unit="$unit" 'BEGIN { printf "%-28s %9.3f %-2s %9.3f %-2s %11.2fx\n", label, h, unit, e, unit, ratio }'
}

echo "Medians of $rounds rounds, $((2 * digits)) keystrokes a run (every run: build/$preset/process-runs.txt)"
echo "Machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)," \
    "Qt $(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown), $preset preset"
for size in "${sizes[@]}"; do
    if [[ $size == design ]]; then
        echo "At the design size"
    else
        echo "At ${largeSize[0]}x${largeSize[1]} (both windows resized after opening)"
    fi
    printf '%-28s %12s %12s %12s\n' "" "Halvane" "empty window" "ratio"
    if [[ $size == design ]]; then
        Row "$size" "start-up to window mapped" 4 ms
    fi
    Row "$size" "resident memory" 5 MB
    Row "$size" "CPU per keystroke" 6 ms
    Row "$size" "X server CPU per keystroke" 7 ms
done
