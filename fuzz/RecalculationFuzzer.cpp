// Whatever the three entries hold, in either unit system, for either sex and separator: the
// recalculation, the chart rebuild and both unit switches run to the end and give texts the window
// can show.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "BmiChart.h"
#include "FuzzCheck.h"
#include "Recalculation.h"
#include "UnitSwitch.h"

namespace {

using namespace halvane;

// The first byte holds the flags; the rest is the three entry texts separated by line feeds.
CalculatorInput Split(const std::uint8_t* data, std::size_t size, char& separator) {
    CalculatorInput input;
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    input.bMetric = (flags & 1) != 0;
    input.bMale = (flags & 2) != 0;
    separator = (flags & 4) != 0 ? ',' : '.';
    std::string* fields[] = {&input.weight, &input.height, &input.inches};
    for (std::string* field : fields) field->clear();
    int index = 0;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == '\n' && index < 2) {
            ++index;
        } else {
            fields[index]->push_back(static_cast<char>(data[i]));
        }
    }
    return input;
}

void Recalculate(const CalculatorInput& input, char separator, BmiChart& chart) {
    const CalculatorResults results = Recalculate(input, SBmi{}, separator);
    fuzz::Check(!results.bmi.empty() && !results.idealWeight.empty(), "results are shown",
                input.weight + " | " + input.height + " | " + input.inches);
    fuzz::Check(results.youAre == "You are: Underweight" || results.youAre == "You are: Normal" ||
                    results.youAre == "You are: Overweight" || results.youAre == "You are: Obese",
                "one of the four classes", results.youAre);
    FillChart(chart, ChartArgumentsFor(input), separator);
    for (SeriesId id : kSeriesInDrawingOrder) {
        if (const ChartSeries* series = chart.Series(id)) {
            fuzz::Check(series->Points().size() <= kMaxColumns, "at most 41 columns", input.height);
        }
    }
}

// The entries as the window holds them after a switch to the other unit system.
CalculatorInput Switched(const CalculatorInput& input, char separator) {
    CalculatorInput next = input;
    next.bMetric = !input.bMetric;
    const auto rewrites =
        input.bMetric ? RewritesToImperial(input, separator) : RewritesToMetric(input, separator);
    for (const EntryRewrite& rewrite : rewrites) {
        ApplyRewrite(next, rewrite);
    }
    return next;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    char separator = '.';
    const CalculatorInput input = Split(data, size, separator);
    BmiChart chart;
    Recalculate(input, separator, chart);
    const CalculatorInput once = Switched(input, separator);
    Recalculate(once, separator, chart);
    Recalculate(Switched(once, separator), separator, chart);
    return 0;
}
