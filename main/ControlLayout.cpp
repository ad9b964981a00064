/*
 * Turns the design, drawn at 96 dpi, into pixel places for a window of a given size and dpi.
 * LayOutControls scales each control, applies its anchors, fits its measured caption and stores it
 * relative to both its parent and the client area. A child is built on its parent's finished
 * place, so the design's order matters.
 */
#include "ControlLayout.h"

#include <algorithm>

namespace halvane {

// 13 design pixels at 144 dpi make 1872, and (1872 + 48) / 96 gives 20 for the exact 19.5; -13
// gives -20.
int Scaled(int designPixels, int dpi) {
    // Rounds half away from zero, as MulDiv does, without needing windows.h here.
    const long long product = static_cast<long long>(designPixels) * dpi;
    return static_cast<int>(product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96));
}

namespace {

bool IsCaptioned(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Link ||
           kind == ControlKind::RadioButton;
}

DesignRect ScaledPlace(const ControlDesign& control, int dpi) {
    return {Scaled(control.left, dpi), Scaled(control.top, dpi), Scaled(control.width, dpi),
            Scaled(control.height, dpi)};
}

}  // namespace

// An auto-sized label takes its caption's width even when that is narrower; the other captioned
// kinds only widen. The height never shrinks.
DesignRect FitCaption(const ControlDesign& control, DesignRect place, CaptionSize needed,
                      int parentWidth, int margin) {
    if (!IsCaptioned(control.kind)) return place;
    if (control.kind == ControlKind::Label && control.autoSize) {
        place.width = needed.width;
    } else if (needed.width > place.width) {
        if (control.kind == ControlKind::Link && HalvaneLinkStyle().centred) {
            place.left -= (needed.width - place.width) / 2;
        }
        place.width = needed.width;
    }
    place.height = std::max(place.height, needed.height);
    const int innerRight = parentWidth - margin;
    // In a parent 390 wide with a margin of 8, a control at 300 that is 100 wide moves to 282. The
    // left margin wins when both cannot be kept, so a very wide caption can still run past the
    // right one.
    if (place.left + place.width > innerRight) {
        place.left = std::max(margin, innerRight - place.width);
    }
    return place;
}

std::array<ControlPlace, kControlSlots> LayOutControls(int clientWidth, int clientHeight, int dpi,
                                                       const CaptionMeasure& measure) {
    std::array<ControlPlace, kControlSlots> places{};
    const DesignRect designClient = DesignClientSize(dpi);
    places[SlotOf(ControlId::None)] = {{0, 0, clientWidth, clientHeight},
                                       {0, 0, clientWidth, clientHeight}};
    const int margin = Scaled(8, dpi);
    // Parents come before their children in the design, so each parent is placed already.
    for (const ControlDesign& control : HalvaneControls()) {
        const ControlPlace& parent = places[SlotOf(control.parent)];
        const DesignRect parentDesign = control.parent == ControlId::None
                                            ? designClient
                                            : ScaledPlace(DesignOf(control.parent), dpi);
        // Growth is measured against the parent's own scaled design size, so it passes down level
        // by level. In a client 100 pixels wider than the design at 96 dpi, groupInfo goes from
        // 390 to 490 and its children see a growth of 100.
        DesignRect place = Anchored(ScaledPlace(control, dpi), control.anchors,
                                    parent.inParent.width - parentDesign.width,
                                    parent.inParent.height - parentDesign.height);
        if (measure)
            place = FitCaption(control, place, measure(control), parent.inParent.width, margin);
        // A window smaller than the design must not turn sizes negative.
        place.width = std::max(0, place.width);
        place.height = std::max(0, place.height);
        DesignRect inClient = place;
        inClient.left += parent.inClient.left;
        inClient.top += parent.inClient.top;
        places[SlotOf(control.id)] = {place, inClient};
    }
    return places;
}

DesignRect DesignClientSize(int dpi) {
    const WindowDesign& window = HalvaneWindowDesign();
    return {0, 0, Scaled(window.clientWidth, dpi), Scaled(window.clientHeight, dpi)};
}

DesignRect MinimumClientSize(int dpi) {
    const WindowDesign& window = HalvaneWindowDesign();
    // The frame is taken off in design pixels, before scaling.
    const int frameWidth = window.outerWidth - window.clientWidth;
    const int frameHeight = window.outerHeight - window.clientHeight;
    return {0, 0, Scaled(window.minOuterWidth - frameWidth, dpi),
            Scaled(window.minOuterHeight - frameHeight, dpi)};
}

}  // namespace halvane
