#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BmiForAge.h"
#include "CdcBmiForAge.h"

namespace halvane {
namespace {

// A percentile column and the standard normal quantile of its percentile, Phi^-1(p / 100), to
// 16 digits: the oracle knows nothing of the program's Phi.
struct Column {
    double BmiForAgeRow::*value;
    double percentile;
    double z;
};
const Column kColumns[] = {
    {&BmiForAgeRow::p3, 3, -1.880793608151251},
    {&BmiForAgeRow::p5, 5, -1.6448536269514722},
    {&BmiForAgeRow::p10, 10, -1.2815515655446004},
    {&BmiForAgeRow::p25, 25, -0.6744897501960817},
    {&BmiForAgeRow::p50, 50, 0},
    {&BmiForAgeRow::p75, 75, 0.6744897501960817},
    {&BmiForAgeRow::p85, 85, 1.0364333894937898},
    {&BmiForAgeRow::p90, 90, 1.2815515655446004},
    {&BmiForAgeRow::p95, 95, 1.6448536269514722},
    {&BmiForAgeRow::p97, 97, 1.880793608151251},
};

// The BMI at a z-score: M (1 + L S z)^(1/L).
double BmiAtZ(const BmiForAgeRow& row, double z) {
    return row.m * std::pow(1 + row.l * row.s * z, 1 / row.l);
}

// Every percentile column agrees with the row's own L, M and S (the file's README: to 7.1e-9
// relative), and the program reads each column back as its percentile.
TEST(CdcBmiForAge, LmsOracleOnEveryRow) {
    for (const BmiForAgeRow& row : CdcBmiForAgeRows()) {
        for (const Column& column : kColumns) {
            const double listed = row.*column.value;
            SCOPED_TRACE(::testing::Message() << (row.male ? "male " : "female ") << row.ageMonths
                                              << " months, P" << column.percentile);
            EXPECT_NEAR(BmiAtZ(row, column.z) / listed, 1, 1e-8);
            // The BMI is held as a float, 6e-8 off the column at most: 1e-3 of a percentile.
            EXPECT_NEAR(BmiForAgePercentile(row, static_cast<float>(listed)), column.percentile,
                        1e-3);
        }
        EXPECT_EQ(row.p50, row.m);
    }
}

// Males first, then females; each by age, 24, 24.5, 25.5, ..., 239.5, 240, 240.5, no gap.
TEST(CdcBmiForAge, AgesOfEachSex) {
    std::vector<double> ages = {24};
    for (double months = 24.5; months <= 240.5; months += 1) ages.push_back(months);
    ages.insert(ages.begin() + ages.size() - 1, 240);  // 239.5, 240, 240.5
    const auto rows = CdcBmiForAgeRows();
    ASSERT_EQ(rows.size(), 2 * ages.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].male, i < ages.size()) << "row " << i;
        EXPECT_EQ(rows[i].ageMonths, ages[i % ages.size()]) << "row " << i;
    }
}

// The table built in is the file, number for number: a column dropped, swapped or cut short by
// the build step shows here.
TEST(CdcBmiForAge, BuiltInTableIsTheFile) {
    std::ifstream file(HALVANE_CDC_CSV);
    ASSERT_TRUE(file) << HALVANE_CDC_CSV;
    std::string line;
    std::getline(file, line);  // the header
    const auto rows = CdcBmiForAgeRows();
    std::size_t index = 0;
    for (; std::getline(file, line); ++index) {
        ASSERT_LT(index, rows.size());
        const BmiForAgeRow& row = rows[index];
        // clang-format off
        const double built[] = {row.male ? 1.0 : 2.0, row.ageMonths, row.l, row.m, row.s,
                                row.p3, row.p5, row.p10, row.p25, row.p50, row.p75, row.p85,
                                row.p90, row.p95, row.p97};
        // clang-format on
        std::istringstream fields(line);
        std::string field;
        for (const double value : built) {
            ASSERT_TRUE(std::getline(fields, field, ',')) << "line " << index + 2;
            EXPECT_EQ(value, std::strtod(field.c_str(), nullptr)) << "line " << index + 2;
        }
    }
    EXPECT_EQ(index, rows.size());
}

}  // namespace
}  // namespace halvane
