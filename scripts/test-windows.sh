#!/usr/bin/env bash
# The Win32 window: builds the x86-64 tests and runs them under wine64 on a virtual display, saves a
# screenshot of the window and runs the keystroke benchmark there, then builds the i686 product
# and checks its header, its imports and its resources. Never waits forever: every Wine and X call
# has a time limit.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/lib/project.sh
source scripts/lib/wine.sh
jobs=$(build_jobs)

scratch=$(mktemp -d)
cleanup() {
    timeout 30 "$wineserver" -k >/dev/null 2>&1 || true
    kill "$(cat "$scratch/xvfb.pid" 2>/dev/null)" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# ---- the x86-64 build and its tests under Wine
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$jobs"

prepare_wine_prefix
source scripts/lib/desktop.sh
start_virtual_display 1024x768 "$scratch"
start_wine_session

# A failure here still lets the product's checks below run; the script fails at the end.
testsFailed=0
ctest --preset win64 --timeout 120 || testsFailed=1

# The first-run tests ran last and closed the program normally: the option must say so.
runFirst=$(timeout 30 "$wine64" reg query 'HKCU\Software\Brevalo\Halvane\Options' /v RunFirst \
    </dev/null 2>/dev/null | tr -d '\r')
grep -Eq 'RunFirst[[:space:]]+REG_DWORD[[:space:]]+0x0$' <<<"$runFirst" || {
    echo "RunFirst is not REG_DWORD 0 after a normal close: $runFirst" >&2
    exit 1
}

# The window as it opens, no first-run box as the option is set. It goes to the build folder: the
# README's picture is refreshed by hand, never by a test run.
source scripts/lib/win32-window.sh
save_win32_screenshot build/win64 build/screenshot-windows.png
run_win32_keystroke_benchmark build/win64

timeout 30 "$wineserver" -k >/dev/null 2>&1 || true
timeout 30 "$wineserver" -w || true

# ---- the i686 product: a PE32 GUI program that needs only system DLLs, with its resources
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
exe=build/win32/main/win32/Halvane.exe
objdump=i686-w64-mingw32-objdump
command -v "$objdump" >/dev/null || objdump=objdump
problems=0
fail() { echo "Halvane.exe: $*" >&2; problems=$((problems + 1)); }

"$objdump" -f "$exe" | grep -q 'file format pei-i386' || fail "not a PE32 (i386) file"
headers=$("$objdump" -p "$exe")
grep -Eq 'Subsystem[[:space:]]+00000002' <<<"$headers" || fail "not the GUI subsystem"
systemDlls='^(kernel32|user32|gdi32|advapi32|shell32|comctl32|comdlg32|msimg32|oleacc|oleaut32|msvcrt)\.dll$'
while read -r dll; do
    grep -Eqi "$systemDlls" <<<"$dll" || fail "imports $dll, which Windows does not ship"
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")

# Resource types at the top of the directory: 3 icon, 14 icon group, 16 version, 24 manifest.
resources=$(sed -n '/The .rsrc Resource Directory section/,/^$/p' <<<"$headers")
for type in 000003 00000e 000010 000018; do
    grep -Eq "^[0-9a-f]+   Entry: ID: 0x$type," <<<"$resources" || fail "no resource of type 0x$type"
done
grep -q ': MAINICON,' <<<"$resources" || fail "no icon group named MAINICON"

rsrc=$(mktemp)
i686-w64-mingw32-objcopy -O binary --only-section=.rsrc "$exe" "$rsrc"
python3 - "$rsrc" "$(project_version).0" <<'PY' || problems=$((problems + 1))
import sys
data = open(sys.argv[1], "rb").read()
version = sys.argv[2].encode()
wanted = [
    (b'<assemblyIdentity processorArchitecture="x86" version="' + version + b'" type="win32"',
     "manifest identity with the project's version"),
    (b"<description>Brevalo Free Halvane, a body mass index calculator</description>",
     "manifest description"),
    # Per-monitor awareness, each in the namespace Windows reads it from (the x86-64 build's
    # win32_manifest test asks Windows itself).
    (b'<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>',
     "manifest dpiAware"),
    (b'<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">'
     b"PerMonitorV2, PerMonitor</dpiAwareness>", "manifest dpiAwareness"),
    (b'<supportedOS Id="{e2011457-1546-43c5-a5fe-008deee3d3f0}"/>', "manifest supportedOS Vista"),
    (b'<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>', "manifest supportedOS 10 and 11"),
    (b'name="Microsoft.Windows.Common-Controls" version="6.0.0.0" processorArchitecture="x86" '
     b'publicKeyToken="6595b64144ccf1df" language="*"', "common controls 6 dependency"),
    ("CompanyName\0\0Brevalo\0".encode("utf-16-le"), "version record CompanyName Brevalo"),
    ("ProductVersion".encode("utf-16-le"), "version record ProductVersion"),
    # VS_FIXEDFILEINFO: signature, structure version, file version 1.0 / 0.0, product 1.0 / 0.0
    (bytes.fromhex("bd04effe" "00000100" "00000100" "00000000" "00000100" "00000000"),
     "fixed file and product version 1.0.0.0"),
]
missing = [what for needle, what in wanted if needle not in data]
for what in missing:
    print(f"Halvane.exe: no {what} in .rsrc", file=sys.stderr)
sys.exit(1 if missing else 0)
PY
rm -f "$rsrc"
[[ $problems -eq 0 ]] || { echo "Halvane.exe: $problems problems" >&2; exit 1; }
echo "Halvane.exe: PE32, GUI, system DLLs only, icon, version record and manifest present ($(stat -c %s "$exe") bytes)"
[[ $testsFailed -eq 0 ]] || { echo "Windows tests failed (see ctest above)" >&2; exit 1; }
