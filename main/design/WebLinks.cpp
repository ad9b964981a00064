#include "WebLinks.h"

#include "Translation.h"

namespace halvane {

std::string FirstRunPageUrl() { return "http://" + std::string(kWebHost) + "/bmilinkfirst.html"; }

std::string MainPageUrl() { return "http://" + std::string(kWebHost) + "/bmilinkmain.html"; }

std::string LinkTooltip() {
    // TRANSLATORS: the link's tooltip; %1 is the maker's web host.
    return FillIn(Translate(Translatable("Click here to visit %1")), {kWebHost});
}

}  // namespace halvane
