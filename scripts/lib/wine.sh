# Sourced by the scripts that run Windows programs: the Wine loader of a build, its server, and the
# build's own prefix.
#   source scripts/lib/wine.sh      # sets $wine64, $wine32 and $wineserver, exports the Wine
#                                   # settings, and picks the win64 build's loader and prefix
#   use_wine win32                  # the i686 product's: $wine is the 32-bit loader, in a
#                                   # WINEARCH=win32 prefix, which is what a 32-bit Windows looks
#                                   # like (one Program Files, no SysWOW64)
#   use_wine win64                  # the x86-64 build's: wine64 in a 64-bit prefix

# Debian keeps both loaders outside PATH: wine64 (package wine64) and the 32-bit wine (wine32:i386,
# from the i386 architecture, which scripts/deps.sh windows adds).
wine64=/usr/lib/wine/wine64
wine32=/usr/lib/wine/wine
wineserver=/usr/lib/wine/wineserver
[[ -x $wine64 ]] || wine64=$(dpkg -L wine64 | grep -m1 '/wine64$')
[[ -x $wine32 ]] || wine32=$(dpkg -L wine32:i386 2>/dev/null | grep -m1 '/wine$' || true)
[[ -x $wineserver ]] || wineserver=$(command -v wineserver)

export WINEDEBUG=-all
# No Mono or Gecko installer prompts in a fresh prefix, no desktop menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# The prefixes are the ones CMakePresets.json's win32 and win64 test presets name, so that ctest
# run by hand finds the prefix a script made ready. Creating one costs about 15 s.
use_wine() {
    case $1 in
        win32)
            wine=$wine32
            export WINEARCH=win32 WINEPREFIX="$PWD/build/wineprefix-win32"
            ;;
        win64)
            wine=$wine64
            export WINEARCH=win64 WINEPREFIX="$PWD/build/wineprefix"
            ;;
        *)
            echo "use_wine: no build '$1'" >&2
            return 2
            ;;
    esac
    [[ -x $wine ]] || { echo "use_wine: no Wine loader for $1 (scripts/deps.sh windows)" >&2; return 1; }
}
use_wine win64

# Makes the prefix ready with no server running: a server left by an interrupted run would keep
# it busy. Creates it on first use.
prepare_wine_prefix() {
    mkdir -p "$WINEPREFIX"
    timeout 30 "$wineserver" -k >/dev/null 2>&1 || true
    timeout 30 "$wineserver" -w || true
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        echo "Creating the $WINEARCH Wine prefix (about 15 s)"
        timeout 180 "$wine" wineboot -i </dev/null >/dev/null 2>&1
    fi
    # Without a window manager a managed window makes every message box take seconds to close.
    timeout 60 "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
        </dev/null >/dev/null 2>&1
    # Screenshots are compared pixel for pixel; a blinking caret shows in one and not the other.
    timeout 60 "$wine" reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /t REG_SZ /d -1 /f \
        </dev/null >/dev/null 2>&1
    timeout 60 "$wineserver" -w || true
}

# Starts a persistent server and Wine's background processes on $DISPLAY. Started here, once, they
# cannot hold the pipes of a test runner open.
start_wine_session() {
    "$wineserver" -p
    timeout 120 "$wine" wineboot </dev/null >/dev/null 2>&1
}
