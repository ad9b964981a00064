#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace halvane::testing {

// The languages po/LINGUAS lists, one a line; a line starting with # is a comment. The tests
// check against this list rather than the catalogues the build made, so a catalogue left out of
// the build fails them.
inline std::vector<std::string> ListedLanguages() {
    std::ifstream file(HALVANE_LINGUAS);
    std::vector<std::string> languages;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.front() != '#') languages.push_back(line);
    }
    return languages;
}

}  // namespace halvane::testing
