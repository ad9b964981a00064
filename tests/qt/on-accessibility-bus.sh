#!/usr/bin/env bash
# Runs a Qt test program as a screen reader's user runs the program: on a virtual X display through
# Qt's X11 platform, in a D-Bus session of its own whose accessibility bus says assistive
# technology is on, so Qt's AT-SPI bridge is active and Qt tells it every change (the offscreen
# platform has no bridge, and there Qt tells nothing). Every call has a time limit.
#   tests/qt/on-accessibility-bus.sh build/linux/tests/qt/THalvaneFormTest fieldTellingCases
# Run by ctest (tests/qt/CMakeLists.txt).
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
mkdir -p "$scratch/runtime"
chmod 700 "$scratch/runtime"
# The session starts the accessibility bus on the first call to it; IsEnabled is what a desktop
# sets when the user turns a screen reader on.
env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb \
    timeout 180 dbus-run-session -- sh -c '
        timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
            variant:boolean:true >/dev/null || exit 1
        exec "$@"' sh "$@" 2> >(grep -v "^dbus-daemon\|SpiRegistry daemon" >&2)
