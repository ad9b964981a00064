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

// The chart's tooltip as a window asks the form for it: one call with the pointer and the chart
// as laid out, the words in lines as the window's tooltip takes them.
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
    void Open(std::u16string symbol = u".", int dpi = 96) {
        form.emplace(view, registry.Factory());
        form->Open({dpi, DecimalSymbolFrom(symbol), FixedCaptionMeasure});
        (void)form->ClientResized(405, 495);
        (void)form->FormCreate();
    }
    [[nodiscard]] ChartScene Laid(int dpi = 96) const {
        return BuildChartScene(form->Chart(), 390, 233, testing::FixedWidthMeasure{}, dpi);
    }

    testing::MemoryRegistry registry;
    QuietView view;
    std::optional<FormBehaviour> form;
};

// One line for a tooltip that wraps itself.
TEST_F(ChartTooltipAtTest, TheWordsUnderThePointer) {
    Open();
    const ChartScene scene = Laid();
    for (const testing::ChartTooltipCase& row : testing::kChartTooltipCases) {
        const PointF at = testing::ChartTooltipPoint(row, PlotGeometryOf(scene));
        EXPECT_EQ(form->ChartTooltipAt(scene, at, {}), row.expected) << row.name;
    }
}

TEST_F(ChartTooltipAtTest, TheWholeChartBeforeThePointerHasMoved) {
    Open();
    EXPECT_EQ(form->ChartTooltipAt(Laid(), std::nullopt, {}), testing::kWholeChartInWords);
}

// In the separator the results are written with, as the chart in words beside them.
TEST_F(ChartTooltipAtTest, AColumnInTheUsersDecimalSymbol) {
    Open(u",");
    const ChartScene scene = Laid();
    const PointF at =
        testing::ChartTooltipPoint(testing::kChartTooltipCases[1], PlotGeometryOf(scene));
    EXPECT_EQ(form->ChartTooltipAt(scene, at, {}),
              "At 175,0 cm: underweight below 56,7 kg, normal 56,7 to 76,6 kg, overweight 76,6 to "
              "91,9 kg, obese from 91,9 kg.");
}

// Broken for a tooltip that does not wrap: no line wider than the design's width at the dpi, the
// words the same. 7 pixels a character: 45 fit in 320 pixels at 96 dpi, 68 in 480 at 144.
TEST_F(ChartTooltipAtTest, InLinesNoWiderThanTheDesignsWidthAtTheDpi) {
    const auto width = [](std::string_view line) { return 7.0 * static_cast<double>(line.size()); };
    for (const int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        Open(u".", dpi);
        const ChartScene scene = Laid(dpi);
        const std::string lines = form->ChartTooltipAt(scene, std::nullopt, width);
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

}  // namespace
}  // namespace halvane
