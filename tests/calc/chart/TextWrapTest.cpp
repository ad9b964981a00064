#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "TextWrap.h"

namespace halvane {
namespace {

double SixPixelsALetter(std::string_view text) { return 6 * static_cast<double>(text.size()); }

TEST(TextWrap, BreaksAtTheLastSpaceThatFits) {
    struct Row {
        const char* text;
        double width;
        const char* wrapped;
    };
    // clang-format off
    const Row rows[] = {
        {"At 175.0 cm: normal.", 60, "At 175.0\ncm:\nnormal."},
        {"normal 56.7", 66, "normal 56.7"},            // exactly the width: fits
        {"normal 56.7", 65, "normal\n56.7"},           // a pixel short
        {"underweight", 30, "underweight"},            // one word wider than the width: whole
        {"a underweight b", 30, "a\nunderweight\nb"},  // the long word alone, between its neighbours
        {"", 30, ""},
        {"one two", 0, "one\ntwo"},
        // Two spaces: the line ends at the second; the first stays at the end of its line.
        {"ab  cd", 18, "ab \ncd"},
        {"ab\ncd ef", 30, "ab\ncd ef"},                // a line the text breaks itself starts afresh
        {"At 155.0 cm: underweight below 44.4 kg, normal 44.4 to 60.1 kg.", 320,
         "At 155.0 cm: underweight below 44.4 kg, normal 44.4\nto 60.1 kg."},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(WrapText(row.text, row.width, SixPixelsALetter), row.wrapped);
    }
}

// Whatever the width, the text reads the same with its breaks turned back into spaces, and no line
// that holds a space is wider than the width.
TEST(TextWrap, KeepsEveryWordAndEachLineWithinTheWidth) {
    const std::string text =
        "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to "
        "91.9 kg, obese from 91.9 kg; you: 70.0 kg, normal.";
    for (double width = 0; width <= 800; width += 7) {
        SCOPED_TRACE(width);
        std::string wrapped = WrapText(text, width, SixPixelsALetter);
        std::size_t start = 0;
        while (start <= wrapped.size()) {
            std::size_t end = wrapped.find('\n', start);
            if (end == std::string::npos) end = wrapped.size();
            const std::string_view line = std::string_view(wrapped).substr(start, end - start);
            if (line.find(' ') != std::string_view::npos) EXPECT_LE(SixPixelsALetter(line), width);
            start = end + 1;
        }
        for (char& c : wrapped) {
            if (c == '\n') c = ' ';
        }
        EXPECT_EQ(wrapped, text);
    }
}

}  // namespace
}  // namespace halvane
