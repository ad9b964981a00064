#!/usr/bin/env bash
# Installs the linux build into a scratch prefix and checks what a desktop needs to find there:
# the program, the launcher entry, the AppStream record and the icons.
set -uo pipefail
cd "$(dirname "$0")/.."

appId=org.brevalo.Halvane
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --preset linux >/dev/null || exit 1
# Only the program is installed, so only it needs building here; the tests are another stage's.
cmake --build --preset linux --target halvane -j "$(nproc)" || exit 1

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build/linux --prefix "$prefix" >/dev/null || exit 1

program="$prefix/bin/halvane"
if [[ ! -x "$program" ]]; then
    fail "bin/halvane is not installed"
else
    # It must start from where it is installed: alive after two seconds is a start. A scratch
    # config makes this a first run, so its message box keeps it waiting on the offscreen
    # platform; a fake xdg-open keeps the first-run page from reaching a real browser.
    mkdir -p "$prefix/scratch/config"
    source scripts/lib/desktop.sh
    use_stand_in_browser "$prefix/scratch/bin"
    XDG_CONFIG_HOME="$prefix/scratch/config" QT_QPA_PLATFORM=offscreen timeout 2 "$program" \
        >/dev/null 2>&1
    status=$?
    [[ $status -eq 124 ]] || fail "bin/halvane exited with status $status within two seconds"
fi

desktop="$prefix/share/applications/$appId.desktop"
if [[ ! -f "$desktop" ]]; then
    fail "share/applications/$appId.desktop is not installed"
else
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $appId.desktop"
    grep -qx "Exec=halvane" "$desktop" || fail "the launcher does not run the installed program"
    grep -qx "Icon=$appId" "$desktop" || fail "the launcher does not name the installed icon"
fi

metainfo="$prefix/share/metainfo/$appId.metainfo.xml"
if [[ ! -f "$metainfo" ]]; then
    fail "share/metainfo/$appId.metainfo.xml is not installed"
else
    # Pedantic remarks and infos (an http homepage) pass; errors and warnings fail.
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $appId.metainfo.xml"
    host=$(sed -n 's/^HALVANE_WEB_HOST:STRING=//p' build/linux/CMakeCache.txt)
    grep -q "<url type=\"homepage\">http://$host/</url>" "$metainfo" ||
        fail "the homepage in the metainfo is not the build's web host '$host'"
fi

for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$appId.png"
    if [[ ! -f "$icon" ]]; then
        fail "the ${size}x${size} icon is not installed"
        continue
    fi
    actual=$(identify -format '%wx%h' "$icon" 2>/dev/null)
    [[ "$actual" == "${size}x${size}" ]] || fail "the ${size}x${size} icon is $actual"
done
[[ -f "$prefix/share/icons/hicolor/scalable/apps/$appId.svg" ]] ||
    fail "the scalable icon is not installed"

if ((failures)); then
    echo "test-install: $failures failed" >&2
    exit 1
fi
echo "test-install: passed"
