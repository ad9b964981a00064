// Whatever the three entries hold, in either unit system, for either sex and whatever decimal
// symbol the user's settings give: the recalculation, the chart rebuild and both unit switches run
// to the end and give texts the window can show, and a switch there and back reads back what the
// window wrote.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "BmiChart.h"
#include "ColumnLabelOracle.h"
#include "DecimalSymbol.h"
#include "FuzzCheck.h"
#include "FuzzEntries.h"
#include "Recalculation.h"
#include "UnitSwitch.h"

namespace {

using namespace halvane;

std::string Shown(const CalculatorInput& input) {
    return input.weight + " | " + input.height + " | " + input.inches;
}

// The chart keeps its bottom labels from fill to fill. Whatever fills came before, the first and
// the last column are labelled as this fill's columns, unit and separator say: a label kept too
// long shows there first.
void CheckTheLabels(const BmiChart& chart, const ChartArguments& person, char separator,
                    const CalculatorInput& input) {
    const auto detail = [&input] { return Shown(input); };
    const ChartSeries* obese = chart.Series(SeriesId::Obese);
    const ChartSeries* median = chart.Series(SeriesId::Median);
    if (obese->Points().empty()) return;
    const auto first = static_cast<long long>(std::trunc(double{person.fromCm}));
    const std::size_t last = obese->Points().size() - 1;
    for (std::size_t p : {std::size_t{0}, last}) {
        const testing::ColumnLabels expected = testing::ExpectedColumnLabels(
            first + static_cast<long long>(p), person.metric, separator);
        fuzz::Check(obese->Points()[p].label == expected.tenths, "the labels are this fill's",
                    detail);
        fuzz::Check(median->Points()[p].label == expected.whole,
                    "the whole labels are this fill's", detail);
    }
}

void RecalculateAndCheck(const CalculatorInput& input, const DecimalSymbol& symbol,
                         BmiChart& chart) {
    const CalculatorResults results = Recalculate(input, SBmi{}, symbol);
    fuzz::Check(!results.bmi.empty() && !results.idealWeight.empty(), "results are shown",
                [&input] { return Shown(input); });
    fuzz::Check(results.youAre == "You are: Underweight" || results.youAre == "You are: Normal" ||
                    results.youAre == "You are: Overweight" || results.youAre == "You are: Obese",
                "one of the four classes", results.youAre);
    const ChartArguments person = ChartArgumentsFor(input, symbol);
    FillChart(chart, person, symbol.written);
    CheckTheLabels(chart, person, symbol.written, input);
    for (SeriesId id : kSeriesInDrawingOrder) {
        if (const ChartSeries* series = chart.Series(id)) {
            fuzz::Check(series->Points().size() <= kMaxColumns, "at most 41 columns", input.height);
        }
    }
}

// The entries as the window holds them after a switch to the other unit system.
CalculatorInput Switched(const CalculatorInput& input, const DecimalSymbol& symbol) {
    CalculatorInput next = input;
    next.bMetric = !input.bMetric;
    const auto rewrites =
        input.bMetric ? RewritesToImperial(input, symbol) : RewritesToMetric(input, symbol);
    for (const EntryRewrite& rewrite : rewrites) {
        ApplyRewrite(next, rewrite);
    }
    return next;
}

// A person of a size the entries show with their decimals, where a float still holds thousandths.
bool Moderate(float weightKg, float heightCm) {
    return std::isfinite(weightKg) && std::isfinite(heightCm) && std::fabs(weightKg) <= 1e4f &&
           std::fabs(heightCm) <= 1e4f;
}

// A switch there and back moves the person only by the decimals the entries show: a hundredth of
// a kilogram and of a pound, a tenth of a centimetre and of an inch. A symbol the window writes
// but does not read would cut the number at it.
void CheckRoundTrip(const CalculatorInput& input, const CalculatorInput& back,
                    const DecimalSymbol& symbol) {
    const float weightKg = GetWeightKg(input, symbol);
    const float heightCm = GetHeightCm(input, symbol);
    if (!Moderate(weightKg, heightCm)) return;
    const auto detail = [&] {
        return Shown(input) + " -> " + Shown(back) + " with '" + symbol.written + "' and \"" +
               symbol.alsoRead + '"';
    };
    fuzz::Check(std::fabs(GetWeightKg(back, symbol) - weightKg) <= 0.0075 + 0.002,
                "the weight comes back", detail);
    fuzz::Check(std::fabs(GetHeightCm(back, symbol) - heightCm) <= 0.05 + 0.127 + 0.002,
                "the height comes back", detail);
}

// 70 kg and 175 cm, switched there and back, come back as typed, and the BMI stays 22.9.
void CheckTheDefaults(const DecimalSymbol& symbol) {
    const std::string point(1, symbol.written);
    const std::string bmi = "22" + point + "9";
    const CalculatorInput metric;
    const CalculatorInput imperial = Switched(metric, symbol);
    const CalculatorInput back = Switched(imperial, symbol);
    const auto detail = [&] { return Shown(imperial) + " -> " + Shown(back); };
    // A point that is also a digit, a sign, an exponent or a letter of INF and NAN would make
    // another number of a text.
    fuzz::Check(std::string_view("0123456789+-eEINFA").find(symbol.written) == std::string::npos,
                "the point is no other part of a number", point);
    fuzz::Check(Recalculate(metric, SBmi{}, symbol).bmi == bmi, "22.9 at the start", detail);
    fuzz::Check(Recalculate(imperial, SBmi{}, symbol).bmi == bmi, "22.9 in lbs/feet", detail);
    fuzz::Check(back.weight == "70" + point + "00" && back.height == "175" + point + "0",
                "70 and 175 come back", detail);
    fuzz::Check(Recalculate(back, SBmi{}, symbol).bmi == bmi, "22.9 back in kg/cm", detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string localeSymbol;
    const CalculatorInput input = fuzz::SplitEntries(data, size, localeSymbol);
    const DecimalSymbol symbol = DecimalSymbolFrom(localeSymbol);
    // One chart for the whole run, as the window keeps one for its life: each input refills the
    // chart the inputs before it left.
    static BmiChart chart;
    RecalculateAndCheck(input, symbol, chart);
    const CalculatorInput once = Switched(input, symbol);
    RecalculateAndCheck(once, symbol, chart);
    const CalculatorInput back = Switched(once, symbol);
    RecalculateAndCheck(back, symbol, chart);
    CheckRoundTrip(input, back, symbol);
    CheckTheDefaults(symbol);
    return 0;
}
