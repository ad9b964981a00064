/*
 * Pins down when a text cache calls the measuring function it is handed and when it answers from
 * what it holds. Each lookup goes through a lambda that ends in one CountingMeasure, whose list
 * grows on a miss and stays as it is on a hit. The first test covers hits, roles and clearing, the
 * second the limit on entries.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ChartTextCache.h"

namespace halvane {
namespace {

// A window's measuring function that notes every text it is asked to measure.
struct CountingMeasure {
    std::vector<std::string> measured;
    double operator()(std::string_view text, FontRole role) {
        measured.emplace_back(text);
        // The 100 keeps the roles apart: "165.0" is 5 wide as an axis label and 105 as a legend,
        // so an answer from the wrong role shows.
        return static_cast<double>(text.size()) + (role == FontRole::Legend ? 100 : 0);
    }
};

TEST(ChartTextCache, MeasuresEachTextOncePerRole) {
    ChartTextCache<double> cache;
    CountingMeasure measure;
    // Captured by reference, so that every lookup shares one cache and one list.
    const auto get = [&](std::string_view text, FontRole role) {
        return cache.Get(text, role, [&](std::string_view t, FontRole r) { return measure(t, r); });
    };
    EXPECT_EQ(get("165.0", FontRole::AxisLabel), 5);
    EXPECT_EQ(get("165.0", FontRole::AxisLabel), 5) << "a hit";
    EXPECT_EQ(get("165.0", FontRole::Legend), 105) << "another role is another font";
    EXPECT_EQ(get("", FontRole::AxisLabel), 0);
    // Four lookups, three measurements: the second was a hit, and the empty text is measured like
    // any other.
    EXPECT_EQ(measure.measured, (std::vector<std::string>{"165.0", "165.0", ""}));
    cache.Clear();
    EXPECT_EQ(get("165.0", FontRole::AxisLabel), 5);
    EXPECT_EQ(measure.measured.size(), 4u) << "measured again after the fonts changed";
}

// Past the limit, the role's texts are forgotten and the cache starts again; other roles keep
// theirs.
TEST(ChartTextCache, StartsAgainPastItsLimit) {
    using Cache = ChartTextCache<double>;
    Cache cache;
    CountingMeasure measure;
    const auto get = [&](const std::string& text, FontRole role) {
        return cache.Get(text, role, [&](std::string_view t, FontRole r) { return measure(t, r); });
    };
    (void)get("BMI Chart", FontRole::Title);
    // The texts "0", "1" and so on all differ, so the role ends exactly at its limit.
    for (std::size_t i = 0; i < Cache::kMaxEntries; ++i)
        (void)get(std::to_string(i), FontRole::AxisLabel);
    EXPECT_EQ(cache.Size(FontRole::AxisLabel), Cache::kMaxEntries);
    (void)get("0", FontRole::AxisLabel);
    EXPECT_EQ(cache.Size(FontRole::AxisLabel), Cache::kMaxEntries) << "a hit at the limit";
    (void)get("a new label", FontRole::AxisLabel);
    EXPECT_EQ(cache.Size(FontRole::AxisLabel), 1u) << "the 513th text starts again";
    EXPECT_EQ(cache.Size(FontRole::Title), 1u);
    // Counted here because the list already holds the title and every label so far.
    const std::size_t before = measure.measured.size();
    EXPECT_EQ(get("0", FontRole::AxisLabel), 1);
    EXPECT_EQ(measure.measured.size(), before + 1) << "forgotten, so measured again";
}

}  // namespace
}  // namespace halvane
