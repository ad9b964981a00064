#pragma once

#include <string_view>

#include "Translation.h"

namespace halvane::testing {

// The language a test speaks for one scope. English comes back when the scope ends, whatever
// failed, so that the tests after it see English.
class SpokenLanguage {
public:
    explicit SpokenLanguage(std::string_view language) { (void)UseLanguage(language); }
    ~SpokenLanguage() { (void)UseLanguage(""); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};

}  // namespace halvane::testing
