#pragma once

#include <string_view>

#include "ChartScene.h"

namespace halvane::testing {

// A font of fixed-width characters, so that a test knows every label's width: 6 pixels a
// character and 12 high unless told otherwise.
class FixedWidthMeasure : public TextMeasure {
public:
    explicit FixedWidthMeasure(double perCharacter = 6, double height = 12)
        : perCharacter(perCharacter), height(height) {}
    [[nodiscard]] double TextWidth(std::string_view text, FontRole) const override {
        return perCharacter * static_cast<double>(text.size());
    }
    [[nodiscard]] double TextHeight(FontRole) const override { return height; }

private:
    double perCharacter;
    double height;
};

}  // namespace halvane::testing
