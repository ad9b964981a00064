/*
 * Works out how large a window opens, how small it may become and where it sits on a work area.
 * SizesOnWorkArea takes the frame off the area, limits the fitted client sizes to the room left,
 * and has MinimumWindowSize add the frame back. CentredIn keeps the size it is given and works out
 * only the position.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace halvane {
namespace {

int CentredStart(int areaStart, int areaLength, int length) {
    // A window longer than the area gives a negative half, (400 - 529) / 2 = -64, which the
    // maximum turns back into the area's start.
    return std::max(areaStart, areaStart + (areaLength - length) / 2);
}

}  // namespace

ScreenRect CentredIn(ScreenRect workArea, int width, int height) {
    return {CentredStart(workArea.left, workArea.width, width),
            CentredStart(workArea.top, workArea.height, height), width, height};
}

FrameSize DesignFrame(int dpi) {
    const WindowDesign& window = HalvaneWindowDesign();
    return {Scaled(window.outerWidth - window.clientWidth, dpi),
            Scaled(window.outerHeight - window.clientHeight, dpi)};
}

WindowMinimum MinimumWindowSize(const ClientSizes& fitted, FrameSize frame) {
    return {fitted.minimum,
            {0, 0, fitted.minimum.width + frame.width, fitted.minimum.height + frame.height}};
}

int LeastClientHeight(int dpi) {
    const WindowDesign& window = HalvaneWindowDesign();
    const ControlDesign& chart = DesignOf(ControlId::chartBMI);
    const int below = window.clientHeight - (chart.top + chart.height);
    return Scaled(chart.top, dpi) + Scaled(kLeastChartHeight, dpi) + Scaled(below, dpi);
}

WindowSizes SizesOnWorkArea(const ClientSizes& fitted, int dpi, ScreenRect workArea,
                            FrameSize frame) {
    if (workArea.width <= 0 || workArea.height <= 0) {
        return {fitted.design, MinimumWindowSize(fitted, frame)};
    }
    const int roomWidth = std::max(0, workArea.width - frame.width);
    const int roomHeight = std::max(0, workArea.height - frame.height);
    // The column's rows are never cut to give the chart's height away.
    const int least =
        std::min(std::max(LeastClientHeight(dpi), fitted.leastHeight), fitted.minimum.height);

    ClientSizes onArea = fitted;
    onArea.minimum.width = std::min(fitted.minimum.width, roomWidth);
    onArea.minimum.height = std::min(fitted.minimum.height, roomHeight);
    // The floor is the fitted minimum, not the one just cut to the room, so a narrow area leaves
    // the client wider than the room.
    onArea.design.width = std::min(fitted.design.width, std::max(roomWidth, fitted.minimum.width));
    onArea.design.height = std::min(fitted.design.height, std::max(roomHeight, least));

    WindowMinimum minimum = MinimumWindowSize(onArea, frame);
    // A frame larger than the area leaves zero room, and the frame alone would then push the outer
    // minimum past the area.
    minimum.outer.width = std::min(minimum.outer.width, workArea.width);
    minimum.outer.height = std::min(minimum.outer.height, workArea.height);
    return {onArea.design, minimum};
}

}  // namespace halvane
