/*
 * Works out which pixels and scene items a paint touches, then drives the window's canvas through
 * them. PlanPaint decides from the scene and the text measure alone. ComposeChart then asks the
 * canvas what it keeps and may turn a backdrop plan into an items plan before Compose carries it
 * out.
 */
#include "ChartCompose.h"

#include <algorithm>

namespace halvane {
namespace {

PixelRect Within(const PixelRect& a, const PixelRect& b) {
    const PixelRect both{std::max(a.left, b.left), std::max(a.top, b.top),
                         std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    // Areas spanning 0 to 20 and 30 to 40 would give left 30 and right 20; an empty result becomes
    // the default rectangle, so such plans compare equal.
    return both.Empty() ? PixelRect{} : both;
}

RectF ToRectF(const PixelRect& area) {
    return {static_cast<double>(area.left), static_cast<double>(area.top),
            static_cast<double>(area.right - area.left),
            static_cast<double>(area.bottom - area.top)};
}

}  // namespace

namespace {

std::vector<std::size_t> ItemsReaching(const ChartScene& scene, const PixelRect& clip,
                                       const TextMeasure& measure) {
    std::vector<std::size_t> items;
    const RectF clipArea = ToRectF(clip);
    for (std::size_t i = 0; i < scene.items.size(); ++i) {
        if (Overlap(ItemBounds(scene.items[i], measure), clipArea)) items.push_back(i);
    }
    return items;
}

}  // namespace

ComposePlan PlanPaint(const ChartScene& scene, const PixelRect& dirty, const TextMeasure& measure) {
    ComposePlan plan;
    plan.clip = CoveringPixels(ToRectF(dirty), scene.width, scene.height);
    if (plan.clip.Empty()) return plan;
    if (!MarkerFitsBackdrop(scene, measure)) {
        plan.items = ItemsReaching(scene, plan.clip, measure);
        return plan;
    }
    plan.fromBackdrop = true;
    // A marker index past the last item means no marker, so copying the backdrop is enough.
    if (scene.marker >= scene.items.size()) return plan;
    const RectF marker = ItemBounds(scene.items[scene.marker], measure);
    plan.markerClip = Within(CoveringPixels(marker, scene.width, scene.height), plan.clip);
    if (plan.markerClip.Empty()) return plan;
    plan.markerItems.push_back(scene.marker);
    // These are already in the backdrop, but the marker painted on it would hide them.
    for (std::size_t i : ItemsOverMarker(scene, measure)) plan.markerItems.push_back(i);
    return plan;
}

void Compose(const ComposePlan& plan, const ChartScene& scene, ChartCanvas& canvas) {
    if (plan.clip.Empty()) return;
    canvas.Clip(plan.clip);
    if (!plan.fromBackdrop) {
        for (std::size_t i : plan.items) canvas.PaintItem(scene.items[i]);
        return;
    }
    if (!canvas.HasBackdropOf(scene)) canvas.MakeBackdrop(BackdropOf(scene));
    canvas.CopyBackdrop(plan.clip);
    if (plan.markerClip.Empty()) return;
    canvas.Clip(plan.markerClip);
    for (std::size_t i : plan.markerItems) canvas.PaintItem(scene.items[i]);
}

bool ShouldMakeBackdrop(const ChartScene& scene, const PixelRect& part, std::size_t room) {
    if (room >= 2) return true;
    if (room == 0 || part.Empty()) return false;
    // The cast makes the product a double, so large sides cannot overflow an int.
    const double partArea = static_cast<double>(part.right - part.left) * (part.bottom - part.top);
    // Exactly a quarter still passes: on a 400 x 200 chart, 200 x 100 gives 80000 <= 80000.
    return partArea * 4 <= scene.width * scene.height;
}

void ComposeChart(const ChartScene& scene, const PixelRect& dirty, const TextMeasure& measure,
                  ChartCanvas& canvas) {
    ComposePlan plan = PlanPaint(scene, dirty, measure);
    if (plan.fromBackdrop && !canvas.HasBackdropOf(scene) &&
        !ShouldMakeBackdrop(scene, plan.clip, canvas.BackdropRoom())) {
        // PlanPaint left `items` empty for a backdrop plan, so they are gathered here.
        plan.fromBackdrop = false;
        plan.markerClip = {};
        plan.markerItems.clear();
        plan.items = ItemsReaching(scene, plan.clip, measure);
    }
    Compose(plan, scene, canvas);
}

}  // namespace halvane
