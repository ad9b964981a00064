#include "UnitSwitch.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "EntryToFloat.h"
#include "FormatFloat.h"
#include "Translation.h"
#include "Units.h"

namespace halvane {

namespace {

// The captions after the entries. Each stands alone beside its entry, whatever number the entry
// holds; the chart in words writes its units in its own sentences.
// TRANSLATORS: the unit after the weight and ideal-weight entries; keep the symbol where the
// language writes it so.
constexpr std::string_view kKilograms = Translatable("kg");
// TRANSLATORS: the unit after the height entry; keep the symbol where the language writes it so.
constexpr std::string_view kCentimetres = Translatable("cm");
// TRANSLATORS: pounds, the unit after the weight and ideal-weight entries in imperial units; the
// symbol the language writes ("lb" in most).
constexpr std::string_view kPounds = Translatable("lbs");
// TRANSLATORS: the unit after the first of the two height entries in imperial units (feet, then
// inches): a caption beside a number the user types, in the form the language shows on its own.
constexpr std::string_view kFeet = Translatable("feet");
// TRANSLATORS: the unit after the waist entry in imperial units, and after the second height
// entry: a caption beside a number the user types.
constexpr std::string_view kInches = Translatable("inches");

}  // namespace

UnitLabels UnitLabelsFor(bool metric) {
    if (metric) return {kKilograms, kCentimetres, kKilograms, kCentimetres, false};
    return {kPounds, kFeet, kPounds, kInches, true};
}

std::string& TextOf(CalculatorInput& input, MeasureField field) {
    switch (field) {
        case MeasureField::Weight:
            return input.weight;
        case MeasureField::Height:
            return input.height;
        case MeasureField::Inches:
            return input.inches;
        case MeasureField::Waist:
            break;
    }
    return input.waist;
}

std::vector<EntryRewrite> RewritesToMetric(const CalculatorInput& input,
                                           const DecimalSymbol& symbol) {
    const double kilograms = EntryToFloat(input.weight, symbol) * kKilogramsPerPound;
    const double feet = EntryToFloat(input.height, symbol);
    const double inches = EntryToFloat(input.inches, symbol);
    const auto centimetres =
        static_cast<float>(feet * kCentimetresPerFoot + inches * kCentimetresPerInch);
    std::vector<EntryRewrite> rewrites{
        {MeasureField::Weight, FormatFloat("0.00", kilograms, symbol.written)},
        {MeasureField::Height, FormatFloat("0.0", centimetres, symbol.written)}};
    if (!input.waist.empty()) {
        const auto waist =
            static_cast<float>(EntryToFloat(input.waist, symbol) * kCentimetresPerInch);
        rewrites.push_back({MeasureField::Waist, FormatFloat("0.0", waist, symbol.written)});
    }
    return rewrites;
}

std::vector<EntryRewrite> RewritesToImperial(const CalculatorInput& input,
                                             const DecimalSymbol& symbol) {
    const double pounds = EntryToFloat(input.weight, symbol) * kPoundsPerKilogram;
    const auto feet = static_cast<float>(EntryToFloat(input.height, symbol) * kFeetPerCentimetre);
    // Truncated as a float, not through an integer: a huge height must not overflow an int.
    float whole = std::trunc(feet);
    const auto rest = static_cast<float>((double{feet} - whole) * kInchesPerFoot);
    std::string inches = FormatFloat("0.0", rest, symbol.written);
    // A rest just short of a foot would show as 12.0 inches beside the feet it completes: it is
    // carried, so 182.8 cm reads 6 feet 0.0 inches, not 5 feet 12.0 inches. The height is the same.
    if (inches == FormatFloat("0.0", std::copysign(kInchesPerFoot, rest), symbol.written)) {
        whole += std::copysign(1.0F, rest);
        inches = FormatFloat("0.0", 0.0, symbol.written);
    }
    std::vector<EntryRewrite> rewrites{
        {MeasureField::Weight, FormatFloat("0.00", pounds, symbol.written)},
        {MeasureField::Height, FormatFloat("0", whole, symbol.written)},
        {MeasureField::Inches, std::move(inches)}};
    if (!input.waist.empty()) {
        const auto waist =
            static_cast<float>(EntryToFloat(input.waist, symbol) * kInchesPerCentimetre);
        rewrites.push_back({MeasureField::Waist, FormatFloat("0.0", waist, symbol.written)});
    }
    return rewrites;
}

}  // namespace halvane
