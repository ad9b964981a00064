#!/usr/bin/env bash
# The core and the Qt window, tested with ctest; then the whole-process benchmark once, briefly,
# so that it keeps working: it prints figures and judges none of them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)"
ctest --preset linux -j "$(nproc)"
bash scripts/bench-process.sh --smoke
