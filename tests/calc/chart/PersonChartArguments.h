#pragma once

#include <charconv>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Recalculation.h"

namespace halvane::testing {

// Text that an entry reads back as `value`: the shortest that round-trips, and for an infinity a
// number beyond a double. A NaN has no text.
//   70 -> "70"   175.6f -> "175.6"   3.4028235e38f -> "3.4028235e+38"   inf -> "1e999"
inline std::string EntryTextOf(float value) {
    if (std::isinf(value)) return value > 0 ? "1e999" : "-1e999";
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The chart's arguments as the recalculation makes them from kg/cm entries holding this person.
// `metric` false changes only the units the chart labels in; the measures stay kg and cm.
// No entry reads as NaN, yet the chart must cope with one: a NaN measure is set after reading.
inline ChartArguments PersonChartArguments(float weightKg, float heightCm, bool metric = true) {
    ChartArguments arguments = ChartArgumentsFor(
        {EntryTextOf(weightKg), EntryTextOf(heightCm), "0", /*bMetric=*/true, /*bMale=*/true}, {});
    if (std::isnan(weightKg)) arguments.weightKg = weightKg;
    if (std::isnan(heightCm)) {
        arguments.heightCm = heightCm;
        arguments.fromCm = heightCm;
        arguments.toCm = heightCm;
    }
    // A text the reader takes otherwise would test another person than the row names.
    if (!std::isnan(weightKg)) EXPECT_EQ(arguments.weightKg, weightKg) << "read back as weight";
    if (!std::isnan(heightCm)) EXPECT_EQ(arguments.heightCm, heightCm) << "read back as height";
    arguments.metric = metric;
    return arguments;
}

}  // namespace halvane::testing
