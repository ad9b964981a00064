#pragma once

#include <vector>

#include "BmiChart.h"
#include "ChartScene.h"
#include "SceneChange.h"

namespace halvane {

// The chart as the form lays it out for its window: the scene at the chart's size and dpi, its
// texts measured with the measure the window handed, and after each layout the rectangles the
// window repaints. The window paints the scene and invalidates the rectangles; it lays nothing
// out and decides nothing about what to repaint.
class ChartLayout {
public:
    // The window's measure of the chart's texts, handed as it opens and again whenever its chart
    // font changes (a new dpi, the desktop's font): the next layout repaints the whole chart, as
    // every text may now be another width. The window keeps the measure alive until it hands
    // another one or the form goes; nullptr leaves the chart unlaid.
    void MeasureWith(const TextMeasure* measure);

    // Lays the chart's data out again where it was filled anew (`refilled`), or where the size,
    // the dpi or the measure differs from the last layout, and returns the rectangles to repaint:
    //   a keystroke that only moves the marker      -> its old and its new place (SceneChange)
    //   a change of the left axis' scale            -> one rectangle over the plot and the axes
    //   a new size, dpi or measure                  -> the whole chart
    //   not refilled, the same size, dpi and measure -> nothing, and nothing is laid out
    //   no measure, or a size with no area          -> nothing: the scene is empty
    [[nodiscard]] std::vector<PixelRect> LayOut(const BmiChart& chart, bool refilled, int width,
                                                int height, int dpi);

    // The scene as last laid out: what the window paints, copies and saves.
    [[nodiscard]] const ChartScene& Scene() const { return scene; }

private:
    const TextMeasure* measure = nullptr;
    bool measureChanged = false;
    int laidWidth = 0;
    int laidHeight = 0;
    int laidDpi = 0;
    ChartScene scene;
};

}  // namespace halvane
