#include "TextWrap.h"

namespace halvane {

std::string WrapText(std::string_view text, double width,
                     const std::function<double(std::string_view)>& measure) {
    std::string wrapped(text);
    const std::string_view all(wrapped);
    std::size_t lineStart = 0;
    // The space in the current line where it may end: none until a word has been placed.
    std::size_t lastSpace = std::string::npos;
    std::size_t wordStart = 0;
    for (;;) {
        std::size_t wordEnd = all.find_first_of(" \n", wordStart);
        if (wordEnd == std::string::npos) wordEnd = all.size();
        if (lastSpace != std::string::npos &&
            measure(all.substr(lineStart, wordEnd - lineStart)) > width) {
            wrapped[lastSpace] = '\n';
            lineStart = lastSpace + 1;
        }
        if (wordEnd == all.size()) break;
        if (wrapped[wordEnd] == '\n') {
            // A break the text already has starts a line of its own.
            lineStart = wordEnd + 1;
            lastSpace = std::string::npos;
        } else {
            lastSpace = wordEnd;
        }
        wordStart = wordEnd + 1;
    }
    return wrapped;
}

}  // namespace halvane
