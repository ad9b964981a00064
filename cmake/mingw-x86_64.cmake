# Cross build for 64-bit Windows with Debian's mingw-w64. Not the product (that is the i686 build):
# this one exists so that ctest can run the Windows tests here, through wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HALVANE_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MingwCommon.cmake)

# Debian's wine64 package keeps its launcher outside PATH, beside the 32-bit loader `wine`.
find_program(HALVANE_WINE64 NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_CACHE)
if(HALVANE_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HALVANE_WINE64})
endif()
