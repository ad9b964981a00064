# Cross build for 32-bit Windows with Debian's mingw-w64: the Windows product, Halvane.exe (PE32).
# 32-bit programs cannot run on the build machines, so this build has no emulator and no tests.
# The top-level CMakeLists adds -msse2 -mfpmath=sse for this processor, so that the digits match
# every other build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(HALVANE_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MingwCommon.cmake)
