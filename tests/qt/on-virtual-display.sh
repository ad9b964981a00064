#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own (Xvfb), on Qt's xcb platform, and removes
# the display after it.
#   tests/qt/on-virtual-display.sh PROGRAM [ARGUMENT...]
set -uo pipefail
cd "$(dirname "$0")/../.."
scratch=$(mktemp -d)
cleanup() {
    kill "$(cat "$scratch/xvfb.pid" 2>/dev/null)" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
source scripts/lib/desktop.sh
start_virtual_display 1024x768 "$scratch" || exit 1
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 120 "$@"
