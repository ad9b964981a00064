#!/usr/bin/env bash
# Installs the Debian 12 packages a build needs, by group, and nothing when all are there.
#   scripts/deps.sh core qt windows
set -euo pipefail

declare -A groups=(
    # gettext checks and compiles the catalogues; appstream brings the rules for translating the
    # AppStream record. The chart's SVG is parsed by xmllint (libxml2-utils) and drawn by
    # rsvg-convert (librsvg2-bin) in the tests, which read the drawing with libpng.
    [core]="build-essential cmake libgtest-dev libbenchmark-dev clang libclang-rt-14-dev locales gettext appstream libxml2-utils librsvg2-bin libpng-dev"
    # qt6-base-private-dev: the Qt window test stands in for the system's locale through Qt's hook.
    # dbus-daemon, dbus-bin, at-spi2-core: a session with the accessibility bus on, where Qt's
    # AT-SPI bridge is active for the test of what the window tells a screen reader.
    [qt]="qt6-base-dev qt6-base-private-dev libxcb1-dev pkg-config qt6-wayland qt6-translations-l10n libfontconfig-dev libgl-dev xvfb xauth xdotool dbus-daemon dbus-bin at-spi2-core x11-utils openbox imagemagick fonts-dejavu-core desktop-file-utils appstream"
    # wine32:i386 runs the i686 product; it needs the i386 architecture, added when missing. The
    # PNGs the Win32 tests write are read back by a Linux test, with libpng: cmake, g++, libpng-dev.
    [windows]="g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64 wine64 wine32:i386 xvfb xauth xdotool x11-utils imagemagick python3 libgtest-dev cmake g++ libpng-dev"
    # The .deb (debhelper, lintian), the MSIs (wixl, msiinfo) and the zip's listing.
    [package]="debhelper dpkg-dev lintian wixl msitools unzip"
)

wanted=()
for group in "$@"; do
    [[ -n "${groups[$group]:-}" ]] || { echo "deps.sh: unknown group '$group'" >&2; exit 2; }
    read -r -a names <<<"${groups[$group]}"
    wanted+=("${names[@]}")
done

# The core tests read numbers under a locale with a decimal comma too; generate one once.
ensure_comma_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
    [[ $(id -u) -eq 0 ]] || return 0
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "deps.sh: could not generate de_DE.UTF-8" >&2
}

missing=()
for name in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$name")
done
if [[ ${#missing[@]} -eq 0 ]]; then
    [[ " $* " == *" core "* ]] && ensure_comma_locale
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages: ${missing[*]}. Run as root, or install them with apt-get." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# A package of another architecture (name:arch) is only found once dpkg knows that architecture.
for name in "${missing[@]}"; do
    [[ $name == *:* ]] || continue
    arch=${name#*:}
    [[ $arch == "$(dpkg --print-architecture)" ]] && continue
    dpkg --print-foreign-architectures | grep -qx "$arch" || dpkg --add-architecture "$arch"
done
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
[[ " $* " == *" core "* ]] && ensure_comma_locale
exit 0
