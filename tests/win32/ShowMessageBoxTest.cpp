#include <string>

#include <gtest/gtest.h>

#include "FirstRunMessage.h"
#include "FormDesign.h"
#include "ShowMessageBox.h"

namespace halvane {
namespace {

TEST(ShowMessageBoxTest, PlainAsciiTakesTheAnsiBoxAnythingElseTheUnicodeOne) {
    struct Case {
        const char* name;
        std::string text;
        std::string caption;
        MessageBoxPath path;
    };
    const Case cases[] = {
        // The boxes the program shows in English reach the system exactly as ever.
        {"the first-run message", FirstRunMessage(), std::string(kFirstRunCaption),
         MessageBoxPath::Ansi},
        {"an exception's message", "cannot create the main window", std::string(kApplicationTitle),
         MessageBoxPath::Ansi},
        {"nothing at all", "", "", MessageBoxPath::Ansi},
        {"DEL, the last ASCII character", "\x7F", "\x7F", MessageBoxPath::Ansi},
        {"Polish text", "Zażółć gęślą jaźń", "Halvane", MessageBoxPath::Wide},
        {"a Polish caption alone", "Welcome", "Kalkulator BMI ż", MessageBoxPath::Wide},
        {"German text", "Größe", "Halvane", MessageBoxPath::Wide},
        {"a character beyond the BMP", "BMI \xF0\x9F\x98\x80", "Halvane", MessageBoxPath::Wide},
        // Not UTF-8 at all, but no ANSI code page is sure to show it either.
        {"a lone byte above ASCII", "\x80", "Halvane", MessageBoxPath::Wide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageBoxPathFor(c.text, c.caption), c.path);
    }
}

}  // namespace
}  // namespace halvane
