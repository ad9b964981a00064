#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "DesignPixels.h"
#include "FormDesign.h"

namespace halvane {

// The dpi the design is laid out at: the screen's, made larger where the user set the desktop's
// text larger than its usual size, by the ratio of the two, as a larger dpi would; never smaller
// than the screen's, so at the usual size and below nothing moves. A size that is not positive
// and finite, as a toolkit that could not tell gives, counts as the usual.
//   96 dpi, 9 of 9 points -> 96;   96, 16 of 9 -> 171 (170.67);   96, 13.5 of 9 -> 144;
//   144, 13.5 of 9 -> 216;   96, 8 of 9 -> 96
[[nodiscard]] int TextScaledDpi(int screenDpi, double textSize, double usualTextSize);

// What a caption needs to show whole, measured by the toolkit with the control's own font: the
// text's ink for a label or link, the text and its indicator for a radio button.
struct CaptionSize {
    int width = 0;
    int height = 0;
};

// How the caption rule treats a control: which controls their caption sizes, and how.
struct CaptionSizing {
    bool sized = false;           // labels that do not wrap, the link and radio buttons
    bool widthIsCaption = false;  // a label that sizes itself: exactly its caption's width
    bool centred = false;         // the caption is shown centred, and widens about its centre
    // A label that wraps keeps its design width and takes the height its caption needs there;
    // what lies below it in its parent moves with its lower edge.
    bool wraps = false;
};
//   Label1 -> {sized, widthIsCaption};   lblLink -> {sized, centred};   radioMale -> {sized}
//   lblBackgroundList, lblWaistNote -> {wraps};   editWeight, groupSex, btnCalculate -> {}
[[nodiscard]] CaptionSizing CaptionSizingOf(const ControlDesign& control);

// The one label-sizing rule. A label that sizes itself takes the width its caption needs; any
// other captioned control keeps its design width unless the caption needs more, and then widens,
// a centred one about its centre. Then it moves left where it would reach past its parent's
// inner edge (`margin` inside the parent's width), but never left of that margin. Heights grow to
// the caption's height, never shrink. Only labels, links and radio buttons are sized.
//   "More free software at:" needing 130 at {26, 12, 103, 13} in a box 153 wide, margin 8
//       -> {15, 12, 130, 13}: widened, then moved left to end 8 inside the box
//   link needing 101 at {24, 28, 97, 13} -> {22, 28, 101, 13}: widened about its centre
//   lblYouAre needing 104 at {160, 184, 40, 13} -> {160, 184, 104, 13}
[[nodiscard]] DesignRect FitCaption(const ControlDesign& control, DesignRect place,
                                    CaptionSize needed, int parentWidth, int margin);

// The width a wrapping label's caption breaks its lines within at `dpi`: its design width, scaled.
// A toolkit measures the caption's height at it.
//   lblBackgroundList at 96 dpi -> 157;   at 144 -> 236 (235.5)
[[nodiscard]] int WrapWidth(const ControlDesign& control, int dpi);

// The least room between a caption's ink and the next control in its row, in design pixels:
// every caption keeps it, in every language, whatever the toolkit's font.
inline constexpr int kCaptionGap = 4;

// Where one control goes.
struct ControlPlace {
    DesignRect inParent;  // relative to its parent's client area, for toolkits that nest controls
    DesignRect inClient;  // relative to the window's client area, for toolkits that do not
};

// The size a captioned control needs for its current caption, and a wrapping label's height at its
// WrapWidth (0 while it shows nothing); {0, 0} for a control the caption rule leaves alone.
using CaptionMeasure = std::function<CaptionSize(const ControlDesign&)>;

// Every control's place for the window's client size and the screen's dots per inch. Each control
// keeps its distance to the edges it is anchored to, scaled from the 96-dpi design, never at a
// negative size; captions are fitted by FitCaption with a margin of 8 design pixels.
// A caption longer than the design's, as translations are, never comes nearer what lies to its
// right in its row than kCaptionGap: a caption that reaches into that gap moves the control right,
// to the gap after the caption, with its column (the controls of the parent that start where it
// starts) and whatever follows those in their rows; a box in other rows stays. A box of fixed width
// grows to hold what it holds; a box that stretches with the window cannot, and the window's size
// grows instead (below). A caption moves left, inside its parent, only as far as the gap after what
// lies to its left in its row.
// A wrapping label takes the height its caption needs, and what lies below it in its parent moves
// by as much as it grew or shrank; a box of fixed height grows or shrinks with what it holds. A
// box that stretches down with the window holds what it holds only if the window is tall enough
// (ClientSizes::leastHeight). The column that keeps to the window's right edge (groupMore) widens
// to its left for a caption it cannot hold; the boxes left of it then keep the margin before it,
// and the window widens by as much. At 96 dpi and the design's client size 620 x 495:
//   editWeight -> in its group {96, 64, 57, 21}, in the client {104, 72, 57, 21}
//   chartBMI   -> {8, 256, 390, 233};   with a client 720 x 595 -> {8, 256, 490, 333}
//   groupMore  -> {406, 8, 207, 481};   with a client 720 x 595 -> {506, 8, 207, 581}
//   at 144 dpi and client 930 x 743 the same places are 1.5 times as large
[[nodiscard]] std::array<ControlPlace, kControlSlots> LayOutControls(int clientWidth,
                                                                     int clientHeight, int dpi,
                                                                     const CaptionMeasure& measure);

// The window's client size at the screen's dpi: the design's, and the least the window can be
// made, which is the design's minimum outer size less the frame the design assumes (628 x 529
// outer around 620 x 495): 607 x 483 at 96 dpi.
[[nodiscard]] DesignRect DesignClientSize(int dpi);
[[nodiscard]] DesignRect MinimumClientSize(int dpi);

// What a caption needs for a given text, measured as CaptionMeasure measures the current one.
using CaptionTextMeasure =
    std::function<CaptionSize(const ControlDesign&, std::string_view caption)>;

// Every caption a control can show in the current language: its design caption, and for the
// labels the core rewrites every class or unit they can take.
//   lblYouAre -> "You are:", "You are: Underweight", ..., "You are: Obese"
//   lblHeight -> "cm", "cm", "feet";   Label1 -> "Your weight:"
//   lblWaistToHeight -> "", then the ratio "0.88" with each band's sentence
// A line the form writes with numbers is taken with numbers as wide as it shows ("888.8").
[[nodiscard]] std::vector<std::string> PossibleCaptions(ControlId id);

// What a control needs for `caption`: the measure's, and nothing for a wrapping label that shows
// nothing, which then takes no room.
[[nodiscard]] CaptionSize CaptionSizeFor(const ControlDesign& control, std::string_view caption,
                                         const CaptionTextMeasure& measureText);

// Whether a wrapping label keeps the room of its longest caption while it shows nothing: one with
// an entry, a choice or any other fixed row below it in its box does, so that nothing the user
// types into or clicks moves as the line comes and goes; the lines below the last of them give
// their room up.
[[nodiscard]] bool KeepsRoomWhenEmpty(const ControlDesign& control);

// The largest of the captions a control can show (PossibleCaptions), each way: what a wrapping
// label keeps room for while it shows any, so that its rows stay put as its numbers change.
// {0, 0} for a control the caption rule leaves alone.
[[nodiscard]] CaptionSize LargestCaption(ControlId id, const CaptionTextMeasure& measureText);

// The design's sizes widened as far as the current language's captions need, each label taken at
// the widest caption it can show, so the window never needs to cut one: the same as the sizes
// above wherever the captions fit, as English ones do. Each size is widened by what its own
// layout lacks: the minimum, 13 design pixels narrower, can need widening where the design's
// size does not, and then needs 13 more than it. A wrapping label is taken at its tallest
// caption, and a size made taller where the column cannot hold them all.
//   a class text 250 wide -> design 620 + 25, minimum 607 + 38: both hold it
//   a class text 215 wide -> design 620, minimum 607 + 3
[[nodiscard]] DesignRect DesignClientSize(int dpi, const CaptionTextMeasure& measureText);
[[nodiscard]] DesignRect MinimumClientSize(int dpi, const CaptionTextMeasure& measureText);

// Both of those at once, each caption measured once: what a window asks as it opens.
struct ClientSizes {
    DesignRect design;
    DesignRect minimum;
    // The least client height whose column holds its rows with every line at its tallest: 0
    // where nothing was measured.
    int leastHeight = 0;
};
[[nodiscard]] ClientSizes FittedClientSizes(int dpi, const CaptionTextMeasure& measureText);

}  // namespace halvane
