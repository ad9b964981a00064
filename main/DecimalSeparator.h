#pragma once

#include <string_view>

namespace halvane {

// The one character the core formats numbers with, from the decimal separator the user's regional
// settings give as text (UTF-16, as both toolkits hold it). A separator that is not one printable
// ASCII character (several characters, a non-ASCII sign such as the Arabic one, a space) or that
// would read as part of a number (a digit or a sign) gives a full stop.
//   u"," -> ','   u"." -> '.'   u"\u066B" -> '.'   u"" -> '.'   u",," -> '.'   u"5" -> '.'
[[nodiscard]] char DecimalSeparatorFrom(std::u16string_view localeText);

}  // namespace halvane
