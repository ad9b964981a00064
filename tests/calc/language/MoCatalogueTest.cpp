#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MoCatalogue.h"

namespace halvane {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A catalogue laid out as msgfmt lays one out: header, the two tables, then the strings, each
// ending in a NUL. The pairs must be given sorted, as msgfmt sorts them.
std::vector<unsigned char> MoBytes(const Pairs& pairs, bool bigEndian = false) {
    std::vector<unsigned char> bytes;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            bytes.push_back(static_cast<unsigned char>(value >> shift));
        }
    };
    const auto count = static_cast<std::uint32_t>(pairs.size());
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * count;
    std::uint32_t strings = translations + 8 * count;
    word(0x950412DE);
    word(0);
    word(count);
    word(originals);
    word(translations);
    word(0);
    word(strings);
    std::string text;
    for (const bool original : {true, false}) {
        for (const auto& [from, to] : pairs) {
            const std::string& s = original ? from : to;
            word(static_cast<std::uint32_t>(s.size()));
            word(strings + static_cast<std::uint32_t>(text.size()));
            text += s;
            text += '\0';
        }
    }
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

const Pairs kGerman = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Sex:", "Geschlecht:"},
    {"You are: Normal", "Sie sind: Normalgewicht"},
    {"kg", "kg"},
    {"menu\x04Open",
     "\xC3\x96"
     "ffnen"},
};

TEST(MoCatalogue, FindsEachTextAndNothingElse) {
    struct Case {
        const char* original;
        const char* expected;  // nullptr: not in the catalogue
    };
    const Case cases[] = {
        {"Sex:", "Geschlecht:"}, {"You are: Normal", "Sie sind: Normalgewicht"}, {"kg", "kg"},
        {"Sex", nullptr},    // a prefix of a text is another text
        {"Sex: ", nullptr},  // so is a longer one
        {"sex:", nullptr},   // case counts
        {"zzz", nullptr},    // past the last
        {"A", nullptr},      // before the first
        {"Open", nullptr},   // only under its context
    };
    for (const bool bigEndian : {false, true}) {
        const std::vector<unsigned char> bytes = MoBytes(kGerman, bigEndian);
        const MoCatalogue catalogue(bytes);
        ASSERT_TRUE(catalogue.Valid());
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.original) + (bigEndian ? ", big-endian" : ""));
            const auto found = catalogue.Find(c.original);
            if (c.expected == nullptr) {
                EXPECT_FALSE(found.has_value());
            } else {
                EXPECT_EQ(found.value_or("<none>"), c.expected);
            }
        }
        EXPECT_EQ(catalogue.Find("menu", "Open").value_or("<none>"),
                  "\xC3\x96"
                  "ffnen");
    }
}

TEST(MoCatalogue, DamagedBytesFindNothingAndReadNothingOutside) {
    const std::vector<unsigned char> whole = MoBytes(kGerman);
    // Every length a catalogue could be cut to: no read past the end (the sanitizer build checks)
    // and no text that is not whole.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        const std::vector<unsigned char> cut(whole.begin(), whole.begin() + length);
        const MoCatalogue catalogue(cut);
        const auto found = catalogue.Find("You are: Normal");
        if (found) EXPECT_EQ(*found, "Sie sind: Normalgewicht");
    }

    std::vector<unsigned char> wrongMagic = whole;
    wrongMagic[0] ^= 0xFF;
    EXPECT_FALSE(MoCatalogue(wrongMagic).Valid());
    EXPECT_FALSE(MoCatalogue(wrongMagic).Find("Sex:").has_value());

    // A table said to hold far more entries than the bytes have room for.
    std::vector<unsigned char> hugeCount = whole;
    hugeCount[11] = 0x7F;
    EXPECT_FALSE(MoCatalogue(hugeCount).Valid());

    // One string said to lie past the end: that text is missing, the others are still found.
    std::vector<unsigned char> strayOffset = whole;
    const std::size_t sexTranslationOffset = 28 + 8 * kGerman.size() + 8 * 1 + 4;
    strayOffset[sexTranslationOffset + 3] = 0x7F;
    const MoCatalogue stray(strayOffset);
    EXPECT_FALSE(stray.Find("Sex:").has_value());
    EXPECT_EQ(stray.Find("kg").value_or("<none>"), "kg");

    EXPECT_FALSE(MoCatalogue().Find("Sex:").has_value());
}

}  // namespace
}  // namespace halvane
