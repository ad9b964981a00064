/*
 * Builds the first-run text that FormBehaviour::FormCreate hands to the view.
 */
#include "FirstRunMessage.h"

#include "WebLinks.h"

namespace halvane {

// The host is filled in after translation, so the text looked up stays the same whatever kWebHost
// holds, and a translation may put %1 wherever its grammar needs it.
std::string FirstRunMessage() {
    // TRANSLATORS: %1 is the maker's web host. "Free Halvane" is the program's name.
    return FillIn(Translate(Translatable("This is the first time you are running Free Halvane.\n"
                                         "You will be taken %1 where you can check if you have\n"
                                         "the latest version and you can download other free "
                                         "software.\n"
                                         "This will happen only once\n"
                                         "\n"
                                         "Please connect to Internet and click OK to continue.")),
                  {kWebHost});
}

}  // namespace halvane
