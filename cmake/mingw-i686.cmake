# Cross build for 32-bit Windows with Debian's mingw-w64: the Windows product, Halvane.exe (PE32).
# Its tests run under 32-bit Wine (wine32:i386), in the WINEARCH=win32 prefix of the win32 test
# preset. The top-level CMakeLists adds -msse2 -mfpmath=sse for this processor, so that the digits
# match every other build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(HALVANE_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MingwCommon.cmake)

# Debian's 32-bit loader is /usr/lib/wine/wine, outside PATH.
find_program(HALVANE_WINE32 NAMES wine PATHS /usr/lib/wine NO_DEFAULT_PATH NO_CACHE)
if(HALVANE_WINE32)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HALVANE_WINE32})
endif()
