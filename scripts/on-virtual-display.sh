#!/usr/bin/env bash
# Runs a Qt test program on a virtual X display through Qt's X11 platform, where Qt has its AT-SPI
# bridge (the offscreen platform has none, so Qt tells assistive technology nothing there). No
# D-Bus session is needed: the test records what Qt hands the bridge. Every X call has a time limit.
#   scripts/on-virtual-display.sh build/linux/tests/qt/THalvaneFormTest fieldTellingCases
# Run by ctest (tests/qt/CMakeLists.txt).
set -uo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
cleanup() {
    kill "$(cat "$scratch/xvfb.pid" 2>/dev/null)" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

source scripts/lib/desktop.sh
start_virtual_display 1024x768 "$scratch" || exit 1
mkdir -p "$scratch/runtime"
chmod 700 "$scratch/runtime"
env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb \
    timeout 120 "$@"
