/*
 * Converts the entered weight and height between metric and imperial, and gives the unit labels
 * for either system. Both rewrite functions read entries still in the old units, leave the input
 * unchanged and return the new texts by field; TextOf finds the string behind such a field. The
 * height entry means centimetres in metric but feet in imperial, with the inches entry adding the
 * rest.
 */
#include "UnitSwitch.h"

#include <cmath>

#include "EntryToFloat.h"
#include "FormatFloat.h"
#include "Translation.h"
#include "Units.h"

namespace halvane {

UnitLabels UnitLabelsFor(bool metric) {
    // TRANSLATORS: units after the entries; keep the symbols where the language writes them so.
    if (metric) return {Translatable("kg"), Translatable("cm"), Translatable("kg"), false};
    return {Translatable("lbs"), Translatable("feet"), Translatable("lbs"), true};
}

// The reference points into input: writing through it changes the entry, and it must not outlive
// input.
std::string& TextOf(CalculatorInput& input, MeasureField field) {
    switch (field) {
        case MeasureField::Weight:
            return input.weight;
        case MeasureField::Height:
            return input.height;
        case MeasureField::Inches:
            break;
    }
    return input.inches;
}

std::vector<EntryRewrite> RewritesToMetric(const CalculatorInput& input,
                                           const DecimalSymbol& symbol) {
    const double kilograms = EntryToFloat(input.weight, symbol) * kKilogramsPerPound;
    const double feet = EntryToFloat(input.height, symbol);
    const double inches = EntryToFloat(input.inches, symbol);
    // Feet and inches merge into one height, so Inches gets no rewrite: 5 and 11 give 180.34,
    // written with one decimal.
    const auto centimetres =
        static_cast<float>(feet * kCentimetresPerFoot + inches * kCentimetresPerInch);
    return {{MeasureField::Weight, FormatFloat("0.00", kilograms, symbol.written)},
            {MeasureField::Height, FormatFloat("0.0", centimetres, symbol.written)}};
}

std::vector<EntryRewrite> RewritesToImperial(const CalculatorInput& input,
                                             const DecimalSymbol& symbol) {
    const double pounds = EntryToFloat(input.weight, symbol) * kPoundsPerKilogram;
    const auto feet = static_cast<float>(EntryToFloat(input.height, symbol) * kFeetPerCentimetre);
    // Truncated as a float, not through an integer: a huge height must not overflow an int.
    const float whole = std::trunc(feet);
    // For 180 cm, feet is about 5.9055: whole is 5, and 0.9055 * 12 leaves about 10.9 inches.
    const auto rest = static_cast<float>((double{feet} - whole) * kInchesPerFoot);
    return {{MeasureField::Weight, FormatFloat("0.00", pounds, symbol.written)},
            {MeasureField::Height, FormatFloat("0", whole, symbol.written)},
            {MeasureField::Inches, FormatFloat("0.0", rest, symbol.written)}};
}

}  // namespace halvane
