#!/usr/bin/env bash
# The packages as users get them, built by scripts/package.sh:
#   the .deb     lintian (no errors), its metadata, a hardened and stripped program; installed with
#                apt: --version, the launcher, the metainfo, the window's class; dpkg -r leaves nothing
#   the x64 MSI  under wine64: msiexec installs the files, the Start-menu shortcut with its icon and
#                the uninstall entry; the installed program shows its window; msiexec /x removes
#                it all but the user's RunFirst value; a rebuild or a later version replaces it,
#                an earlier one refuses
#   the x86 MSI  its tables and files; under 32-bit Wine in a 32-bit prefix, as the x64 one: installed,
#                started and removed; then under wine64 too, where it lands in Program Files (x86)
#                as on 64-bit Windows, and removed again
#   the zip      its listing, and the i686 program inside with its version record
# Installs the .deb on this machine and removes it again. Every Wine and X call has a time limit.
set -uo pipefail
cd "$(dirname "$0")/.."

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

bash scripts/package.sh || exit 1

source scripts/lib/project.sh
version=$(project_version) || exit 1
packages=$PWD/build/packages
deb=$packages/halvane_${version}_amd64.deb
msi64=$packages/Halvane-$version-x64.msi
msi32=$packages/Halvane-$version-x86.msi
zip=$packages/Halvane-$version-x86-portable.zip
appId=org.brevalo.Halvane
title=$(window_title)
publisher=Brevalo
productName="Brevalo Free Halvane"

source scripts/lib/wine.sh

scratch=$(mktemp -d)
programPid=
cleanup() {
    [[ -n $programPid ]] && kill "$programPid" 2>/dev/null
    timeout 30 "$wineserver" -k >/dev/null 2>&1
    kill "$(cat "$scratch/xvfb.pid" 2>/dev/null)" 2>/dev/null
    if dpkg-query -W -f='${Status}' halvane 2>/dev/null | grep -q ' installed$'; then
        dpkg -r halvane >/dev/null 2>&1
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

source scripts/lib/desktop.sh
# The catalogue's translation of the one text whose English matches the pattern, on one line
# however msgmerge wrapped it (the header's empty msgstr left out).
#   translation_of de '^Usage: %1 \[options\]$'  ->  Aufruf: %1 [Optionen]
translation_of() {
    msggrep --no-wrap --msgid -e "$2" "po/$1.po" | sed -n 's/^msgstr "\(..*\)"$/\1/p'
}

start_virtual_display 1024x768 "$scratch" || exit 1
display=$DISPLAY

# ======== the .deb
echo "--- the .deb (at ${SECONDS} s)"
lintian --info "$deb" >"$scratch/lintian.txt" 2>&1
lintianStatus=$?
cat "$scratch/lintian.txt"
# lintian exits 2 when it reports an error, and 1 when it cannot check at all.
if grep -q '^E: ' "$scratch/lintian.txt"; then
    fail "lintian reports errors"
elif ((lintianStatus != 0)); then
    fail "lintian exited with status $lintianStatus"
fi

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Version) == "$version" ]] || fail "the .deb's version is '$(field Version)', not $version"
[[ $(field Architecture) == amd64 ]] || fail "the .deb is not for amd64"
# Computed from the program's libraries, so Qt's widgets library must be among them.
grep -q 'libqt6widgets6' <<<"$(field Depends)" || fail "Depends lacks Qt: $(field Depends)"
grep -q 'qt6-wayland' <<<"$(field Recommends)" || fail "Recommends lacks qt6-wayland"
# Qt's own texts (an entry's context menu, a message box's buttons) come from Qt's catalogues.
grep -q 'qt6-translations-l10n' <<<"$(field Recommends)" ||
    fail "Recommends lacks qt6-translations-l10n"

dpkg-deb --extract "$deb" "$scratch/deb"
program=$scratch/deb/usr/bin/halvane
if [[ ! -f $program ]]; then
    fail "the .deb has no usr/bin/halvane"
else
    # Debian's hardening: PIE, RELRO with BIND_NOW, the stack protector and FORTIFY's checked
    # functions; and no symbols or debugging information left in.
    dynamic=$(readelf -d "$program")
    grep -Eq 'FLAGS_1.*\bPIE\b' <<<"$dynamic" || fail "halvane is not a PIE"
    grep -Eq '\(FLAGS\).*\bBIND_NOW\b|FLAGS_1.*\bNOW\b' <<<"$dynamic" || fail "halvane lacks BIND_NOW"
    readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "halvane lacks RELRO"
    symbols=$(readelf --dyn-syms -W "$program")
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "halvane lacks the stack protector"
    # FORTIFY leaves no mark in a program whose calls have no buffer size known when compiling,
    # as here: the package's build must have asked for it. Its flags are those every compile of
    # it used.
    flags=$(sed -n 's/^CMAKE_CXX_FLAGS:[A-Z]*=//p' build/deb/halvane-"$version"/obj-*/CMakeCache.txt)
    [[ $flags == *-D_FORTIFY_SOURCE=* ]] || fail "the .deb was compiled without FORTIFY: $flags"
    sections=$(readelf -SW "$program")
    grep -Eq '\.symtab|\.debug_info' <<<"$sections" && fail "halvane is not stripped"
fi
for path in usr/share/applications/$appId.desktop usr/share/metainfo/$appId.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$appId.svg usr/share/icons/hicolor/48x48/apps/$appId.png \
    usr/share/man/man1/halvane.1.gz usr/share/doc/halvane/copyright; do
    [[ -f $scratch/deb/$path ]] || fail "the .deb has no $path"
done

# Installed as a user would, Recommends and all: apt waits for another apt or dpkg to finish.
aptInstall() {
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$@" \
        >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; return 1; }
}
if ! aptInstall "$deb"; then
    fail "apt could not install the .deb"
else
    # No display at all: --version must answer without opening one.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 halvane --version 2>&1)
    status=$?
    [[ $status -eq 0 ]] || fail "the installed halvane --version exited with $status: $out"
    [[ $(head -n 1 <<<"$out") == "halvane $version" ]] ||
        fail "the installed halvane --version says '$(head -n 1 <<<"$out")'"
    [[ $(command -v halvane) == /usr/bin/halvane ]] || fail "halvane on PATH is $(command -v halvane)"

    desktop=/usr/share/applications/$appId.desktop
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the installed launcher"
    appstreamcli validate --no-net "/usr/share/metainfo/$appId.metainfo.xml" >"$scratch/as.txt" 2>&1 ||
        { cat "$scratch/as.txt"; fail "appstreamcli rejects the installed metainfo"; }
    grep -q '<project_license>MIT</project_license>' "/usr/share/metainfo/$appId.metainfo.xml" ||
        fail "the installed metainfo does not name the MIT licence"
    grep -q "<release version=\"$version\"" "/usr/share/metainfo/$appId.metainfo.xml" ||
        fail "the installed metainfo has no release $version"
    # Every catalogue's language reaches the launcher and the store's record.
    while IFS= read -r language; do
        grep -q "^Comment\[$language\]=" "$desktop" || fail "the launcher has no Comment[$language]"
        grep -q "<summary xml:lang=\"$language\">" "/usr/share/metainfo/$appId.metainfo.xml" ||
            fail "the installed metainfo has no $language summary"
    done <po/LINGUAS
    [[ -f /usr/share/qt6/translations/qtbase_de.qm ]] ||
        fail "installing the .deb brought no Qt catalogue for German"
    # A German desktop gets German help; the line is the catalogue's.
    germanUsage=$(translation_of de '^Usage: %1 \[options\]$')
    usage=$(env -u DISPLAY LANG=de_DE.UTF-8 LANGUAGE=de timeout 10 halvane --help 2>&1 | head -n 1)
    [[ -n $germanUsage && $usage == "${germanUsage/\%1/halvane}" ]] ||
        fail "halvane --help under German starts '$usage', not '${germanUsage/\%1/halvane}'"
    # No display to open: one line in the user's language and exit 1, not Qt's abort with a core.
    # The core limit is lifted in a folder of its own, where an abort would leave one.
    noDisplay=$(translation_of de '^%1: cannot open a display: ')
    freeDisplay=4242
    while [[ -e /tmp/.X$freeDisplay-lock || -e /tmp/.X11-unix/X$freeDisplay ]]; do
        freeDisplay=$((freeDisplay + 1))
    done
    mkdir -p "$scratch/no-display"
    for variables in "QT_QPA_PLATFORM=xcb" "DISPLAY=:$freeDisplay"; do
        out=$(cd "$scratch/no-display" && ulimit -c unlimited &&
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=de_DE.UTF-8 LANGUAGE=de \
                $variables timeout 20 halvane 2>&1)
        status=$?
        [[ $status -eq 1 ]] || fail "the installed halvane with $variables exited with $status: $out"
        [[ -n $noDisplay && $out == "${noDisplay/\%1/halvane}" ]] ||
            fail "the installed halvane with $variables says '$out', not '${noDisplay/\%1/halvane}'"
        compgen -G "$scratch/no-display/core*" >/dev/null &&
            fail "the installed halvane with $variables left a core"
    done
    [[ $(man -w halvane 2>/dev/null) == /usr/share/man/man1/halvane.1.gz ]] ||
        fail "man finds no installed halvane(1)"
    # The page says what chooses the language, the decimal separator and the settings' folder.
    manual=$(MANWIDTH=100 timeout 20 man -P cat halvane 2>/dev/null)
    for entry in "LANGUAGE" "LC_ALL, LC_MESSAGES, LANG" "LC_ALL, LC_NUMERIC, LANG" "XDG_CONFIG_HOME"; do
        sed -n '/^ENVIRONMENT$/,/^[A-Z]/p' <<<"$manual" | grep -qx "       $entry" ||
            fail "halvane(1) has no ENVIRONMENT entry $entry"
    done
    grep -q '^License: Expat' /usr/share/doc/halvane/copyright ||
        fail "the copyright file does not name the licence"

    # Started from the menu on X11: the window must carry the class the launcher names, or the
    # desktop shows it apart from its launcher, with no icon. A second run: no first-run box.
    write_settled_qt_settings "$scratch/user/config"
    use_stand_in_browser "$scratch/user/bin"
    DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$scratch/user/config" \
        halvane >"$scratch/halvane.log" 2>&1 &
    programPid=$!
    window=$(DISPLAY=$display wait_for_window "$(exact_name "$title")" 20)
    if [[ -z $window ]]; then
        fail "the installed halvane showed no window within 20 s: $(cat "$scratch/halvane.log")"
    else
        wmClass=$(DISPLAY=$display timeout 5 xprop -id "$window" WM_CLASS)
        startupClass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
        [[ -n $startupClass ]] || fail "the launcher names no StartupWMClass"
        grep -q "\"$startupClass\"" <<<"$wmClass" ||
            fail "the window's class ($wmClass) is not the launcher's StartupWMClass '$startupClass'"
    fi
    kill "$programPid" 2>/dev/null
    wait "$programPid" 2>/dev/null
    programPid=

    # Removal: none of the package's files is left, nor a folder that only it used.
    dpkg-query -L halvane >"$scratch/files.txt"
    if ! dpkg -r halvane >"$scratch/remove.log" 2>&1; then
        cat "$scratch/remove.log" >&2
        fail "dpkg -r halvane failed"
    fi
    leftDirectories=()
    while IFS= read -r path; do
        [[ $path == /. || -z $path ]] && continue
        if [[ -d $path ]]; then
            leftDirectories+=("$path")
        elif [[ -e $path || -L $path ]]; then
            fail "dpkg -r left $path"
        fi
    done <"$scratch/files.txt"
    # A folder that stays must belong to another package too.
    for path in "${leftDirectories[@]}"; do
        dpkg-query -S "$path" >/dev/null 2>&1 || fail "dpkg -r left the folder $path"
    done
fi

# ======== the Windows packages
# Prints column $2 of the row whose first column is $3 in table $1 of MSI $4.
msiField() {
    msiinfo export "$4" "$1" | tr -d '\r' | awk -F'\t' -v key="$3" -v col="$2" '$1 == key { print $col }'
}
# A Unix path as Wine's Z: drive sees it.
WinPath() { local p=${1//\//\\}; echo "Z:$p"; }
# Under the Wine that use_wine picked.
Wine() { timeout 120 "$wine" "$@" </dev/null; }
# Prints the data of value $2 under registry key $1, or nothing.
RegValue() {
    Wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^[[:space:]]*$2[[:space:]]\{1,\}REG_[A-Z_]*[[:space:]]\{1,\}//p"
}
RegKeyExists() { Wine reg query "$1" >/dev/null 2>&1; }
Msiexec() {
    Wine msiexec "$@" /qn
    local status=$?
    timeout 60 "$wineserver" -w
    return $status
}

echo "--- the MSIs and the zip (at ${SECONDS} s)"
# Both MSIs: the product's identity, its upgrade code, and the three files under Brevalo\Halvane.
for msi in "$msi32" "$msi64"; do
    name=$(basename "$msi")
    [[ -f $msi ]] || { fail "$name was not built"; continue; }
    [[ $(msiField Property 2 ProductVersion "$msi") == "$version" ]] || fail "$name: ProductVersion"
    [[ $(msiField Property 2 ProductName "$msi") == "$productName" ]] || fail "$name: ProductName"
    [[ $(msiField Property 2 Manufacturer "$msi") == "$publisher" ]] || fail "$name: Manufacturer"
    [[ -n $(msiField Property 2 ARPPRODUCTICON "$msi") ]] || fail "$name: no icon for Add/Remove"
    [[ $(msiField Property 2 UpgradeCode "$msi") =~ ^\{[0-9A-Fa-f-]{36}\}$ ]] || fail "$name: no upgrade code"
    [[ -n $(msiField Shortcut 1 StartMenuShortcut "$msi") && \
        $(msiField Shortcut 2 StartMenuShortcut "$msi") == ProgramMenuFolder ]] ||
        fail "$name: no shortcut in the Start menu"
    # msiextract names the x86 Program Files folder and leaves the x64 one out.
    listing=$(msiextract -l "$msi" 2>/dev/null | sed 's|^Program Files/||' | sort | tr '\n' ' ')
    expected="Brevalo/Halvane/Halvane.exe Brevalo/Halvane/LICENSE.txt Brevalo/Halvane/README.txt "
    [[ $listing == "$expected" ]] || fail "$name holds: $listing"
done
# The architecture each installer declares, and the program each one carries.
[[ $(msiinfo suminfo "$msi32" | sed -n 's/^Template: //p') == "Intel;1033" ]] || fail "the x86 MSI is not for Intel"
[[ $(msiinfo suminfo "$msi64" | sed -n 's/^Template: //p') == "x64;1033" ]] || fail "the x64 MSI is not for x64"
[[ $(msiField Property 2 UpgradeCode "$msi32") != $(msiField Property 2 UpgradeCode "$msi64") ]] ||
    fail "both MSIs share one upgrade code"
for pair in "$msi32:pei-i386" "$msi64:pei-x86-64"; do
    msi=${pair%:*}
    mkdir -p "$scratch/extract-${pair#*:}"
    (cd "$scratch/extract-${pair#*:}" && msiextract "$msi" >/dev/null 2>&1)
    objdump -f "$(find "$scratch/extract-${pair#*:}" -name Halvane.exe)" 2>/dev/null |
        grep -q "file format ${pair#*:}" || fail "$(basename "$msi") does not carry a ${pair#*:} Halvane.exe"
done

# The zip: one folder with the i686 program, its licence and a README, nothing else.
if [[ ! -f $zip ]]; then
    fail "the portable zip was not built"
else
    listing=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
    folder=Halvane-$version
    [[ $listing == "$folder/ $folder/Halvane.exe $folder/LICENSE.txt $folder/README.txt " ]] ||
        fail "the zip holds: $listing"
    unzip -l "$zip"
    unzip -q -d "$scratch/zip" "$zip"
    exe=$scratch/zip/$folder/Halvane.exe
    objdump -f "$exe" | grep -q 'file format pei-i386' || fail "the zip's Halvane.exe is not i686"
    cmp -s "$exe" build/win32/win32/Halvane.exe || fail "the zip's Halvane.exe is not the build's"
    grep -q 'Copyright (c) 2026 Brevalo' "$scratch/zip/$folder/LICENSE.txt" || fail "the zip's LICENSE.txt"
    grep -q $'\r$' "$scratch/zip/$folder/README.txt" || fail "the zip's README.txt has Unix line ends"
    grep -q "Halvane $version" "$scratch/zip/$folder/README.txt" || fail "the zip's README.txt names no version"
    # The version record: the project's version in four numbers, and the copyright.
    python3 - "$exe" "$version.0" <<'PY' || fail "the zip's Halvane.exe has no full version record"
import sys
data = open(sys.argv[1], "rb").read()
# A String: its UTF-16 key and NUL, padded to four bytes after a six-byte header, then the value.
def entry(key, value):
    return (key + "\0").encode("utf-16-le") + b"\0\0" * (len(key) % 2) + (value + "\0").encode("utf-16-le")
wanted = {
    "FileVersion": entry("FileVersion", sys.argv[2]),
    "ProductVersion": entry("ProductVersion", sys.argv[2]),
    "LegalCopyright": entry("LegalCopyright", "Copyright (c) 2026 Brevalo"),
}
missing = [k for k, v in wanted.items() if v not in data]
for k in missing:
    print(f"Halvane.exe: no {k} of the expected value", file=sys.stderr)
sys.exit(1 if missing else 0)
PY
fi

# ---- under wine64
echo "--- the MSIs under wine64 (at ${SECONDS} s)"
export DISPLAY=$display
prepare_wine_prefix
start_wine_session
driveC=$WINEPREFIX/drive_c
uninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
optionsKey='HKCU\Software\Brevalo\Halvane\Options'
# The user has run Halvane before: no first-run box, no browser, and a value of the user's own
# that uninstalling must leave.
Wine reg add "$optionsKey" /v RunFirst /t REG_DWORD /d 0 /f >/dev/null 2>&1
# Where Wine puts the Start-menu shortcut of a per-machine install: the user's own Programs.
StartMenuShortcuts() {
    find "$driveC/users" "$driveC/ProgramData" -path '*Start Menu/Programs/Halvane.lnk' 2>/dev/null
}

# Checks that MSI $1 installed into $2 (under drive C) with its entry under key $3.
CheckInstalled() {
    local msi=$1 folder=$driveC/$2/Brevalo/Halvane key=$3 name
    name=$(basename "$msi")
    local code
    code=$(msiField Property 2 ProductCode "$msi")
    for file in Halvane.exe LICENSE.txt README.txt; do
        [[ -f $folder/$file ]] || fail "$name did not install $2\\Brevalo\\Halvane\\$file"
    done
    local entry="$key\\$code"
    if ! RegKeyExists "$entry"; then
        fail "$name left no uninstall entry $entry"
        return
    fi
    [[ $(RegValue "$entry" DisplayName) == "$productName" ]] || fail "$name: DisplayName '$(RegValue "$entry" DisplayName)'"
    [[ $(RegValue "$entry" DisplayVersion) == "$version" ]] || fail "$name: DisplayVersion '$(RegValue "$entry" DisplayVersion)'"
    [[ $(RegValue "$entry" Publisher) == "$publisher" ]] || fail "$name: Publisher '$(RegValue "$entry" Publisher)'"
    # Add/Remove Programs shows an installed product's icon from the Installer's record of the
    # product, under its code packed: each group reversed, the last two by byte.
    local packed icon
    packed=$(python3 -c 'import sys
g = sys.argv[1].strip("{}").split("-")
pairs = lambda s: "".join(s[i + 1] + s[i] for i in range(0, len(s), 2))
print(g[0][::-1] + g[1][::-1] + g[2][::-1] + pairs(g[3]) + pairs(g[4]))' "$code")
    icon=$(RegValue 'HKLM\Software\Classes\Installer\Products\'"$packed" ProductIcon)
    if [[ -z $icon ]]; then
        fail "$name: the installed product has no icon for Add/Remove Programs"
    else
        local unixIcon
        unixIcon=$(Wine winepath -u "$icon" 2>/dev/null | tr -d '\r')
        [[ -f $unixIcon ]] || fail "$name: the entry's icon $icon is not there"
    fi
    local shortcut
    shortcut=$(StartMenuShortcuts)
    if [[ -z $shortcut ]]; then
        fail "$name put no Halvane shortcut in the Start menu"
    else
        # The shortcut shows the product's icon, which the installer stored under its code.
        python3 - "$shortcut" "$code" <<'PY' || fail "$name: the shortcut does not show the installed icon"
import sys
link = open(sys.argv[1], "rb").read()
needle = (sys.argv[2] + "\\Halvane.ico").lower()
text = link.decode("utf-16-le", "ignore").lower() + link.decode("latin-1").lower()
sys.exit(0 if needle in text else 1)
PY
    fi
}

# Checks that everything MSI $1 put in $2 and under key $3 is gone.
CheckRemoved() {
    local msi=$1 name code
    name=$(basename "$msi")
    code=$(msiField Property 2 ProductCode "$msi")
    [[ -e $driveC/$2/Brevalo ]] && fail "$name /x left $2\\Brevalo: $(find "$driveC/$2/Brevalo")"
    RegKeyExists "$3\\$code" && fail "$name /x left its uninstall entry"
    [[ -n $(StartMenuShortcuts) ]] && fail "$name /x left the shortcut $(StartMenuShortcuts)"
    [[ $(RegValue "$optionsKey" RunFirst) == 0x0 ]] || fail "$name /x took the user's RunFirst value"
}

# Installs MSI $1, checks it is in $2 under drive C with its entry under $3, starts the installed
# program, which must be the build's Halvane.exe $4, and removes it all again.
InstallStartRemove() {
    local msi=$1 folder=$2 key=$3 built=$4 name
    name=$(basename "$msi")
    if ! Msiexec /i "$(WinPath "$msi")"; then
        fail "msiexec /i of $name failed"
        return
    fi
    CheckInstalled "$msi" "$folder" "$key"
    cmp -s "$driveC/$folder/Brevalo/Halvane/Halvane.exe" "$built" ||
        fail "the Halvane.exe $name installed is not $built"
    Wine "C:\\$folder\\Brevalo\\Halvane\\Halvane.exe" >/dev/null 2>&1 &
    programPid=$!
    [[ -n $(DISPLAY=$display wait_for_window "$(exact_name "$title")" 30) ]] ||
        fail "the Halvane.exe $name installed showed no window within 30 s"
    timeout 30 "$wineserver" -k >/dev/null 2>&1
    wait "$programPid" 2>/dev/null
    programPid=
    timeout 30 "$wineserver" -w
    Msiexec /x "$(WinPath "$msi")" || fail "msiexec /x of $name failed"
    CheckRemoved "$msi" "$folder" "$key"
}

InstallStartRemove "$msi64" "Program Files" "$uninstallKey" build/win64/win32/Halvane.exe

# Upgrades, found by the fixed upgrade code: a rebuild of this version (a product code of its own)
# and a later version each replace what is installed; an earlier version refuses to go in over it.
# These MSIs come from the same source as package.sh's, with only the version changed.
stage=build/win64/packaging/windows/stage
webHost=$(sed -n 's/^HALVANE_WEB_HOST:STRING=//p' build/win64/CMakeCache.txt)
MakeX64Msi() {
    local next
    next=$(awk -F. '{ printf "%d.%d.%d", $1, $2, $3 + 1 }' <<<"$1")
    (cd "$stage" && wixl -a x64 -D Arch=x64 -D Version="$1" -D NextPatchVersion="$next" \
        -D WebHost="$webHost" -D Program=Halvane.exe -D License=LICENSE.txt -D Readme=README.txt \
        -D Icon=Halvane.ico -o "$2" "$OLDPWD/packaging/windows/Halvane.wxs")
}
# Prints the versions of Halvane that Add/Remove Programs lists, one a line.
InstalledVersions() {
    Wine reg query "$uninstallKey" /s 2>/dev/null | tr -d '\r' | awk -v name="$productName" '
        /^HKEY/ { key = $0; next }
        $1 == "DisplayName" { sub(/^[[:space:]]*DisplayName[[:space:]]+REG_SZ[[:space:]]+/, ""); n[key] = $0 }
        $1 == "DisplayVersion" { v[key] = $3 }
        END { for (k in n) if (n[k] == name) print v[k] }'
}
later=$(awk -F. '{ printf "%d.%d.%d", $1, $2, $3 + 1 }' <<<"$version")
if MakeX64Msi "$version" "$scratch/rebuilt.msi" && MakeX64Msi "$later" "$scratch/later.msi" &&
    MakeX64Msi 0.0.1 "$scratch/earlier.msi"; then
    Msiexec /i "$(WinPath "$msi64")" || fail "msiexec /i of the x64 MSI failed the second time"
    Msiexec /i "$(WinPath "$scratch/rebuilt.msi")" || fail "msiexec /i of a rebuilt $version failed"
    [[ $(InstalledVersions) == "$version" ]] ||
        fail "after a rebuilt $version, installed: $(InstalledVersions)"
    Msiexec /i "$(WinPath "$scratch/earlier.msi")" && fail "0.0.1 installed over $version"
    [[ $(InstalledVersions) == "$version" ]] || fail "after 0.0.1 was refused, installed: $(InstalledVersions)"
    Msiexec /i "$(WinPath "$scratch/later.msi")" || fail "msiexec /i of version $later failed"
    [[ $(InstalledVersions) == "$later" ]] || fail "after $later, installed: $(InstalledVersions)"
    Msiexec /x "$(WinPath "$scratch/later.msi")" || fail "msiexec /x of version $later failed"
    [[ -z $(InstalledVersions) ]] || fail "after removing $later, installed: $(InstalledVersions)"
    [[ -e "$driveC/Program Files/Brevalo" ]] && fail "removing version $later left its files"
else
    fail "wixl could not make the MSIs of other versions"
fi

# The x86 package installs on 64-bit Windows as a 32-bit program: Program Files (x86), and its
# entry in the 32-bit view of the registry.
wow64Key='HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'
if Msiexec /i "$(WinPath "$msi32")"; then
    CheckInstalled "$msi32" "Program Files (x86)" "$wow64Key"
    Msiexec /x "$(WinPath "$msi32")" || fail "msiexec /x of the x86 MSI failed"
    CheckRemoved "$msi32" "Program Files (x86)" "$wow64Key"
else
    fail "msiexec /i of the x86 MSI failed"
fi
timeout 30 "$wineserver" -k >/dev/null 2>&1
timeout 30 "$wineserver" -w

# ---- the x86 package on 32-bit Windows: under 32-bit Wine in a 32-bit prefix
echo "--- the x86 MSI under 32-bit Wine (at ${SECONDS} s)"
use_wine win32
prepare_wine_prefix
start_wine_session
driveC=$WINEPREFIX/drive_c
Wine reg add "$optionsKey" /v RunFirst /t REG_DWORD /d 0 /f >/dev/null 2>&1
InstallStartRemove "$msi32" "Program Files" "$uninstallKey" build/win32/win32/Halvane.exe
timeout 30 "$wineserver" -k >/dev/null 2>&1

if ((failures)); then
    echo "test-packages: $failures failed" >&2
    exit 1
fi
echo "test-packages: passed in ${SECONDS} s"
