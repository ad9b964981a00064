#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "BmiChart.h"
#include "ChartDescription.h"
#include "ChartScene.h"
#include "FormatFloat.h"
#include "SceneChange.h"
#include "Translation.h"

// The chart's share of one keystroke: FillChart refills the series, then the window builds the
// scene for its size and finds what changed. Baselines in the same run: the fill alone, and the 41
// axis labels it formats. The scene and the chart in words also run in German (the last argument
// 1), where every title and sentence is looked up in the catalogue, against English (0).
namespace {

using halvane::BmiChart;
using halvane::FontRole;

// Metrics like the window font's, without a toolkit: 6 px per character, 13 px high.
class FixedWidthMeasure : public halvane::TextMeasure {
public:
    [[nodiscard]] double TextWidth(std::string_view text, FontRole) const override {
        return 6.0 * static_cast<double>(text.size());
    }
    [[nodiscard]] double TextHeight(FontRole) const override { return 13; }
};

// The weights a user types one key at a time, so every round refills with other values.
constexpr float kWeights[] = {7, 70, 78, 78.5f};

void Fill(BmiChart& chart, float weightKg) {
    halvane::ChartArguments person;  // the class limits the recalculation passes
    person.weightKg = weightKg;
    person.heightCm = 175;
    person.fromCm = 155;
    person.toCm = 195;
    halvane::FillChart(chart, person, '.');
}

void BM_ChartFill(benchmark::State& state) {
    BmiChart chart;
    std::size_t key = 0;
    for (auto _ : state) {
        Fill(chart, kWeights[key++ % std::size(kWeights)]);
        benchmark::DoNotOptimize(chart.Series(halvane::SeriesId::Obese)->Points().data());
    }
}
BENCHMARK(BM_ChartFill);

void BM_ChartLabelFormatting(benchmark::State& state) {
    for (auto _ : state) {
        for (int x = 155; x <= 195; ++x) {
            benchmark::DoNotOptimize(halvane::FormatFloat("0.0", x, '.').data());
        }
    }
}
BENCHMARK(BM_ChartLabelFormatting);

void BM_ChartScene(benchmark::State& state) {
    BmiChart chart;
    Fill(chart, 70);
    const FixedWidthMeasure measure;
    const double width = static_cast<double>(state.range(0));
    const double height = static_cast<double>(state.range(1));
    halvane::UseLanguage(state.range(2) != 0 ? "de" : "");
    for (auto _ : state) {
        const halvane::ChartScene scene = halvane::BuildChartScene(chart, width, height, measure);
        benchmark::DoNotOptimize(scene.items.data());
    }
    halvane::UseLanguage("");
}
BENCHMARK(BM_ChartScene)->Args({390, 233, 0})->Args({1600, 1200, 0})->Args({390, 233, 1});

// The chart in words, which every keystroke refreshes for screen readers.
void BM_ChartDescription(benchmark::State& state) {
    BmiChart chart;
    Fill(chart, 70);
    halvane::UseLanguage(state.range(0) != 0 ? "de" : "");
    for (auto _ : state) {
        const std::string text =
            halvane::DescribeChart(chart, true, halvane::WeightClass::Normal, '.');
        benchmark::DoNotOptimize(text.data());
    }
    halvane::UseLanguage("");
}
BENCHMARK(BM_ChartDescription)->Arg(0)->Arg(1);

void BM_ChartKeystroke(benchmark::State& state) {
    BmiChart chart;
    const FixedWidthMeasure measure;
    std::size_t key = 0;
    for (auto _ : state) {
        Fill(chart, kWeights[key++ % std::size(kWeights)]);
        const halvane::ChartScene scene = halvane::BuildChartScene(chart, 390, 233, measure);
        benchmark::DoNotOptimize(scene.items.data());
    }
}
BENCHMARK(BM_ChartKeystroke);

// What a window does with the new scene of a keystroke that moves only the marker (70 -> 71 kg):
// compares it with the scene before and takes the bounds of what changed.
void BM_ChartSceneChange(benchmark::State& state) {
    const FixedWidthMeasure measure;
    halvane::ChartScene scenes[2];
    for (int i = 0; i < 2; ++i) {
        BmiChart chart;
        Fill(chart, 70.0f + static_cast<float>(i));
        scenes[i] = halvane::BuildChartScene(chart, 390, 233, measure);
    }
    std::size_t key = 0;
    for (auto _ : state) {
        const halvane::SceneChange change =
            halvane::ChangeBetween(scenes[key % 2], scenes[(key + 1) % 2], measure);
        ++key;
        benchmark::DoNotOptimize(change.area);
    }
}
BENCHMARK(BM_ChartSceneChange);

}  // namespace
