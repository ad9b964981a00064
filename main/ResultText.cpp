#include "ResultText.h"

#include <string_view>

#include "AdultResultText.h"
#include "ChartDescription.h"
#include "ChartMenu.h"
#include "ChildResultText.h"
#include "Translation.h"

namespace halvane {
namespace {

// %1 the BMI, %2 the class word, %3 the ideal weight, %4 the weight, %5 the height (in imperial
// the feet) and %6 the inches: each as the window shows it.
struct ResultSentences {
    std::string_view male;
    std::string_view female;
};

constexpr ResultSentences kMetricResults{
    // TRANSLATORS: the result as one line that the user copies into a note or a message, for a
    // man. %1 is the BMI ("22.9"), %2 the weight class as the chart in words ends with it
    // ("normal"), %3 the ideal weight in kilograms, %4 the weight in kilograms and %5 the height
    // in centimetres as the user typed them. Write the sex in the form that fits after the
    // numbers, as a noun or a word that stands alone.
    Translatable("BMI %1 (%2); ideal weight %3 kg; %4 kg, %5 cm, male"),
    // TRANSLATORS: the same as "BMI %1 (%2); ideal weight %3 kg; %4 kg, %5 cm, male", for a woman.
    Translatable("BMI %1 (%2); ideal weight %3 kg; %4 kg, %5 cm, female"),
};

constexpr ResultSentences kImperialResults{
    // TRANSLATORS: the result as one line that the user copies into a note or a message, for a
    // man. %1 is the BMI ("22.9"), %2 the weight class as the chart in words ends with it
    // ("normal"), %3 the ideal weight in pounds, %4 the weight in pounds, %5 the feet and %6 the
    // inches of the height as the user typed them ("5", "8.9"). The numbers can be any, whole or
    // not: write the units in a form that does not change with the number, an abbreviation where
    // the language needs one.
    Translatable("BMI %1 (%2); ideal weight %3 lbs; %4 lbs, %5 feet %6 inches, male"),
    // TRANSLATORS: the same as "BMI %1 (%2); ideal weight %3 lbs; %4 lbs, %5 feet %6 inches,
    // male", for a woman.
    Translatable("BMI %1 (%2); ideal weight %3 lbs; %4 lbs, %5 feet %6 inches, female"),
};

constexpr std::string_view kChartFileName =
    // TRANSLATORS: the file name the save dialog offers for the chart's picture, without an
    // extension: the dialog adds the one of the kind the user picks. A file name: no slash,
    // backslash, colon or quotation mark.
    Translatable("BMI chart");

bool PlainFileName(std::string_view name) {
    constexpr std::string_view kRefused = "/\\:*?\"<>|";
    // A name of a kind of its own would be written as that kind whatever the user picks.
    if (name.empty() || name.ends_with(ExtensionOf(ChartFileFormat::Png)) ||
        name.ends_with(ExtensionOf(ChartFileFormat::Svg))) {
        return false;
    }
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || kRefused.find(c) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string ResultLine(const CalculatorInput& input, const CalculatorResults& results) {
    const ResultSentences& sentences = input.bMetric ? kMetricResults : kImperialResults;
    const std::string pattern = Translate(input.bMale ? sentences.male : sentences.female);
    return FillIn(pattern, {results.bmi, ResultClassWord(results), results.idealWeight,
                            input.weight, input.height, input.inches});
}

std::string ResultText(const CalculatorInput& input, const CalculatorResults& results,
                       const BmiChart& chart, char decimalSeparator) {
    std::string text = ResultLine(input, results);
    // A child's thresholds are the CDC's whatever the background; under 2 there are none.
    const std::string healthy =
        results.ageRule != AgeRule::Adult
            ? (results.healthyFrom.empty() ? "" : HealthyWeightText(results, input.bMetric))
            : HealthyWeightWithThresholdsText(results, input.bMetric, input.background);
    for (const std::string& line :
         {ForAgeAgeText(input, results), ForAgeClassText(results), ForAgePercentileText(results),
          healthy,
          WaistToHeightText(results.waistToHeight), WaistToHeightNote(results.waistToHeight),
          ForAgeBackgroundNote(results, input.background)}) {
        if (!line.empty()) text += "\n" + line;
    }
    return text + "\n" + DescribeChart(chart, input.bMetric, ResultClassWord(results), decimalSeparator);
}

std::string DefaultChartFileName() {
    std::string name = Translate(kChartFileName);
    if (!PlainFileName(name)) return std::string(kChartFileName);
    return name;
}

}  // namespace halvane
