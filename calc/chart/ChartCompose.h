#pragma once

#include <cstddef>
#include <vector>

#include "ChartScene.h"
#include "SceneChange.h"

namespace halvane {

// How a window puts the chart together on a paint, so that both windows compose it the same way
// and each only lends a few hooks: the backdrop (the scene without its marker, kept as a picture)
// copied over the part being painted, the marker drawn on it, then the items the scene draws over
// the marker, within the marker's pixels. Where the marker cannot be drawn over the backdrop (see
// MarkerFitsBackdrop), the scene's items that reach the part are painted instead.

// What a window lends the composition: its picture of the backdrop, its painter and its clip.
class ChartCanvas {
public:
    virtual ~ChartCanvas() = default;
    // True when a kept picture shows `scene` without its marker (IsBackdropOf); that picture is
    // the one CopyBackdrop copies from.
    [[nodiscard]] virtual bool HasBackdropOf(const ChartScene& scene) = 0;
    // How many backdrops the window keeps at the chart's present size; a new one displaces the
    // least recently used.
    [[nodiscard]] virtual std::size_t BackdropRoom() const = 0;
    // Paints a picture of `backdrop`, the scene without its marker, and keeps it for CopyBackdrop.
    virtual void MakeBackdrop(const std::vector<SceneItem>& backdrop) = 0;
    // Copies the kept picture's `area` to the same place on the window.
    virtual void CopyBackdrop(const PixelRect& area) = 0;
    // What is painted from now on reaches only `area`, in the chart's whole pixels.
    virtual void Clip(const PixelRect& area) = 0;
    virtual void PaintItem(const SceneItem& item) = 0;
};

// The plan for painting the part `dirty` of the scene.
struct ComposePlan {
    PixelRect clip;  // all painting stays within: `dirty`, within the chart
    // The backdrop is copied over `clip`, then the marker and the items over it painted. False:
    // `items` are painted, in order, with no backdrop.
    bool fromBackdrop = false;
    std::vector<std::size_t> items;  // without the backdrop: the scene's items that reach `clip`
    // With the backdrop: where the marker and the items over it are painted, the whole pixels
    // covering the marker's bounds within `clip`; empty when the marker is elsewhere or absent.
    PixelRect markerClip;
    std::vector<std::size_t> markerItems;  // the marker, then the items over it, in drawing order
    friend bool operator==(const ComposePlan&, const ComposePlan&) = default;
};

// The steps to paint `dirty`. One clip rule for every window: whole pixels, covering what they
// stand for.
//   the whole chart                       -> from the backdrop; the marker and the items over it
//                                            within the pixels covering the marker's bounds
//   a part off the marker                 -> from the backdrop alone
//   a marker under a left-axis label      -> the scene's items that reach `dirty`, no backdrop
//   an empty part, or one outside the chart -> nothing at all
[[nodiscard]] ComposePlan PlanPaint(const ChartScene& scene, const PixelRect& dirty,
                                    const TextMeasure& measure);

// Whether a paint of `part` of a scene whose backdrop is not kept makes one (true), or paints the
// scene's items that reach the part (false). A backdrop pays for itself when the marker moves over
// it again. Where the window keeps two, a new one displaces only the older, and the next change of
// scale back finds the other kept: always made. Where it keeps one, a new one displaces the one a
// change of scale back would need: a part larger than a quarter of the chart, as a change of scale
// is, is painted from the items, which costs what the backdrop would cost over that part, and a
// change of scale never paints the whole chart; a smaller part, as a marker's move is, makes it,
// and the moves after it copy from it.
//   room 2, any part                          -> true
//   room 1, a marker's move (12 x 13 pixels)   -> true
//   room 1, the plot and the left axis         -> false
//   room 1, the whole chart (the first paint)  -> false
//   room 0 (the window keeps none)             -> false
[[nodiscard]] bool ShouldMakeBackdrop(const ChartScene& scene, const PixelRect& part,
                                      std::size_t room);

// Carries out `plan` on `canvas`: the clip; then the backdrop, made first where none is kept, and
// the marker over it; or the items alone.
void Compose(const ComposePlan& plan, const ChartScene& scene, ChartCanvas& canvas);

// PlanPaint, then where no backdrop of the scene is kept and ShouldMakeBackdrop says so, the scene's
// items that reach the part instead, and Compose: what a window's paint runs.
void ComposeChart(const ChartScene& scene, const PixelRect& dirty, const TextMeasure& measure,
                  ChartCanvas& canvas);

}  // namespace halvane
