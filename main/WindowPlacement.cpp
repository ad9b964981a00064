/*
 * Centres a window on its work area one axis at a time, both axes sharing one rule for the start
 * and its clamp.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace halvane {
namespace {

int CentredStart(int areaStart, int areaLength, int length) {
    return std::max(areaStart, areaStart + (areaLength - length) / 2);
}

}  // namespace

ScreenRect CentredIn(ScreenRect workArea, int width, int height) {
    return {CentredStart(workArea.left, workArea.width, width),
            CentredStart(workArea.top, workArea.height, height), width, height};
}

}  // namespace halvane
