#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartTooltipCases.h"
#include "FixedWidthMeasure.h"
#include "FormBehaviour.h"
#include "FormDesign.h"
#include "MemoryStore.h"
#include "TooltipAfterTypingCases.h"

// The chart's tooltip as a window asks the form for it: one call with the pointer over the chart
// the form laid out, the words in lines as the window's tooltip takes them.
namespace halvane {
namespace {

// A window that shows nothing: the form's state is all a tooltip needs.
class QuietView final : public FormView {
public:
    void ShowFirstRunMessage(const std::string&, const std::string&) override {}
    void OpenUrl(const std::string&) override {}
};

CaptionSize FixedCaptionMeasure(const ControlDesign&, std::string_view caption) {
    return {6 * static_cast<int>(caption.size()), 13};
}

class ChartTooltipAtTest : public ::testing::Test {
protected:
    void Open(std::u16string symbol = u".", int dpi = 96, TooltipLineWidth lineWidth = {}) {
        form.emplace(view, registry.Factory());
        form->Open(
            {dpi, DecimalSymbolFrom(symbol), FixedCaptionMeasure, &measure, std::move(lineWidth)});
        const DesignRect size = form->FittedSizes().design;
        (void)form->ClientResized(size.width, size.height);
        (void)form->FormCreate();
    }
    [[nodiscard]] PlotGeometry Plot() const { return PlotGeometryOf(form->Scene()); }

    testing::FixedWidthMeasure measure;
    testing::MemoryRegistry registry;
    QuietView view;
    std::optional<FormBehaviour> form;
};

// One line for a tooltip that wraps itself.
TEST_F(ChartTooltipAtTest, TheWordsUnderThePointer) {
    Open();
    for (const testing::ChartTooltipCase& row : testing::kChartTooltipCases) {
        const PointF at = testing::ChartTooltipPoint(row, Plot());
        EXPECT_EQ(form->ChartTooltipAt(at), row.expected) << row.name;
    }
}

TEST_F(ChartTooltipAtTest, TheWholeChartBeforeThePointerHasMoved) {
    Open();
    EXPECT_EQ(form->ChartTooltipAt(std::nullopt), testing::kWholeChartInWords);
}

// In the separator the results are written with, as the chart in words beside them.
TEST_F(ChartTooltipAtTest, AColumnInTheUsersDecimalSymbol) {
    Open(u",");
    const PointF at = testing::ChartTooltipPoint(testing::kChartTooltipCases[1], Plot());
    EXPECT_EQ(form->ChartTooltipAt(at),
              "At 175,0 cm: underweight below 56,7 kg, normal 56,7 to 76,6 kg, overweight 76,6 to "
              "91,9 kg, obese from 91,9 kg.");
}

// Broken for a tooltip that does not wrap: no line wider than the design's width at the dpi, the
// words the same. 7 pixels a character: 45 fit in 320 pixels at 96 dpi, 68 in 480 at 144.
TEST_F(ChartTooltipAtTest, InLinesNoWiderThanTheDesignsWidthAtTheDpi) {
    const auto width = [](std::string_view line) { return 7.0 * static_cast<double>(line.size()); };
    for (const int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        Open(u".", dpi, width);
        const std::string lines = form->ChartTooltipAt(std::nullopt);
        std::string words = lines;
        for (char& c : words) c = c == '\n' ? ' ' : c;
        EXPECT_EQ(words, testing::kWholeChartInWords);
        std::istringstream each(lines);
        std::vector<std::string> broken;
        for (std::string line; std::getline(each, line);) broken.push_back(line);
        ASSERT_GT(broken.size(), 1u);
        for (std::size_t i = 0; i < broken.size(); ++i) {
            EXPECT_LE(width(broken[i]), dpi == 96 ? 320 : 480) << broken[i];
            // Broken where the next word would not fit, not sooner: no word is longer than 12.
            if (i + 1 < broken.size()) {
                EXPECT_GT(width(broken[i]), (dpi == 96 ? 320 : 480) - 7 * 13) << broken[i];
            }
        }
    }
}

// The chart changes under the resting pointer: the changes carry the words there where they are
// others now, and nothing where they are the same; no pointer, no words.
TEST_F(ChartTooltipAtTest, NewWordsWhenTheChartChangesUnderThePointer) {
    for (const testing::TooltipAfterTypingCase& row : testing::kTooltipAfterTypingCases) {
        SCOPED_TRACE(row.name);
        Open();
        const PointF at = testing::ChartTooltipPoint({row.name, row.place, row.column, ""}, Plot());
        const std::string before = form->ChartTooltipAt(at);
        const FormChanges changes = form->Handle({row.entry, ControlEvent::TextChanged, row.typed});
        if (before == row.expected) {
            EXPECT_FALSE(changes.chartTooltip.has_value());
        } else {
            EXPECT_EQ(changes.chartTooltip.value_or("(none)"), row.expected);
        }
        EXPECT_EQ(form->ChartTooltipAt(at), row.expected) << "the pointer has not moved";
    }
    Open();
    EXPECT_FALSE(form->Handle({ControlId::editWeight, ControlEvent::TextChanged, "78"})
                     .chartTooltip.has_value())
        << "no tooltip was shown";
}

}  // namespace
}  // namespace halvane
