// Whatever the three entries hold, in either unit system, for either sex and whatever decimal
// symbol the user's settings give: the result text "Copy result" copies is a first line that
// carries the results the window shows, in the user's decimal symbol, the healthy weights, then
// the chart in words.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "BmiChart.h"
#include "DecimalSymbol.h"
#include "FuzzCheck.h"
#include "FuzzEntries.h"
#include "Recalculation.h"
#include "ResultText.h"

namespace {

using namespace halvane;

// Whether `text` is UTF-8 throughout: the clipboard and the window take nothing else.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string localeSymbol;
    CalculatorInput input = fuzz::SplitEntries(data, size, localeSymbol);
    const DecimalSymbol symbol = DecimalSymbolFrom(localeSymbol);
    // The window's entries hold no line break: a paste of one is cut there by the entry.
    for (std::string* field : {&input.weight, &input.height, &input.inches}) {
        field->erase(std::min(field->find_first_of("\r\n"), field->size()));
    }
    const CalculatorResults results = Recalculate(input, SBmi{}, symbol);
    BmiChart chart;
    FillChart(chart, ChartArgumentsFor(input, symbol), symbol.written);
    const std::string text = ResultText(input, results, chart, symbol.written);

    const auto detail = [&] {
        return input.weight + " | " + input.height + " | " + input.inches + " -> " + text;
    };
    // No waist: no ratio line. A height that gives no BMI gives no healthy weights either.
    const std::size_t lineEnd = text.find('\n');
    const bool healthy = !results.healthyFrom.empty();
    const std::size_t healthyEnd =
        lineEnd == std::string::npos || !healthy ? lineEnd : text.find('\n', lineEnd + 1);
    fuzz::Check(
        healthyEnd != std::string::npos && text.find('\n', healthyEnd + 1) == std::string::npos,
        "the result, the healthy weights where there are any, then the chart in words", detail);
    fuzz::Check(!healthy || std::string_view(text)
                                .substr(lineEnd + 1)
                                .starts_with("Healthy weight: " + results.healthyFrom + " to " +
                                             results.healthyUpTo),
                "the healthy weights shown", detail);
    const std::string_view line = std::string_view(text).substr(0, lineEnd);
    fuzz::Check(line.starts_with("BMI " + results.bmi + " ("), "the line starts with the BMI shown",
                detail);
    fuzz::Check(line.find("ideal weight " + results.idealWeight +
                          (input.bMetric ? " kg" : " lbs")) != std::string_view::npos,
                "the ideal weight shown, in the shown unit", detail);
    fuzz::Check(line.ends_with(input.bMale ? " male" : " female"), "the sex last", detail);
    // The user's entries are copied as typed, in whatever bytes they hold; the program's own
    // numbers use the user's symbol only.
    const char other = symbol.written == '.' ? ',' : '.';
    fuzz::Check(results.bmi.find(other) == std::string::npos || other == ',',
                "the BMI in the user's symbol", detail);
    // Each entry on its own: two halves of a letter in two entries are no letter.
    const bool entriesUtf8 = IsUtf8(input.weight) && IsUtf8(input.height) && IsUtf8(input.inches);
    fuzz::Check(!entriesUtf8 || IsUtf8(text), "UTF-8 entries give UTF-8 text", detail);
    return 0;
}
