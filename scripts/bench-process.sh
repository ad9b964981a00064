#!/usr/bin/env bash
# Whole-process benchmarks of the Qt window, as a user meets it, side by side with an empty Qt
# Widgets window holding one entry. Both run under one Xvfb, alternately, in the same run:
#   start-up     launch to the window mapped
#   memory       VmRSS half a second after the window is mapped
#   keystroke    CPU of the process while 50 digits are typed into the weight entry, each followed
#                by BackSpace (100 keystrokes), less its idle CPU over as long, per keystroke;
#                the X server's CPU over the same keystrokes, measured the same way, beside it
# Prints the medians and Halvane's ratios to the empty window.
#   bash scripts/bench-process.sh [runs]        (15 runs of each program unless given)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-15}
digits=50
keyDelayMs=25

bash scripts/deps.sh core qt
cmake --preset bench >/dev/null
if ! cmake --build --preset bench --target halvane empty_window -j 2 >build/bench/process-build.log 2>&1
then
    cat build/bench/process-build.log >&2
    exit 1
fi

names=(halvane empty)
declare -A binary=([halvane]=build/bench/main/qt/halvane [empty]=build/bench/bench/qt/empty_window)
source scripts/lib/project.sh
declare -A title=([halvane]="$(window_title)" [empty]="Empty Window")
# The weight entry, in the window's client coordinates; the empty window puts its entry there too.
entryX=120
entryY=82

scratch=$(mktemp -d)
xevPid=
programPid=
cleanup() {
    for pid in $programPid $xevPid $(cat "$scratch/xvfb.pid" 2>/dev/null); do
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
start_virtual_display 1280x1024 "$scratch"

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

# One measured run of one program: appends "name start-up-ms rss-kB cpu-per-key-ms
# server-cpu-per-key-ms" to results.
MeasureOnce() {
    local name=$1 window mappedAt launchedAt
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
    shown=$(wait_for_window "$(exact_name "${title[$name]}")" 5 || true)
    if [[ "$shown" != "$((window))" ]]; then
        echo "bench-process: ${binary[$name]} first showed $window, not '${title[$name]}'" >&2
        exit 1
    fi
    local startupUs=$(($(Micros "$mappedAt") - $(Micros "$launchedAt")))

    sleep 0.5
    local rssKb
    rssKb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$programPid/status")

    # Focus the weight entry and leave "7" in it; none of this is timed.
    timeout 5 xdotool mousemove --window "$window" "$entryX" "$entryY" click 1
    timeout 5 xdotool key --delay "$keyDelayMs" ctrl+a BackSpace 7
    sleep 0.5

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
    awk -v n="$name" -v s="$startupUs" -v r="$rssKb" -v b="$busyNs" -v x="$serverNs" \
        -v k=$((2 * digits)) \
        'BEGIN { printf "%s %.1f %d %.3f %.3f\n", n, s / 1000, r, b / k / 1e6, x / k / 1e6 }' \
        >>"$results"
}

# One unmeasured run each warms the disk cache and fontconfig's.
for name in "${names[@]}"; do
    MeasureOnce "$name"
done
: >"$results"
for ((run = 1; run <= runs; run++)); do
    for name in "${names[@]}"; do
        MeasureOnce "$name"
    done
done

cp "$results" build/bench/process-runs.txt
declare -A startup rss cpu server
for name in "${names[@]}"; do
    startup[$name]=$(awk -v n="$name" '$1 == n { print $2 }' "$results" | Median)
    rss[$name]=$(awk -v n="$name" '$1 == n { print $3 / 1024 }' "$results" | Median)
    cpu[$name]=$(awk -v n="$name" '$1 == n { print $4 }' "$results" | Median)
    server[$name]=$(awk -v n="$name" '$1 == n { print $5 }' "$results" | Median)
done

echo "Medians of $runs runs each (every run: build/bench/process-runs.txt)"
echo "Machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)," \
    "Qt $(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)"
printf '%-28s %12s %12s %12s\n' "" "Halvane" "empty window" "ratio"
Row() {
    awk -v label="$1" -v h="$2" -v e="$3" -v unit="$4" \
        'BEGIN { printf "%-28s %9.2f %-2s %9.2f %-2s %11.2fx\n", label, h, unit, e, unit, h / e }'
}
Row "start-up to window mapped" "${startup[halvane]}" "${startup[empty]}" ms
Row "resident memory" "${rss[halvane]}" "${rss[empty]}" MB
Row "CPU per keystroke" "${cpu[halvane]}" "${cpu[empty]}" ms
Row "X server CPU per keystroke" "${server[halvane]}" "${server[empty]}" ms
