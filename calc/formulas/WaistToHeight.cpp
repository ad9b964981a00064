#include "WaistToHeight.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>

#include "FormatFloat.h"

namespace halvane {
namespace {

// The lowest ratio of a band, written with the two decimals the ratio is shown with.
struct BandFrom {
    double lowestRatio;
    WaistToHeightBand band;
};

// Source: NICE guideline CG189 (2022 update), carried into NG246 (2025). Adults: 0.4 to 0.49 no
// increased health risk, 0.5 to 0.59 increased, 0.6 or more further increased (high); no band
// below 0.4. Children and young people from 5 years: one boundary, 0.5 or more increased.
// From the highest band down.
constexpr std::array<BandFrom, 3> kAdultBands = {{
    {0.60, WaistToHeightBand::HighRisk},
    {0.50, WaistToHeightBand::IncreasedRisk},
    {0.40, WaistToHeightBand::NoIncreasedRisk},
}};
constexpr std::array<BandFrom, 1> kChildBands = {{
    {0.50, WaistToHeightBand::IncreasedRisk},
}};

// Source: NICE CG189 (2022 update) and NG246: the ratio is used for adults with a BMI below 35.
constexpr float kGuidanceBmiBelow = 35;
constexpr float kAdultFromYears = 20;
constexpr float kChildFromYears = 5;

// The value the two decimals show, read back as the nearest double, as the band limits are: the
// shown "0.60" and the limit 0.60 are the same double.
double ShownValue(float ratio) {
    const std::string text = FormatFloat("0.00", ratio, '.');
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return ratio;
    return value;
}

}  // namespace

WaistToHeightRule WaistToHeightRuleFor(std::optional<float> ageYears) {
    if (!ageYears || *ageYears >= kAdultFromYears) return WaistToHeightRule::Adult;
    if (*ageYears >= kChildFromYears) return WaistToHeightRule::Child;
    return WaistToHeightRule::NoRatio;
}

WaistToHeightBand WaistToHeightBandOf(float ratio, WaistToHeightRule rule) {
    std::span<const BandFrom> bands;
    if (rule == WaistToHeightRule::Adult) bands = kAdultBands;
    if (rule == WaistToHeightRule::Child) bands = kChildBands;
    const double shown = ShownValue(ratio);
    for (const BandFrom& band : bands) {
        if (shown >= band.lowestRatio) return band.band;
    }
    return WaistToHeightBand::None;
}

std::optional<WaistToHeight> WaistToHeightFor(float waistCm, float heightCm,
                                              std::optional<float> ageYears, float bmi,
                                              char decimalSeparator) {
    const WaistToHeightRule rule = WaistToHeightRuleFor(ageYears);
    if (rule == WaistToHeightRule::NoRatio || !(waistCm > 0) || !(heightCm > 0)) {
        return std::nullopt;
    }
    const auto ratio = static_cast<float>(double{waistCm} / double{heightCm});
    if (!std::isfinite(ratio)) return std::nullopt;
    return WaistToHeight{ratio, FormatFloat("0.00", ratio, decimalSeparator),
                         WaistToHeightBandOf(ratio, rule),
                         rule == WaistToHeightRule::Adult && bmi >= kGuidanceBmiBelow};
}

}  // namespace halvane
