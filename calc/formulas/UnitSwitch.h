#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DecimalSymbol.h"
#include "Recalculation.h"

namespace halvane {

enum class MeasureField { Weight, Height, Inches, Waist };

// One entry text to set, in the order the window must set them: weight, height, inches, then the
// waist.
struct EntryRewrite {
    MeasureField field;
    std::string text;
};

// The captions of the unit labels and whether the inches entry and its label show.
struct UnitLabels {
    std::string_view weight;       // lblWeight
    std::string_view height;       // lblHeight
    std::string_view idealWeight;  // lblIdealWeight
    std::string_view waist;        // lblWaist
    bool inchesVisible;            // editInches and lblInches
};

[[nodiscard]] UnitLabels UnitLabelsFor(bool metric);

// The text of `input` that a rewrite of `field` replaces.
[[nodiscard]] std::string& TextOf(CalculatorInput& input, MeasureField field);
// Puts a rewrite's text where the window's entry would show it.
inline void ApplyRewrite(CalculatorInput& input, const EntryRewrite& rewrite) {
    TextOf(input, rewrite.field) = rewrite.text;
}

// The entries rewritten in kilograms and centimetres, from texts in pounds, feet and inches, each
// read and written with the user's decimal symbol. The inches entry keeps its text while hidden.
// A waist is written with one decimal as the height is; an empty one stays empty.
//   154.32, 5, 8.9 -> weight "70.00", height "175.0"
//   waist 31.5     -> waist "80.0";   waist "" -> no rewrite of the waist
//   154;32, 5, 8;9 with ';' -> weight "70;00", height "175;0"
[[nodiscard]] std::vector<EntryRewrite> RewritesToMetric(const CalculatorInput& input,
                                                         const DecimalSymbol& symbol);

// The entries rewritten in pounds, feet and inches, from texts in kilograms and centimetres, each
// read and written with the user's decimal symbol.
// The feet are truncated toward zero, so a negative height keeps both parts negative. A waist is
// written in inches with one decimal as the height's inches are; an empty one stays empty.
//   70, 175  -> weight "154.32", height "5", inches "8.9"
//   waist 80 -> waist "31.5"
//   70, 30   -> height "0", inches "11.8"
//   70, -175 -> height "-5", inches "-8.9"
//   70, 175 with ';' -> weight "154;32", height "5", inches "8;9"
[[nodiscard]] std::vector<EntryRewrite> RewritesToImperial(const CalculatorInput& input,
                                                           const DecimalSymbol& symbol);

}  // namespace halvane
