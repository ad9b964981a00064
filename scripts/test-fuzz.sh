#!/usr/bin/env bash
# Runs each fuzz target for a short, bounded time under ASan and UBSan; any crash, hang, sanitizer
# report or broken property fails the stage. Longer runs: HALVANE_FUZZ_SECONDS=3600 (per target).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${HALVANE_FUZZ_SECONDS:-20}"
targets=(EntryToFloat FormatFloat Recalculation ChartSvg ResultText)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/%/Fuzzer}"

status=0
for target in "${targets[@]}"; do
    corpus="build/fuzz/corpus/$target"
    artifacts="build/fuzz/artifacts/$target/"
    mkdir -p "$corpus" "$artifacts"
    echo "--- $target: ${seconds}s"
    # New inputs go to the corpus under build/; the seeds in the tree are only read.
    if ! "build/fuzz/fuzz/${target}Fuzzer" "$corpus" "fuzz/seeds/$target" \
        -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts" 2>"build/fuzz/$target.log"; then
        tail -n 40 "build/fuzz/$target.log"
        echo "$target failed; the input that broke it is in $artifacts" >&2
        status=1
    else
        grep -E '^stat::number_of_executed_units' "build/fuzz/$target.log" || true
    fi
done
exit $status
