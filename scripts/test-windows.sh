#!/usr/bin/env bash
# The Win32 window: builds every Windows test twice and runs them on a virtual display, the i686
# product under 32-bit Wine in a 32-bit prefix and its x86-64 twin under wine64; reads back on Linux
# the PNGs they wrote; saves a screenshot of each build's window, which must match, and runs the
# keystroke benchmark; then checks the product's header, its imports and its resources. Never waits forever: every Wine and X call has a time limit.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/lib/project.sh
source scripts/lib/wine.sh
jobs=$(build_jobs)

scratch=$(mktemp -d)
cleanup() {
    for build in win32 win64; do
        use_wine "$build"
        timeout 30 "$wineserver" -k >/dev/null 2>&1 || true
    done
    kill "$(cat "$scratch/xvfb.pid" 2>/dev/null)" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

source scripts/lib/desktop.sh
# Tall enough for the window at 144 dpi, its chart at the least height or more.
start_virtual_display 1280x1024 "$scratch"
source scripts/lib/win32-window.sh

# A failure in one build still lets the other build's tests and the product's checks run; the
# script fails at the end.
testsFailed=()

# Builds preset $1 and runs its tests in its own prefix, then leaves the prefix's server running
# for what the caller does next.
run_windows_tests() {
    local build=$1
    echo "--- the $build build's tests (at ${SECONDS} s)"
    cmake --preset "$build" >/dev/null
    cmake --build --preset "$build" -j "$jobs"
    use_wine "$build"
    prepare_wine_prefix
    start_wine_session
    ctest --preset "$build" --timeout 120 || testsFailed+=("$build")

    # The first-run tests ran last and closed the program normally: the option must say so.
    local runFirst
    runFirst=$(timeout 30 "$wine" reg query 'HKCU\Software\Brevalo\Halvane\Options' /v RunFirst \
        </dev/null 2>/dev/null | tr -d '\r')
    grep -Eq 'RunFirst[[:space:]]+REG_DWORD[[:space:]]+0x0$' <<<"$runFirst" || {
        echo "$build: RunFirst is not REG_DWORD 0 after a normal close: $runFirst" >&2
        testsFailed+=("$build RunFirst")
    }
}

stop_wine_session() {
    timeout 30 "$wineserver" -k >/dev/null 2>&1 || true
    timeout 30 "$wineserver" -w || true
}

# ---- the i686 product under 32-bit Wine
run_windows_tests win32
# The window as it opens, no first-run box as the option is set. It goes to the build folder: the
# README's picture is refreshed by hand, never by a test run.
save_win32_screenshot build/win32 build/screenshot-windows.png
stop_wine_session

# ---- its x86-64 twin under wine64
run_windows_tests win64
save_win32_screenshot build/win64 build/screenshot-windows-x64.png
run_win32_keystroke_benchmark build/win64
stop_wine_session

# The PNGs each build's tests wrote with GDI+, read back on Linux with libpng: Debian has no libpng
# for mingw.
cmake --preset core >/dev/null
cmake --build --preset core -j "$jobs" --target png_readback_tests
for build in win32 win64; do
    echo "--- the $build build's PNGs read back"
    HALVANE_PNG_READBACK_FOLDER=build/$build/png-readback build/core/tests/calc/png_readback_tests ||
        testsFailed+=("$build PNGs")
done

# Both builds paint the same window: a difference is a fault of one build (a structure's layout, a
# pointer's size), not of Wine.
if [[ -f build/screenshot-windows.png && -f build/screenshot-windows-x64.png ]]; then
    differing=$(compare -metric AE build/screenshot-windows.png build/screenshot-windows-x64.png \
        null: 2>&1) || true
    [[ $differing == 0 ]] || {
        echo "the i686 and x86-64 windows differ in $differing pixels" >&2
        testsFailed+=("screenshots")
    }
else
    echo "no screenshot of one build to compare" >&2
    testsFailed+=("screenshots")
fi

# ---- the i686 product: a PE32 GUI program that needs only system DLLs, with its resources
exe=build/win32/win32/Halvane.exe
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

# Fails when the program from build folder $1 imports an ANSI function that has a Unicode twin and
# that our own code calls: every text goes through the W functions. The C runtime's and winpthread's
# own imports (GetStartupInfoA, CreateEventA and the like) are theirs, and GetProcAddress takes
# only ASCII names. The twins are looked up in the exports of Wine's DLLs for the program's
# processor; our calls in the objects of our libraries and of WinMain.
check_ansi_imports() {
    local build=$1 triple=$2 wineDlls=$3
    python3 - "$build/win32/Halvane.exe" "$triple" "$wineDlls" \
        "$build/win32/CMakeFiles/Halvane.dir/WinMain.cpp.obj" \
        $(find "$build/calc" "$build/main" -maxdepth 2 -name 'libhalvane_*.a') <<'PY'
import re, subprocess, sys
exe, triple, wine_dlls, *ours = sys.argv[1:]
def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout
def name(symbol):
    # __imp__MessageBoxA@16 (i686), __imp_MessageBoxA (x86-64) -> MessageBoxA
    symbol = re.sub(r"^__imp_", "", symbol)
    if triple.startswith("i686"):
        symbol = re.sub(r"^_", "", symbol)
    return re.sub(r"@\d+$", "", symbol)
imports, dll = [], None
for line in run(f"{triple}-objdump", "-p", exe).splitlines():
    found = re.match(r"\s*DLL Name: (\S+)", line)
    if found:
        dll = found.group(1).lower()
    elif dll and re.match(r"\s*[0-9a-f]+\s+\d+\s+\S+$", line):
        imports.append((dll, line.split()[-1]))
exports = {}
def exported(dll):
    if dll not in exports:
        try:
            table = run(f"{triple}-objdump", "-p", f"{wine_dlls}/{dll}")
        except (subprocess.CalledProcessError, FileNotFoundError):
            table = ""
        exports[dll] = set(re.findall(r"^\s*\[\s*\d+\]\s+(\w+)$", table.split("[Ordinal/Name Pointer] Table")[-1], re.M) if "[Ordinal/Name Pointer] Table" in table else [])
    return exports[dll]
called = {name(line.split()[-1]) for line in run(f"{triple}-nm", "-u", *ours).splitlines() if line.strip()}
ansi = [(dll, function) for dll, function in imports
        if function.endswith("A") and function[:-1] + "W" in exported(dll)]
ourAnsi = [f"{function} ({dll})" for dll, function in ansi
           if function in called and function != "GetProcAddress"]
print("ANSI imports with a W twin:", ", ".join(f for _, f in ansi) or "none",
      "- of them ours:", ", ".join(ourAnsi) or "none")
if not exported("kernel32.dll"):
    print(f"no exports read from {wine_dlls}/kernel32.dll", file=sys.stderr)
    sys.exit(1)
sys.exit(1 if ourAnsi else 0)
PY
}
# Debian's libwine:i386 holds Wine's 32-bit DLLs.
check_ansi_imports build/win32 i686-w64-mingw32 /usr/lib/i386-linux-gnu/wine/i386-windows ||
    fail "calls an ANSI function where its W twin exists"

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
[[ ${#testsFailed[@]} -eq 0 ]] || { echo "Windows tests failed: ${testsFailed[*]}" >&2; exit 1; }
