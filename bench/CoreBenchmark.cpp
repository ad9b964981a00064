#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include <benchmark/benchmark.h>

#include "EntryToFloat.h"
#include "FormatFloat.h"
#include "Recalculation.h"
#include "SBmi.h"
#include "UnitSwitch.h"

// The core's share of one keystroke (read the three entries, compute, format the three results)
// and of one unit switch (rewrite the entries, then recalculate after each rewrite, as the window
// does). Baseline in the same run: the same keystroke done with the C library's strtod and
// snprintf, which neither reads a comma nor rounds as the window must.
namespace {

using halvane::CalculatorInput;

// The weights a user types one key at a time, so every round reads and formats other values.
const char* const kWeights[] = {"7", "70", "70,", "70,5"};

void BM_Keystroke(benchmark::State& state) {
    const halvane::SBmi calculator;
    CalculatorInput input;
    std::size_t key = 0;
    for (auto _ : state) {
        input.weight = kWeights[key++ % std::size(kWeights)];
        const halvane::CalculatorResults results = Recalculate(input, calculator, {'.'});
        benchmark::DoNotOptimize(results.bmi.data());
        benchmark::DoNotOptimize(results.idealWeight.data());
    }
}
BENCHMARK(BM_Keystroke);

void BM_KeystrokeImperial(benchmark::State& state) {
    const halvane::SBmi calculator;
    CalculatorInput input{"154.32", "5", "8.9", false, true};
    const char* const pounds[] = {"1", "15", "154", "154.3"};
    std::size_t key = 0;
    for (auto _ : state) {
        input.weight = pounds[key++ % std::size(pounds)];
        const halvane::CalculatorResults results = Recalculate(input, calculator, {'.'});
        benchmark::DoNotOptimize(results.bmi.data());
    }
}
BENCHMARK(BM_KeystrokeImperial);

// The rewrites, then one recalculation for each rewrite that changes a text: three from the
// defaults.
void BM_UnitSwitchToImperial(benchmark::State& state) {
    const halvane::SBmi calculator;
    const CalculatorInput metric;
    for (auto _ : state) {
        CalculatorInput input = metric;
        input.bMetric = false;
        for (const halvane::EntryRewrite& rewrite : RewritesToImperial(metric, {'.'})) {
            halvane::ApplyRewrite(input, rewrite);
            const halvane::CalculatorResults results = Recalculate(input, calculator, {'.'});
            benchmark::DoNotOptimize(results.bmi.data());
        }
    }
}
BENCHMARK(BM_UnitSwitchToImperial);

void BM_UnitSwitchToMetric(benchmark::State& state) {
    const halvane::SBmi calculator;
    const CalculatorInput imperial{"154.32", "5", "8.9", false, true};
    for (auto _ : state) {
        CalculatorInput input = imperial;
        input.bMetric = true;
        for (const halvane::EntryRewrite& rewrite : RewritesToMetric(imperial, {'.'})) {
            halvane::ApplyRewrite(input, rewrite);
            const halvane::CalculatorResults results = Recalculate(input, calculator, {'.'});
            benchmark::DoNotOptimize(results.bmi.data());
        }
    }
}
BENCHMARK(BM_UnitSwitchToMetric);

// The pieces: one entry read, one result formatted.
void BM_EntryToFloat(benchmark::State& state) {
    std::size_t key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(halvane::EntryToFloat(kWeights[key++ % std::size(kWeights)]));
    }
}
BENCHMARK(BM_EntryToFloat);

void BM_FormatFloat(benchmark::State& state) {
    const double values[] = {22.857142857142858, 70.46456909179688, 25.469387755102041, 2.3};
    std::size_t key = 0;
    for (auto _ : state) {
        const std::string text =
            halvane::FormatFloat("0.0", values[key++ % std::size(values)], '.');
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_FormatFloat);

void BM_BaselineCLibraryKeystroke(benchmark::State& state) {
    const char* const weights[] = {"7", "70", "70.", "70.5"};
    std::size_t key = 0;
    for (auto _ : state) {
        const double w = std::strtod(weights[key++ % std::size(weights)], nullptr);
        const double h = std::strtod("175", nullptr);
        benchmark::DoNotOptimize(std::strtod("0", nullptr));
        const auto bmi = static_cast<float>(w / (h * 0.01 * h * 0.01));
        const auto ideal = static_cast<float>(50.0f + 2.3f * (h * 0.39370078740157477 - 60));
        char bmiText[32];
        char idealText[32];
        std::snprintf(bmiText, sizeof bmiText, "%.1f", bmi);
        std::snprintf(idealText, sizeof idealText, "%.1f", ideal);
        const std::string shown[] = {bmiText, idealText, bmi < 18.5f ? "Underweight" : "Normal"};
        benchmark::DoNotOptimize(shown[0].data());
    }
}
BENCHMARK(BM_BaselineCLibraryKeystroke);

}  // namespace
