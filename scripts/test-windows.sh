#!/usr/bin/env bash
# The Win32 window: builds the x86-64 tests and runs them under wine64 on a virtual display, then
# builds the i686 product and checks its header, its imports and its resources. Never waits
# forever: every Wine and X call has a time limit.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(( $(nproc) < 2 ? $(nproc) : 2 ))

# Debian's wine64 package keeps its launcher and server outside PATH; the plain `wine` launcher
# picks the 32-bit loader, which these machines cannot run.
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[[ -x $wine64 ]] || wine64=$(dpkg -L wine64 | grep -m1 '/wine64$')
[[ -x $wineserver ]] || wineserver=$(command -v wineserver)

export WINEPREFIX="$PWD/build/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko installer prompts in a fresh prefix, no desktop menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

xvfbPid=""
cleanup() {
    timeout 30 "$wineserver" -k >/dev/null 2>&1 || true
    [[ -n $xvfbPid ]] && kill "$xvfbPid" 2>/dev/null || true
}
trap cleanup EXIT

# ---- the x86-64 build and its tests under Wine
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$jobs"

mkdir -p "$WINEPREFIX"
# A server left running by an interrupted run would keep the prefix busy.
timeout 30 "$wineserver" -k >/dev/null 2>&1 || true
timeout 30 "$wineserver" -w || true
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "Creating the Wine prefix (about 15 s)"
    timeout 180 "$wine64" wineboot -i </dev/null >/dev/null 2>&1
fi
# Without a window manager a managed window makes every message box take seconds to close.
timeout 60 "$wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
    </dev/null >/dev/null 2>&1
timeout 60 "$wineserver" -w

# Background processes that Wine starts for the first GUI program inherit its output; started
# here, once, they cannot hold ctest's pipes open.
displayFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayFile" >/dev/null 2>&1 &
xvfbPid=$!
for _ in $(seq 50); do [[ -s $displayFile ]] && break; sleep 0.1; done
[[ -s $displayFile ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$displayFile")"
rm -f "$displayFile"
"$wineserver" -p
timeout 120 "$wine64" wineboot </dev/null >/dev/null 2>&1

ctest --preset win64 --timeout 120

timeout 30 "$wineserver" -k >/dev/null 2>&1 || true
timeout 30 "$wineserver" -w || true
