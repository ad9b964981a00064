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
#include "Recalculation.h"
#include "ResultText.h"

namespace {

using namespace halvane;

// As the Recalculation target reads its input: the first byte's flags (unit system, sex, and a
// decimal symbol of one or two UTF-16 units following, low byte first), then the three entry
// texts separated by line feeds.
CalculatorInput Split(const std::uint8_t* data, std::size_t size, std::u16string& localeSymbol) {
    CalculatorInput input;
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    input.bMetric = (flags & 1) != 0;
    input.bMale = (flags & 2) != 0;
    std::size_t i = 1;
    localeSymbol = u".";
    if ((flags & 4) != 0) {
        localeSymbol.clear();
        const std::size_t units = (flags & 8) != 0 ? 2 : 1;
        for (std::size_t unit = 0; unit < units && i + 1 < size; ++unit, i += 2) {
            localeSymbol.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
        }
    }
    std::string* fields[] = {&input.weight, &input.height, &input.inches};
    for (std::string* field : fields) field->clear();
    int index = 0;
    for (; i < size; ++i) {
        if (data[i] == '\n' && index < 2) {
            ++index;
        } else {
            fields[index]->push_back(static_cast<char>(data[i]));
        }
    }
    return input;
}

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
    CalculatorInput input = Split(data, size, localeSymbol);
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
    // No waist: no ratio line.
    const std::size_t lineEnd = text.find('\n');
    const std::size_t healthyEnd =
        lineEnd == std::string::npos ? lineEnd : text.find('\n', lineEnd + 1);
    fuzz::Check(healthyEnd != std::string::npos &&
                    text.find('\n', healthyEnd + 1) == std::string::npos,
                "three lines: the result, the healthy weights, then the chart in words", detail);
    fuzz::Check(std::string_view(text).substr(lineEnd + 1).starts_with(
                    "Healthy weight: " + results.healthyFrom + " to " + results.healthyUpTo),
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
