#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Recalculation.h"

namespace halvane::fuzz {

// How the targets that drive the recalculation read an input. The first byte holds the flags: the
// unit system, the sex, and whether the locale's decimal symbol follows as one (flag 4) or two
// (flags 4 and 8) UTF-16 units, low byte first; without flag 4 the symbol is a full stop. The rest
// is the three entry texts separated by line feeds. One reader, so a seed means the same to each.
inline CalculatorInput SplitEntries(const std::uint8_t* data, std::size_t size,
                                    std::u16string& localeSymbol) {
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

}  // namespace halvane::fuzz
