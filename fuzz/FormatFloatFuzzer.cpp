// Any double, with any pattern and either separator, formats to a plain number text; below 1e15
// it reads back within half a unit of its last place.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "EntryToFloat.h"
#include "FormatFloat.h"
#include "FuzzCheck.h"

// Decodes the input into a number, a pattern and a separator, formats once, then checks the text
// in stages. NaN and the infinities have one exact spelling each and return early. Finite values
// are checked character by character, and smaller ones also for decimals, sign and value. The
// later checks rely on those early returns, so the order matters.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvane;
    // Eight bytes of double, then one byte choosing the pattern, the separator and float or double.
    double value = 0;
    // Fewer than eight bytes fill only the front of value, and the rest stay zero. Size 0 skips
    // the copy because data may then be null, as in the replay's last call.
    if (size > 0) std::memcpy(&value, data, size < sizeof value ? size : sizeof value);
    const std::uint8_t choice = size > sizeof value ? data[sizeof value] : 0;
    static constexpr std::string_view kPatterns[] = {"0", "0.0", "0.00"};
    // The remainder is of the whole byte, so the flag bits shift it too: 0x10 is 16, which gives
    // 1, "0.0" with a comma. The index is also the number of decimals.
    const int decimals = choice % 3;
    const char separator = (choice & 0x10) != 0 ? ',' : '.';
    if ((choice & 0x20) != 0) value = static_cast<float>(value);

    const std::string text = FormatFloat(kPatterns[decimals], value, separator);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a with \"%s\", '%c' -> ", value,
                  std::string(kPatterns[decimals]).c_str(), separator);
    const std::string detail = buffer + text;

    fuzz::Check(!text.empty(), "the text is not empty", detail);
    if (std::isnan(value)) {
        fuzz::Check(text == "NAN", "NaN is NAN", detail);
        return 0;
    }
    if (std::isinf(value)) {
        fuzz::Check(text == (value < 0 ? "-INF" : "INF"), "infinities are INF and -INF", detail);
        return 0;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool allowed =
            (c >= '0' && c <= '9') || c == separator || c == 'E' || (c == '-' && i == 0);
        fuzz::Check(allowed, "only digits, a leading minus, the separator and E", detail);
    }
    // The decimals are counted below as everything after the separator, which an exponent would
    // upset.
    if (std::fabs(value) >= 1e15) return 0;

    const std::size_t point = text.find(separator);
    const std::size_t shownDecimals = point == std::string::npos ? 0 : text.size() - point - 1;
    fuzz::Check(shownDecimals == static_cast<std::size_t>(decimals), "the pattern's decimals",
                detail);
    // With "0.0", -0.04 must give "0.0" and not "-0.0".
    if (text.front() == '-') {
        fuzz::Check(text.find_first_of("123456789") != std::string::npos,
                    "a value that rounds to zero has no minus", detail);
    }
    const double back = EntryToFloat(text);
    const double halfUnit = 0.5 * std::pow(10.0, -decimals);
    // With two decimals halfUnit is 0.005. The last term allows for the spacing of doubles: at
    // 1e14 they lie about 0.016 apart, and it adds 0.04.
    fuzz::Check(std::fabs(back - value) <= halfUnit * (1 + 1e-9) + std::fabs(value) * 4e-16,
                "reads back within half a unit of the last place", detail);
    return 0;
}
