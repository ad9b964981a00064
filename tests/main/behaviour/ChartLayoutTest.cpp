#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "ChartLayout.h"
#include "ChartPixelCases.h"
#include "FixedWidthMeasure.h"
#include "FormBehaviour.h"
#include "FormDesign.h"
#include "MemoryStore.h"
#include "Recalculation.h"
#include "SceneChange.h"

// The chart as the form lays it out for its window: the scene it gives to paint, and the
// rectangles it gives to repaint after each thing the user or the window did.
namespace halvane {
namespace {

class QuietView final : public FormView {
public:
    void ShowFirstRunMessage(const std::string&, const std::string&) override {}
    void OpenUrl(const std::string&) override {}
};

CaptionSize FixedCaptionMeasure(const ControlDesign&, std::string_view caption) {
    return {6 * static_cast<int>(caption.size()), 13};
}

bool Covers(const PixelRect& outer, const RectF& inner) {
    return outer.left <= inner.x && outer.top <= inner.y && outer.right >= inner.x + inner.width &&
           outer.bottom >= inner.y + inner.height;
}

PixelRect WholeOf(const ChartScene& scene) {
    return {0, 0, static_cast<int>(scene.width), static_cast<int>(scene.height)};
}

enum class Repainted {
    Nothing,
    Markers,      // the marker's old and new place, apart
    PlotAndAxes,  // one rectangle over the plot and its axes, not the whole chart
    Whole,        // the whole chart at its size now
};

// Room for the chart at 96 dpi and at 144.
constexpr int kOpenWidth = 640;
constexpr int kOpenHeight = 800;

struct LayoutCase {
    const char* name;
    std::function<FormChanges(FormBehaviour&)> act;
    Repainted expected;
};

class ChartLayoutTest : public ::testing::Test {
protected:
    void Open() {
        form.emplace(view, registry.Factory());
        form->Open({96, DecimalSymbolFrom(u"."), FixedCaptionMeasure, &measure, {}});
        (void)form->ClientResized(kOpenWidth, kOpenHeight);
        (void)form->FormCreate();
    }

    testing::MemoryRegistry registry;
    QuietView view;
    testing::FixedWidthMeasure measure;
    std::optional<FormBehaviour> form;
};

FormChanges Typed(FormBehaviour& form, const char* weight) {
    return form.Handle({ControlId::editWeight, ControlEvent::TextChanged, weight});
}

TEST_F(ChartLayoutTest, RepaintsWhatChanged) {
    // Kept for the whole test: the form holds the measure it was handed.
    static const testing::FixedWidthMeasure wider(7, 14);
    const LayoutCase cases[] = {
        {"70 to 79 kg moves only the marker", [](FormBehaviour& f) { return Typed(f, "79"); },
         Repainted::Markers},
        {"70 to 7 kg changes the left axis' scale", [](FormBehaviour& f) { return Typed(f, "7"); },
         Repainted::PlotAndAxes},
        {"70.0 kg is refilled the same", [](FormBehaviour& f) { return Typed(f, "70.0"); },
         Repainted::Nothing},
        {"kg/cm chosen again changes nothing",
         [](FormBehaviour& f) {
             return f.Handle({ControlId::radioKgCm, ControlEvent::Clicked, {}});
         },
         Repainted::Nothing},
        {"a larger window",
         [](FormBehaviour& f) { return f.ClientResized(kOpenWidth + 200, kOpenHeight + 150); },
         Repainted::Whole},
        {"the same size again",
         [](FormBehaviour& f) { return f.ClientResized(kOpenWidth, kOpenHeight); },
         Repainted::Nothing},
        {"another font, the same dpi",
         [](FormBehaviour& f) { return f.FontsChanged(FixedCaptionMeasure, &wider); },
         Repainted::Whole},
        {"144 dpi", [](FormBehaviour& f) { return f.DpiChanged(144); }, Repainted::Whole},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        const ChartScene before = form->Scene();
        ASSERT_GT(before.height, 100) << "the chart at the design's size";
        const FormChanges changes = c.act(*form);
        const ChartScene& after = form->Scene();
        const std::vector<PixelRect>& parts = changes.chartParts;
        switch (c.expected) {
            case Repainted::Nothing:
                EXPECT_TRUE(parts.empty());
                break;
            case Repainted::Markers: {
                ASSERT_EQ(parts.size(), 2u);
                const RectF old = std::get<FilledEllipse>(before.items[before.marker]).bounds;
                const RectF now = std::get<FilledEllipse>(after.items[after.marker]).bounds;
                EXPECT_TRUE(Covers(parts[0], old) || Covers(parts[1], old));
                EXPECT_TRUE(Covers(parts[0], now) || Covers(parts[1], now));
                for (const PixelRect& part : parts) {
                    EXPECT_LE((part.right - part.left) * (part.bottom - part.top),
                              4 * old.width * old.height)
                        << "a marker's pixels, not more";
                }
                break;
            }
            case Repainted::PlotAndAxes:
                ASSERT_EQ(parts.size(), 1u);
                EXPECT_TRUE(Covers(parts[0], after.plot));
                EXPECT_LE(parts[0].left, after.plot.x - after.sizes.tickLength) << "the left axis";
                EXPECT_NE(parts[0], WholeOf(after));
                break;
            case Repainted::Whole:
                EXPECT_EQ(parts, std::vector<PixelRect>{WholeOf(after)});
                break;
        }
        const DesignRect& place = form->State()[ControlId::chartBMI].place.inParent;
        EXPECT_EQ(after.width, place.width) << "laid out at the chart's place";
        EXPECT_EQ(after.height, place.height);
    }
}

// The scene is laid out with the measure handed last: a font change with wider texts moves the
// legend left, the same scene a fresh form lays out with that measure.
TEST_F(ChartLayoutTest, LaidOutWithTheMeasureHandedLast) {
    static const testing::FixedWidthMeasure wider(9, 14);
    Open();
    const double legendBefore = form->Scene().legend.x;
    (void)form->FontsChanged(FixedCaptionMeasure, &wider);
    EXPECT_LT(form->Scene().legend.x, legendBefore);
    const DesignRect& place = form->State()[ControlId::chartBMI].place.inParent;
    EXPECT_EQ(form->Scene().items,
              BuildChartScene(form->Chart(), place.width, place.height, wider).items);
}

// No measure, no chart: a window that hands none gets no rectangles and an empty scene.
TEST_F(ChartLayoutTest, NothingWithoutAMeasure) {
    form.emplace(view, registry.Factory());
    form->Open({96, DecimalSymbolFrom(u"."), FixedCaptionMeasure, nullptr, {}});
    EXPECT_TRUE(form->ClientResized(kOpenWidth, kOpenHeight).chartParts.empty());
    const FormChanges created = form->FormCreate();
    EXPECT_TRUE(created.chart);
    EXPECT_TRUE(created.chartParts.empty());
    EXPECT_TRUE(form->Scene().items.empty());
}

// The table's font extents as a measure: numbers from the digits' and the point's widths, the
// words as listed. A text it does not list is noted, for the test to name.
class RecordedMeasure final : public TextMeasure {
public:
    explicit RecordedMeasure(const testing::ChartFontExtents& font) : font(font) {}
    [[nodiscard]] double TextWidth(std::string_view text, FontRole) const override {
        for (const testing::MeasuredChartText& word : font.words) {
            if (text == word.text) return word.width;
        }
        double width = 0;
        for (char c : text) {
            if (c >= '0' && c <= '9') {
                width += font.digit;
            } else if (c == '.') {
                width += font.point;
            } else {
                unlisted = std::string(text);
                return 0;
            }
        }
        return width;
    }
    [[nodiscard]] double TextHeight(FontRole) const override { return font.lineHeight; }
    mutable std::string unlisted;

private:
    const testing::ChartFontExtents& font;
};

// Each row of the shared table, laid out by the form's chart layout from the fonts' extents: the
// plot's frame and the marker's pixels (EllipsePixels, which both windows fill) are the ones the
// windows paint.
TEST(ChartLayout, SharedChartPixelCases) {
    for (const testing::ChartPixelCase& row : testing::kChartPixelCases) {
        SCOPED_TRACE(row.name);
        const RecordedMeasure measure(row.font);
        ChartLayout layout;
        layout.MeasureWith(&measure);
        BmiChart chart;
        FillChart(
            chart,
            ChartArgumentsFor(
                {testing::kChartPixelWeight, testing::kChartPixelHeight, "0", true, true}, {}),
            '.');
        (void)layout.LayOut(chart, true, Scaled(390, row.dpi), Scaled(233, row.dpi), row.dpi);
        EXPECT_EQ(measure.unlisted, "") << "a text the table does not measure";
        const ChartScene& scene = layout.Scene();
        EXPECT_EQ(PixelsOf(scene.plot), row.plot);
        ASSERT_LT(scene.marker, scene.items.size());
        const auto rows = EllipsePixels(std::get<FilledEllipse>(scene.items[scene.marker]));
        ASSERT_FALSE(rows.empty());
        PixelRect painted{rows.front().left, rows.front().y, rows.front().right, rows.back().y + 1};
        for (const EllipseRow& line : rows) {
            painted.left = std::min(painted.left, line.left);
            painted.right = std::max(painted.right, line.right);
        }
        EXPECT_EQ(painted, row.marker);
    }
}

}  // namespace
}  // namespace halvane
