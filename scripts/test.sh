#!/usr/bin/env bash
# Builds and runs every test: the core (also under ASan and UBSan), the fuzz targets for a short
# while, the Qt window, the installed files, the README's run command, the core's benchmarks and
# the icons once each, the Win32 window under Wine, and the packages.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh core qt windows || exit 1

stages=(test-linux test-sanitize test-fuzz test-install test-smoke test-windows test-packages)
passed=0
failed=0
failures=()
for stage in "${stages[@]}"; do
    echo "=== $stage"
    # A stage whose script is missing fails: a run that skipped it would pass for less than it is.
    if [[ -f "scripts/$stage.sh" ]] && bash "scripts/$stage.sh"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        failures+=("$stage")
    fi
done
[[ $failed -eq 0 ]] || echo "Failed stages: ${failures[*]}"
echo "stages: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
