#pragma once

#include <span>
#include <string_view>

namespace halvane {

// A language's catalogue as msgfmt compiled it, built into the program so that no installed file
// is needed to find it.
struct CompiledCatalogue {
    std::string_view language;  // "de", "pt_BR"
    std::span<const unsigned char> mo;
};

// Written by the build from po/*.po, in the order of po/LINGUAS.
[[nodiscard]] std::span<const CompiledCatalogue> CompiledCatalogues();

}  // namespace halvane
