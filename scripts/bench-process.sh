#!/usr/bin/env bash
# Whole-process benchmarks of the Qt window, as a user meets it, side by side with an empty Qt
# Widgets window holding one entry. Both run under one Xvfb, alternately, in the same run; each
# round runs Halvane then the empty window at the design size, then both again resized to
# 1600x1200:
#   start-up     launch to the window mapped (the design size: both windows open at it)
#   memory       VmRSS half a second after the window is mapped, or resized
#   memory       VmRSS half a second after the window is mapped, or resized, and again after the
#                keys; the peak (VmHWM) after the keys
#   keystroke    CPU of the process while digits are typed into the weight entry, each followed by
#                BackSpace, less its idle CPU over as long, per keystroke; the X server's CPU over
#                the same keystrokes, measured the same way, beside it. Two sets of keys, one after
#                the other in each launch: "scale", a digit after "7" (7 kg is below the bands, 70
#                to 79 within them), so that every keystroke changes the chart's scale; "within", a
#                digit after "70." (70.0 to 70.9 kg), so that every keystroke only moves the marker
# Prints, per size, the medians of each program and the median of the ratios within each round.
#   bash scripts/bench-process.sh [rounds]    15 rounds of 50 digits a set, Release (bench preset)
#   bash scripts/bench-process.sh --also NAME=PROGRAM [--also ...] [rounds]
#                                             another build of halvane measured in the same rounds,
#                                             beside this tree's, against the same empty window
#   bash scripts/bench-process.sh --smoke     2 rounds of 5 digits a set with the linux preset's
#                                             build, which the test command runs: figures, no verdict
set -euo pipefail
cd "$(dirname "$0")/.."

smoke=0
also=()
while (($#)); do
    case $1 in
        --smoke) smoke=1 ;;
        --also) also+=("$2"); shift ;;
        *) break ;;
    esac
    shift
done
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

names=(halvane)
declare -A binary=([halvane]=build/$preset/qt/halvane
                   [empty]=build/$preset/bench/qt/empty_window)
declare -A title=([halvane]="$(window_title)" [empty]="Empty Window")
for named in "${also[@]}"; do
    name=${named%%=*}
    if [[ $name == "$named" || $name == empty || -n ${binary[$name]:-} || ! -x ${named#*=} ]]; then
        echo "bench-process: --also wants NAME=PROGRAM, a new name and a program: '$named'" >&2
        exit 2
    fi
    names+=("$name")
    binary[$name]=${named#*=}
    title[$name]=${title[halvane]}
done
halvanes=("${names[@]}")
names+=(empty)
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

scaleKeys=()
for ((i = 0; i < digits; i++)); do
    scaleKeys+=("$((i % 10))" BackSpace)
done
withinKeys=("${scaleKeys[@]}")

results="$scratch/results"
: >"$results"

# The process's and the X server's CPU per keystroke in ms while `keys` are typed, less each
# one's idle CPU over as long: "process-ms server-ms".
TypeAndCount() {
    local pid=$1 cpu0 server0 t0 cpu1 server1 t1 cpu2 server2
    shift
    cpu0=$(CpuNanos "$pid")
    server0=$(CpuNanos "$xvfbPid")
    t0=$(Micros "$EPOCHREALTIME")
    timeout 60 xdotool key --delay "$keyDelayMs" "$@"
    sleep 0.3
    cpu1=$(CpuNanos "$pid")
    server1=$(CpuNanos "$xvfbPid")
    t1=$(Micros "$EPOCHREALTIME")
    sleep "$(awk -v us=$((t1 - t0)) 'BEGIN { printf "%.6f", us / 1e6 }')"
    cpu2=$(CpuNanos "$pid")
    server2=$(CpuNanos "$xvfbPid")
    awk -v b=$((cpu1 - cpu0 - (cpu2 - cpu1))) -v x=$((server1 - server0 - (server2 - server1))) \
        -v k=$# 'BEGIN { printf "%.4f %.4f", b / k / 1e6, x / k / 1e6 }'
}

# One measured run of one program at one size ("design" or "large"): appends "round size name
# start-up-ms rss-kB scale-cpu-ms scale-server-ms within-cpu-ms within-server-ms rss-after-kB
# peak-rss-kB" to results, the CPU per keystroke.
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

    local scale within
    scale=$(TypeAndCount "$programPid" "${scaleKeys[@]}")
    timeout 5 xdotool key --delay "$keyDelayMs" 0 period
    sleep 0.3
    within=$(TypeAndCount "$programPid" "${withinKeys[@]}")
    local rssAfterKb peakKb
    rssAfterKb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$programPid/status")
    peakKb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$programPid/status")

    kill "$programPid"
    wait "$programPid" 2>/dev/null || true
    programPid=
    printf '%d %s %s %.1f %d %s %s %d %d\n' "$round" "$size" "$name" \
        "$(awk -v s="$startupUs" 'BEGIN { print s / 1000 }')" "$rssKb" "$scale" "$within" \
        "$rssAfterKb" "$peakKb" >>"$results"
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

# The median of one column (4 start-up, 5 RSS, 6 and 8 CPU, 7 and 9 server CPU, 10 RSS after the
# keys, 11 peak RSS) for one program at one size, memory in MB.
ProgramMedian() {
    awk -v size="$1" -v n="$2" -v c="$3" \
        '$2 == size && $3 == n { print (c == 5 || c >= 10) ? $c / 1024 : $c }' "$results" | Median
}
# The median over the rounds of a program's figure divided by the empty window's in the same round.
RatioMedian() {
    awk -v size="$1" -v n="$2" -v c="$3" '
        $2 == size && $3 == n { h[$1] = $c }
        $2 == size && $3 == "empty" { e[$1] = $c }
        END { for (r in h) if ((r in e) && e[r] != 0) print h[r] / e[r] }' "$results" | Median
}
Row() {
    local size=$1 label=$2 column=$3 unit=$4 name line
    line=$(printf '%-34s' "$label")
    for name in "${halvanes[@]}"; do
        line+=$(awk -v h="$(ProgramMedian "$size" "$name" "$column")" \
            -v ratio="$(RatioMedian "$size" "$name" "$column")" -v unit="$unit" \
            'BEGIN { printf " %8.3f %-2s %5.2fx", h, unit, ratio }')
    done
    line+=$(awk -v e="$(ProgramMedian "$size" empty "$column")" -v unit="$unit" \
        'BEGIN { printf " %9.3f %-2s", e, unit }')
    echo "$line"
}

echo "Medians of $rounds rounds, $((2 * digits)) keystrokes a set of keys (every run: build/$preset/process-runs.txt)"
echo "Machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)," \
    "Qt $(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown), $preset preset"
for size in "${sizes[@]}"; do
    if [[ $size == design ]]; then
        echo "At the design size"
    else
        echo "At ${largeSize[0]}x${largeSize[1]} (both windows resized after opening)"
    fi
    header=$(printf '%-34s' "")
    for name in "${halvanes[@]}"; do header+=$(printf ' %19s' "$name, ratio"); done
    header+=$(printf ' %12s' "empty window")
    echo "$header"
    if [[ $size == design ]]; then
        Row "$size" "start-up to window mapped" 4 ms
    fi
    Row "$size" "resident memory" 5 MB
    Row "$size" "resident memory after the keys" 10 MB
    Row "$size" "peak resident memory" 11 MB
    Row "$size" "CPU per keystroke, scale" 6 ms
    Row "$size" "CPU per keystroke, within" 8 ms
    Row "$size" "X server CPU per key, scale" 7 ms
    Row "$size" "X server CPU per key, within" 9 ms
done
