#include "ControlLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "AdultResultText.h"
#include "ChildResultText.h"
#include "Translation.h"
#include "UnitSwitch.h"
#include "WeightClass.h"

namespace halvane {

int TextScaledDpi(int screenDpi, double textSize, double usualTextSize) {
    if (!(textSize > 0) || !(usualTextSize > 0) || !std::isfinite(textSize) ||
        !std::isfinite(usualTextSize) || textSize <= usualTextSize) {
        return screenDpi;
    }
    // Beyond any screen there is, so that the product stays an int.
    const double scaled = std::min(screenDpi * (textSize / usualTextSize), 9600.0);
    return std::max(screenDpi, static_cast<int>(std::lround(scaled)));
}

namespace {

bool IsCaptioned(const ControlDesign& control) { return CaptionSizingOf(control).sized; }

DesignRect ScaledPlace(const ControlDesign& control, int dpi) {
    return {Scaled(control.left, dpi), Scaled(control.top, dpi), Scaled(control.width, dpi),
            Scaled(control.height, dpi)};
}

}  // namespace

CaptionSizing CaptionSizingOf(const ControlDesign& control) {
    switch (control.kind) {
        case ControlKind::Label:
            if (control.wordWrap) return {.wraps = true};
            return {true, control.autoSize, false};
        case ControlKind::Link:
            return {true, false, HalvaneLinkStyle().centred};
        case ControlKind::RadioButton:
            return {true, false, false};
        default:
            break;
    }
    return {};
}

DesignRect FitCaption(const ControlDesign& control, DesignRect place, CaptionSize needed,
                      int parentWidth, int margin) {
    const CaptionSizing fit = CaptionSizingOf(control);
    if (!fit.sized) return place;
    if (fit.widthIsCaption) {
        place.width = needed.width;
    } else if (needed.width > place.width) {
        if (fit.centred) place.left -= (needed.width - place.width) / 2;
        place.width = needed.width;
    }
    place.height = std::max(place.height, needed.height);
    const int innerRight = parentWidth - margin;
    if (place.left + place.width > innerRight) {
        place.left = std::max(margin, innerRight - place.width);
    }
    return place;
}

int WrapWidth(const ControlDesign& control, int dpi) { return Scaled(control.width, dpi); }

namespace {

bool RowsOverlap(int top, int height, int otherTop, int otherHeight) {
    return top < otherTop + otherHeight && otherTop < top + height;
}

bool StretchesAcross(const ControlDesign& control) {
    return (control.anchors & AnchorLeft) && (control.anchors & AnchorRight);
}

bool StretchesDown(const ControlDesign& control) {
    return (control.anchors & AnchorTop) && (control.anchors & AnchorBottom);
}

bool KeepsToTheRight(const ControlDesign& control) {
    return (control.anchors & AnchorRight) && !(control.anchors & AnchorLeft);
}

// A control whose height follows what it shows, so that what lies below it moves with its lower
// edge: a wrapping label, and a box of fixed height, which grows with what it holds.
bool FlowsDown(const ControlDesign& control) {
    return CaptionSizingOf(control).wraps ||
           (control.kind == ControlKind::GroupBox && !StretchesDown(control));
}

// Lays the controls out in phases, each over every control: anchors, captions, pushes and box
// growth innermost first, then the captions kept inside their parents.
class Layout {
public:
    Layout(int clientWidth, int clientHeight, int dpi, const CaptionMeasure& measure)
        : dpi(dpi), margin(Scaled(8, dpi)), gap(Scaled(kCaptionGap, dpi)) {
        places[SlotOf(ControlId::Window)] = {0, 0, clientWidth, clientHeight};
        Anchor();
        if (!measure) return;
        SizeCaptions(measure);
        for (const ControlId parent : ParentsInnermostFirst()) {
            if (parent == ControlId::Window) KeepClearOfTheColumn();
            PushFollowers(parent);
            FlowDown(parent);
            if (parent == ControlId::Window) continue;
            const ControlDesign& design = DesignOf(parent);
            DesignRect& box = places[SlotOf(parent)];
            if (!StretchesAcross(design)) {
                const int grown = std::max(0, NeededWidth(parent) - box.width);
                box.width += grown;
                // The column keeps its place at the window's right edge and widens to its left.
                if (KeepsToTheRight(design)) box.left -= grown;
            }
            if (!StretchesDown(design)) box.height += ContentGrowth(parent);
        }
        overflow = StretchingBoxesOverflow();
        overflowDown = ColumnsOverflowDown();
        KeepCaptionsInside();
    }

    [[nodiscard]] std::array<ControlPlace, kControlSlots> Places() const {
        std::array<ControlPlace, kControlSlots> result{};
        result[SlotOf(ControlId::Window)] = {places[0], places[0]};
        // Parents come before their children in the design, so each parent is placed already.
        for (const ControlDesign& control : HalvaneControls()) {
            DesignRect place = places[SlotOf(control.id)];
            // A window smaller than the design must not turn sizes negative.
            place.width = std::max(0, place.width);
            place.height = std::max(0, place.height);
            DesignRect inClient = place;
            inClient.left += result[SlotOf(control.parent)].inClient.left;
            inClient.top += result[SlotOf(control.parent)].inClient.top;
            result[SlotOf(control.id)] = {place, inClient};
        }
        return result;
    }

    // How far the window's stretching boxes fall short of holding their controls, before any
    // caption was moved left to fit.
    [[nodiscard]] int Overflow() const { return overflow; }
    // How far the boxes that stretch down with the window fall short of holding their rows.
    [[nodiscard]] int OverflowDown() const { return overflowDown; }

private:
    [[nodiscard]] int StretchingBoxesOverflow() const {
        int overflow = 0;
        for (const ControlDesign& control : HalvaneControls()) {
            if (control.parent == ControlId::Window && control.kind == ControlKind::GroupBox) {
                overflow =
                    std::max(overflow, NeededWidth(control.id) - places[SlotOf(control.id)].width);
            }
        }
        return overflow;
    }

    // Below 0 where the rows leave room to spare.
    [[nodiscard]] int ColumnsOverflowDown() const {
        int overflow = std::numeric_limits<int>::min();
        for (const ControlDesign& control : HalvaneControls()) {
            if (control.parent != ControlId::Window || control.kind != ControlKind::GroupBox ||
                !StretchesDown(control)) {
                continue;
            }
            int bottom = 0;
            for (const ControlDesign& child : HalvaneControls()) {
                if (child.parent != control.id) continue;
                const DesignRect& place = places[SlotOf(child.id)];
                bottom = std::max(bottom, place.top + place.height);
            }
            overflow = std::max(overflow, bottom + margin - places[SlotOf(control.id)].height);
        }
        return overflow == std::numeric_limits<int>::min() ? 0 : overflow;
    }

    // The boxes that stretch across keep the margin before a column that keeps to the right edge,
    // however far it widened to its left.
    void KeepClearOfTheColumn() {
        for (const ControlDesign& column : HalvaneControls()) {
            if (column.parent != ControlId::Window || !KeepsToTheRight(column)) continue;
            const DesignRect& right = places[SlotOf(column.id)];
            for (const ControlDesign& control : HalvaneControls()) {
                if (control.parent != ControlId::Window || !StretchesAcross(control)) continue;
                DesignRect& place = places[SlotOf(control.id)];
                if (!RowsOverlap(place.top, place.height, right.top, right.height)) continue;
                place.width = std::min(place.width, right.left - margin - place.left);
            }
        }
    }

    // Each control that flows down moves what lies below it in the design, in its parent, by as
    // much as it grew or shrank.
    void FlowDown(ControlId parent) {
        std::array<int, kControlSlots> moves{};
        for (const ControlDesign& grown : HalvaneControls()) {
            if (grown.parent != parent || !FlowsDown(grown) ||
                places[SlotOf(grown.id)].height == Scaled(grown.height, dpi)) {
                continue;
            }
            // How much lower its bottom ends than the design's bottom scaled: what lies below,
            // scaled from the design on its own, then keeps the design's distance to it.
            const int growth = Scaled(grown.top, dpi) + places[SlotOf(grown.id)].height -
                               Scaled(grown.top + grown.height, dpi);
            if (growth == 0) continue;
            // Below it in the design's own pixels, which rounding at another dpi cannot cross.
            for (const ControlDesign& below : HalvaneControls()) {
                if (below.parent == parent && below.id != grown.id &&
                    below.top >= grown.top + grown.height) {
                    moves[SlotOf(below.id)] += growth;
                }
            }
        }
        for (const ControlDesign& control : HalvaneControls()) {
            places[SlotOf(control.id)].top += moves[SlotOf(control.id)];
        }
    }

    // How much lower than in the design the lowest of a box's controls ends: what flowed down in
    // it, not a caption's own height.
    [[nodiscard]] int ContentGrowth(ControlId parent) const {
        int designBottom = 0;
        int bottom = 0;
        bool any = false;
        for (const ControlDesign& control : HalvaneControls()) {
            if (control.parent != parent) continue;
            const DesignRect design = ScaledPlace(control, dpi);
            const DesignRect& place = places[SlotOf(control.id)];
            const int height = FlowsDown(control) ? place.height : design.height;
            designBottom = std::max(designBottom, Scaled(control.top + control.height, dpi));
            bottom = std::max(bottom, place.top + height);
            any = true;
        }
        return any ? bottom - designBottom : 0;
    }

    void Anchor() {
        const DesignRect designClient = DesignClientSize(dpi);
        for (const ControlDesign& control : HalvaneControls()) {
            const DesignRect& parent = places[SlotOf(control.parent)];
            const DesignRect parentDesign = control.parent == ControlId::Window
                                                ? designClient
                                                : ScaledPlace(DesignOf(control.parent), dpi);
            places[SlotOf(control.id)] =
                Anchored(ScaledPlace(control, dpi), control.anchors,
                         parent.width - parentDesign.width, parent.height - parentDesign.height);
        }
    }

    // Sizes only: where a caption ends up is decided once its neighbours have moved.
    void SizeCaptions(const CaptionMeasure& measure) {
        for (const ControlDesign& control : HalvaneControls()) {
            DesignRect& place = places[SlotOf(control.id)];
            if (CaptionSizingOf(control).wraps) {
                place.height = measure(control).height;
            } else {
                place = FitCaption(control, place, measure(control),
                                   std::numeric_limits<int>::max(), 0);
            }
        }
    }

    static std::vector<ControlId> ParentsInnermostFirst() {
        std::vector<ControlId> parents;
        const auto controls = HalvaneControls();
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            if (it->kind == ControlKind::GroupBox) parents.push_back(it->id);
        }
        parents.push_back(ControlId::Window);
        return parents;
    }

    // A control grown into the gap before a control that lay to its right in the design pushes
    // that control, and with it its column (every control that starts where it starts) and what
    // lies after those in their rows, so that columns stay aligned and a box in other rows stays.
    void PushFollowers(ControlId parent) {
        for (const ControlDesign& grown : HalvaneControls()) {
            if (grown.parent != parent) continue;
            const DesignRect designGrown = ScaledPlace(grown, dpi);
            for (const ControlDesign& follower : HalvaneControls()) {
                if (follower.parent != parent || follower.id == grown.id) continue;
                const DesignRect designFollower = ScaledPlace(follower, dpi);
                if (designFollower.left < designGrown.left + designGrown.width) continue;
                const DesignRect& a = places[SlotOf(grown.id)];
                const DesignRect& b = places[SlotOf(follower.id)];
                if (!RowsOverlap(a.top, a.height, b.top, b.height)) continue;
                // A caption that comes within the gap of its follower moves it to the gap after
                // the caption: some fonts end the design's own captions a pixel before their
                // entries.
                if (a.left + a.width + gap > b.left) {
                    ShiftColumns(parent, designFollower.left, a.left + a.width + gap - b.left);
                }
            }
        }
    }

    // Moves the column that starts at `fromDesignLeft` by `by`, and whatever follows a moved
    // control in its row, as the design places them.
    void ShiftColumns(ControlId parent, int fromDesignLeft, int by) {
        std::array<bool, kControlSlots> moves{};
        for (const ControlDesign& control : HalvaneControls()) {
            moves[SlotOf(control.id)] =
                control.parent == parent && ScaledPlace(control, dpi).left == fromDesignLeft;
        }
        for (bool grew = true; grew;) {
            grew = false;
            for (const ControlDesign& control : HalvaneControls()) {
                if (control.parent != parent || moves[SlotOf(control.id)]) continue;
                const DesignRect design = ScaledPlace(control, dpi);
                for (const ControlDesign& moved : HalvaneControls()) {
                    const DesignRect before = ScaledPlace(moved, dpi);
                    if (moves[SlotOf(moved.id)] && design.left >= before.left + before.width &&
                        RowsOverlap(design.top, design.height, before.top, before.height)) {
                        moves[SlotOf(control.id)] = true;
                        grew = true;
                        break;
                    }
                }
            }
        }
        for (const ControlDesign& control : HalvaneControls()) {
            if (moves[SlotOf(control.id)]) places[SlotOf(control.id)].left += by;
        }
    }

    // How far left a caption can move, inside its parent, to stay within the parent's inner edge:
    // to the margin, or to the gap after whatever lies to its left in its row.
    [[nodiscard]] int LeftmostFree(const ControlDesign& control) const {
        const DesignRect& place = places[SlotOf(control.id)];
        int leftmost = margin;
        for (const ControlDesign& other : HalvaneControls()) {
            if (other.parent != control.parent || other.id == control.id) continue;
            const DesignRect& before = places[SlotOf(other.id)];
            if (before.left < place.left &&
                RowsOverlap(place.top, place.height, before.top, before.height)) {
                leftmost = std::max(leftmost, before.left + before.width + gap);
            }
        }
        return leftmost;
    }

    // The width a parent needs to hold its controls with the margin inside its edge.
    [[nodiscard]] int NeededWidth(ControlId parent) const {
        int needed = 0;
        for (const ControlDesign& control : HalvaneControls()) {
            if (control.parent != parent) continue;
            const DesignRect& place = places[SlotOf(control.id)];
            const int left =
                IsCaptioned(control) ? std::min(place.left, LeftmostFree(control)) : place.left;
            needed = std::max(needed, left + place.width + margin);
        }
        return needed;
    }

    void KeepCaptionsInside() {
        for (const ControlDesign& control : HalvaneControls()) {
            if (!IsCaptioned(control)) continue;
            DesignRect& place = places[SlotOf(control.id)];
            const CaptionSize fitted{place.width, place.height};
            place =
                FitCaption(control, place, fitted, places[SlotOf(control.parent)].width, margin);
        }
    }

    int dpi;
    int margin;
    int gap;
    int overflow = 0;
    int overflowDown = 0;
    std::array<DesignRect, kControlSlots> places{};
};

}  // namespace

std::array<ControlPlace, kControlSlots> LayOutControls(int clientWidth, int clientHeight, int dpi,
                                                       const CaptionMeasure& measure) {
    return Layout(clientWidth, clientHeight, dpi, measure).Places();
}

namespace {

// Every control measured with the widest caption it can show, so that a size found from it holds
// whichever class or unit comes later. Measured once, for the layouts of both sizes.
CaptionMeasure WidestCaptions(const CaptionTextMeasure& measureText) {
    std::array<CaptionSize, kControlSlots> widest{};
    for (const ControlDesign& control : HalvaneControls()) {
        widest[SlotOf(control.id)] = LargestCaption(control.id, measureText);
    }
    return [widest](const ControlDesign& control) { return widest[SlotOf(control.id)]; };
}

// How much wider than `client` the window must be for its boxes to hold every caption. Found at
// the size it widens, since a smaller window leaves its stretching boxes less room.
int CaptionOverflow(DesignRect client, int dpi, const CaptionMeasure& widest) {
    return std::max(0, Layout(client.width, client.height, dpi, widest).Overflow());
}

// Sample results with numbers as wide as the window shows, for the lines the form writes.
CalculatorResults WideResults() {
    CalculatorResults results;
    results.healthyFrom = "888.8";
    results.healthyUpTo = "888.8";
    results.ageRule = AgeRule::BmiForAge;
    return results;
}

BmiForAgeResult ChildAtPercentile(int percentile, bool severe) {
    return {ChildWeightClass::Obesity, severe, 0.0f, percentile, 188.0f};
}

}  // namespace

CaptionSize CaptionSizeFor(const ControlDesign& control, std::string_view caption,
                           const CaptionTextMeasure& measureText) {
    if (caption.empty() && CaptionSizingOf(control).wraps) return {};
    return measureText(control, caption);
}

bool KeepsRoomWhenEmpty(const ControlDesign& control) {
    if (!CaptionSizingOf(control).wraps) return false;
    return std::ranges::any_of(HalvaneControls(), [&](const ControlDesign& below) {
        return below.parent == control.parent && below.top >= control.top + control.height &&
               !CaptionSizingOf(below).wraps;
    });
}

CaptionSize LargestCaption(ControlId id, const CaptionTextMeasure& measureText) {
    const ControlDesign& control = DesignOf(id);
    CaptionSize size;
    if (!CaptionSizingOf(control).sized && !CaptionSizingOf(control).wraps) return size;
    for (const std::string& caption : PossibleCaptions(id)) {
        const CaptionSize needed = CaptionSizeFor(control, caption, measureText);
        size.width = std::max(size.width, needed.width);
        size.height = std::max(size.height, needed.height);
    }
    return size;
}

std::vector<std::string> PossibleCaptions(ControlId id) {
    std::vector<std::string> captions{CaptionOf(DesignOf(id))};
    const auto add = [&](std::string_view english) { captions.push_back(Translate(english)); };
    switch (id) {
        case ControlId::lblYouAre:
            for (const WeightClassLimit& weightClass : kWeightClasses) add(weightClass.youAre);
            break;
        case ControlId::lblWeight:
        case ControlId::lblIdealWeight:
            add(UnitLabelsFor(true).weight);
            add(UnitLabelsFor(false).weight);
            break;
        case ControlId::lblHeight:
            add(UnitLabelsFor(true).height);
            add(UnitLabelsFor(false).height);
            break;
        case ControlId::lblWaist:
            add(UnitLabelsFor(true).waist);
            add(UnitLabelsFor(false).waist);
            break;
        case ControlId::lblHealthyWeight:
            captions.push_back(HealthyWeightText(WideResults(), true));
            captions.push_back(HealthyWeightText(WideResults(), false));
            break;
        case ControlId::lblWaistToHeight:
            for (const WaistToHeightBand band :
                 {WaistToHeightBand::None, WaistToHeightBand::NoIncreasedRisk,
                  WaistToHeightBand::IncreasedRisk, WaistToHeightBand::HighRisk}) {
                captions.push_back(WaistToHeightText(WaistToHeight{0.88f, "0.88", band, false}));
            }
            break;
        case ControlId::lblWaistNote:
            captions.push_back(WaistToHeightNote(
                WaistToHeight{0.88f, "0.88", WaistToHeightBand::HighRisk, true}));
            break;
        case ControlId::lblForAge: {
            // Each ordinal's own ending, and the share of the 95th percentile.
            CalculatorResults results = WideResults();
            for (const int percentile : {1, 81, 82, 83, 88}) {
                results.forAge = ChildAtPercentile(percentile, false);
                captions.push_back(ForAgePercentileText(results));
            }
            results.forAge = ChildAtPercentile(99, true);
            captions.push_back(ForAgePercentileText(results));
            break;
        }
        case ControlId::lblAgeNote:
            captions.push_back(ForAgeBackgroundNote(WideResults(), FamilyBackground::Other));
            break;
        default:
            break;
    }
    return captions;
}

ClientSizes FittedClientSizes(int dpi, const CaptionTextMeasure& measureText) {
    ClientSizes sizes{DesignClientSize(dpi), MinimumClientSize(dpi)};
    if (!measureText) return sizes;
    const CaptionMeasure widest = WidestCaptions(measureText);
    sizes.design.width += CaptionOverflow(sizes.design, dpi, widest);
    sizes.minimum.width += CaptionOverflow(sizes.minimum, dpi, widest);
    // The column's rows need the same height at any window height: what the least window lacks.
    const int lacking =
        Layout(sizes.minimum.width, sizes.minimum.height, dpi, widest).OverflowDown();
    sizes.leastHeight = sizes.minimum.height + lacking;
    sizes.design.height = std::max(sizes.design.height, sizes.leastHeight);
    sizes.minimum.height = std::max(sizes.minimum.height, sizes.leastHeight);
    return sizes;
}

DesignRect DesignClientSize(int dpi, const CaptionTextMeasure& measureText) {
    return FittedClientSizes(dpi, measureText).design;
}

DesignRect MinimumClientSize(int dpi, const CaptionTextMeasure& measureText) {
    return FittedClientSizes(dpi, measureText).minimum;
}

DesignRect DesignClientSize(int dpi) {
    const WindowDesign& window = HalvaneWindowDesign();
    return {0, 0, Scaled(window.clientWidth, dpi), Scaled(window.clientHeight, dpi)};
}

DesignRect MinimumClientSize(int dpi) {
    const WindowDesign& window = HalvaneWindowDesign();
    const int frameWidth = window.outerWidth - window.clientWidth;
    const int frameHeight = window.outerHeight - window.clientHeight;
    return {0, 0, Scaled(window.minOuterWidth - frameWidth, dpi),
            Scaled(window.minOuterHeight - frameHeight, dpi)};
}

}  // namespace halvane
