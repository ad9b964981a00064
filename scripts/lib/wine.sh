# Sourced by the scripts that run Windows programs: wine64, its server, and the project's prefix.
#   source scripts/lib/wine.sh      # sets $wine64 and $wineserver, exports the Wine settings

# Debian's wine64 package keeps its launcher and server outside PATH; the plain `wine` launcher
# picks the 32-bit loader, which these machines cannot run.
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[[ -x $wine64 ]] || wine64=$(dpkg -L wine64 | grep -m1 '/wine64$')
[[ -x $wineserver ]] || wineserver=$(command -v wineserver)

# One prefix for every stage: creating one costs about 15 s.
export WINEPREFIX="$PWD/build/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko installer prompts in a fresh prefix, no desktop menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Makes the prefix ready with no server running: a server left by an interrupted run would keep
# it busy. Creates it on first use.
prepare_wine_prefix() {
    mkdir -p "$WINEPREFIX"
    timeout 30 "$wineserver" -k >/dev/null 2>&1 || true
    timeout 30 "$wineserver" -w || true
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        echo "Creating the Wine prefix (about 15 s)"
        timeout 180 "$wine64" wineboot -i </dev/null >/dev/null 2>&1
    fi
    # Without a window manager a managed window makes every message box take seconds to close.
    timeout 60 "$wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
        </dev/null >/dev/null 2>&1
    timeout 60 "$wineserver" -w || true
}

# Starts a persistent server and Wine's background processes on $DISPLAY. Started here, once, they
# cannot hold the pipes of a test runner open.
start_wine_session() {
    "$wineserver" -p
    timeout 120 "$wine64" wineboot </dev/null >/dev/null 2>&1
}
