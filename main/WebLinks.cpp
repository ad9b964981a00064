/*
 * Builds the web addresses and the texts shown with them from one host constant, so the site named
 * to the user and the page opened cannot drift apart.
 */
#include "WebLinks.h"

namespace halvane {

std::string FirstRunMessage() {
    // The copy into std::string is what lets + join the host to the literals.
    const std::string host(kWebHost);
    return "This is the first time you are running Free Halvane.\n"
           "You will be taken " +
           host +
           " where you can check if you have\n"
           "the latest version and you can download other free software.\n"
           "This will happen only once\n"
           "\n"
           "Please connect to Internet and click OK to continue.";
}

std::string FirstRunPageUrl() { return "http://" + std::string(kWebHost) + "/bmilinkfirst.html"; }

std::string MainPageUrl() { return "http://" + std::string(kWebHost) + "/bmilinkmain.html"; }

std::string LinkHint() { return "Click here to visit " + std::string(kWebHost); }

}  // namespace halvane
