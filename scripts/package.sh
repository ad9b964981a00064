#!/usr/bin/env bash
# Builds every package into build/packages/:
#   halvane_VERSION_amd64.deb              the Qt program for Debian and Ubuntu (debhelper)
#   Halvane-VERSION-x86.msi                the Windows installer of the i686 product (wixl)
#   Halvane-VERSION-x64.msi                the same for the x86-64 build the tests run
#   Halvane-VERSION-x86-portable.zip       the i686 Halvane.exe with its licence and a README
# VERSION is the CMake project's. Installs what it needs, as the other scripts do.
#   bash scripts/package.sh            (every package)
#   bash scripts/package.sh deb msi    (some: deb, msi, zip)
set -euo pipefail
cd "$(dirname "$0")/.."

kinds=("$@")
[[ ${#kinds[@]} -gt 0 ]] || kinds=(deb msi zip)
for kind in "${kinds[@]}"; do
    [[ $kind =~ ^(deb|msi|zip)$ ]] || { echo "package.sh: unknown package '$kind'" >&2; exit 2; }
done
wants() { [[ " ${kinds[*]} " == *" $1 "* ]]; }

groups=(core package)
wants deb && groups+=(qt)
{ wants msi || wants zip; } && groups+=(windows)
bash scripts/deps.sh "${groups[@]}"

source scripts/lib/project.sh
jobs=$(build_jobs)
version=$(project_version)
releaseDate=$(sed -n 's/^set(HALVANE_RELEASE_DATE "\([0-9-]*\)")/\1/p' CMakeLists.txt)
[[ -n $version && -n $releaseDate ]] || { echo "package.sh: no version in CMakeLists.txt" >&2; exit 1; }
out=build/packages
mkdir -p "$out"

# ---- the .deb
# dpkg-buildpackage builds inside the source tree and writes the packages beside it, so it works
# on a copy under build/deb. The copy keeps its build folder between runs: only what changed is
# compiled again.
buildDeb() {
    local work=build/deb source=build/deb/halvane-$version
    mkdir -p "$source"
    # CMake reads the compiler flags debian/rules asks for only when it first configures: new
    # packaging rules start the build over.
    local rules
    rules=$(cat debian/rules debian/control | sha256sum)
    if [[ $rules != "$(cat "$work/rules.sha256" 2>/dev/null)" ]]; then
        rm -rf "$source"/obj-*
        echo "$rules" >"$work/rules.sha256"
    fi
    # A fresh copy of the sources each time, the build folder kept: a file moved or removed in the
    # tree must not linger in the copy, and debhelper's stamps in debian/ would skip the build.
    find "$source" -mindepth 1 -maxdepth 1 ! -name 'obj-*' -exec rm -rf {} +
    tar -cf - --exclude=./build --exclude=./.git --exclude=./out . | tar -xf - -C "$source"
    # The changelog names the one version; its date is the release's.
    cat >"$source/debian/changelog" <<CHANGELOG
halvane ($version) unstable; urgency=medium

  * Release $version.

 -- $(sed -n 's/^Maintainer: //p' debian/control)  $(LC_ALL=C date -u -R -d "$releaseDate 12:00")
CHANGELOG
    rm -f "$work"/halvane_"$version"_* "$work"/halvane-dbgsym_"$version"_*
    (cd "$source" && DEB_BUILD_OPTIONS="parallel=$jobs" \
        dpkg-buildpackage --build=binary --no-pre-clean --no-sign) >"$work/build.log" 2>&1 || {
        tail -n 60 "$work/build.log" >&2
        echo "package.sh: the .deb did not build; the whole log is $work/build.log" >&2
        exit 1
    }
    cp "$work/halvane_${version}_amd64.deb" "$out/"
    echo "Built $out/halvane_${version}_amd64.deb"
}

# ---- the Windows packages, from the CMake builds the tests use
buildWindows() {
    local preset=$1 arch=$2; shift 2
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" --target "$@"
    for target in "$@"; do
        local file=Halvane-$version-$arch.msi
        [[ $target == portable_zip ]] && file=Halvane-$version-$arch-portable.zip
        cp "build/$preset/packaging/windows/$file" "$out/"
        echo "Built $out/$file"
    done
}

wants deb && buildDeb
x86Targets=()
wants msi && x86Targets+=(msi)
wants zip && x86Targets+=(portable_zip)
[[ ${#x86Targets[@]} -gt 0 ]] && buildWindows win32 x86 "${x86Targets[@]}"
wants msi && buildWindows win64 x64 msi
exit 0
