// Any text an entry can hold reads without a crash, and a finite result survives the trip through
// the formatter the unit switch uses and back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "EntryToFloat.h"
#include "FormatFloat.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = EntryToFloat(text);
    fuzz::Check(!std::isnan(value), "an entry never reads as NaN", std::string(text));
    if (!std::isfinite(value)) return 0;

    const std::string shown = FormatFloat("0.00", value, '.');
    const double back = EntryToFloat(shown);
    const double magnitude = std::fabs(value);
    const std::string detail = std::string(text) + " -> " + shown;
    if (!std::isfinite(back)) {
        // Only the 15-digit general format of a value next to the largest double can overflow.
        fuzz::Check(magnitude > 1.797693134862315e308, "a shown value reads back finite", detail);
        return 0;
    }
    // Fixed form: half a hundredth, plus the 18-digit step and the reading, both relative.
    // General form beyond 18 digits: 15 significant digits.
    const double tolerance =
        magnitude < 1e18 ? 0.005 * (1 + 1e-12) + magnitude * 4e-16 : magnitude * 6e-15;
    fuzz::Check(std::fabs(back - value) <= tolerance, "a shown value reads back close", detail);
    return 0;
}
