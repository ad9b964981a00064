#include "AxisScale.h"

#include <cmath>

namespace halvane {

double RoundStep(double minimumStep) {
    if (!(minimumStep > 0) || !std::isfinite(minimumStep)) return 1;
    double decade = std::pow(10.0, std::floor(std::log10(minimumStep)));
    // log10 rounds: the decade may come out one too high or too low near a power of ten.
    if (decade > minimumStep) decade /= 10;
    for (double factor : {1.0, 2.0, 5.0, 10.0, 20.0}) {
        const double step = factor * decade;
        if (step >= minimumStep) return std::isfinite(step) && step > 0 ? step : minimumStep;
    }
    return minimumStep;
}

std::vector<double> TicksWithin(double min, double max, double step, int maxTicks) {
    std::vector<double> ticks;
    if (!std::isfinite(min) || !std::isfinite(max) || !(step > 0) || !std::isfinite(step)) {
        return ticks;
    }
    const double first = std::ceil(min / step);
    const double last = std::floor(max / step);
    if (!std::isfinite(first) || !std::isfinite(last)) return ticks;
    // Counting from `first` by index: adding 1 to a huge multiple may not change it.
    for (int i = 0; i < maxTicks && first + i <= last; ++i) {
        double value = (first + i) * step;
        if (value == 0) value = 0;  // no "-0" label
        if (!ticks.empty() && !(value > ticks.back())) continue;
        ticks.push_back(value);
    }
    return ticks;
}

std::string_view LabelPatternFor(double step) {
    if (step >= 1) return "0";
    if (step >= 0.1) return "0.0";
    return "0.00";
}

}  // namespace halvane
