#include "ResultText.h"

#include <string_view>

#include "AdultResultText.h"
#include "ChartDescription.h"
#include "ChartMenu.h"
#include "ChildResultText.h"
#include "Translation.h"

namespace halvane {
namespace {

// %1 the BMI, %2 the class word, %3 the ideal weight, each as the window shows it, and %4 the
// entries the user filled in, each with its unit ("70 kg, 175 cm"). An entry left empty has no
// place in the line, so each sex has a second sentence for when every entry is empty.
struct ResultSentences {
    std::string_view male;
    std::string_view female;
    std::string_view maleNoEntries;
    std::string_view femaleNoEntries;
};

constexpr ResultSentences kMetricResults{
    // TRANSLATORS: the result as one line that the user copies into a note or a message, for a
    // man. %1 is the BMI ("22.9"), %2 the weight class as the chart in words ends with it
    // ("normal"), %3 the ideal weight in kilograms, %4 the weight and the height as the user
    // typed them, each with its unit ("70 kg, 175 cm", or "175 cm" alone where the weight is
    // empty). Write the sex in the form that fits after the numbers, as a noun or a word that
    // stands alone.
    Translatable("BMI %1 (%2); ideal weight %3 kg; %4, male"),
    // TRANSLATORS: the same as "BMI %1 (%2); ideal weight %3 kg; %4, male", for a woman.
    Translatable("BMI %1 (%2); ideal weight %3 kg; %4, female"),
    // TRANSLATORS: the same as "BMI %1 (%2); ideal weight %3 kg; %4, male" where the user left
    // the weight and the height empty: nothing stands where the entries would.
    Translatable("BMI %1 (%2); ideal weight %3 kg; male"),
    // TRANSLATORS: the same as "BMI %1 (%2); ideal weight %3 kg; male", for a woman.
    Translatable("BMI %1 (%2); ideal weight %3 kg; female"),
};

constexpr ResultSentences kImperialResults{
    // TRANSLATORS: the result as one line that the user copies into a note or a message, for a
    // man. %1 is the BMI ("22.9"), %2 the weight class as the chart in words ends with it
    // ("normal"), %3 the ideal weight in pounds, %4 the weight and the height as the user typed
    // them, each with its units ("154.32 lbs, 5 ft 8.9 in"). Write the sex in the form that fits
    // after the numbers, as a noun or a word that stands alone.
    Translatable("BMI %1 (%2); ideal weight %3 lbs; %4, male"),
    // TRANSLATORS: the same as "BMI %1 (%2); ideal weight %3 lbs; %4, male", for a woman.
    Translatable("BMI %1 (%2); ideal weight %3 lbs; %4, female"),
    // TRANSLATORS: the same as "BMI %1 (%2); ideal weight %3 lbs; %4, male" where the user left
    // the weight, the feet and the inches empty: nothing stands where the entries would.
    Translatable("BMI %1 (%2); ideal weight %3 lbs; male"),
    // TRANSLATORS: the same as "BMI %1 (%2); ideal weight %3 lbs; male", for a woman.
    Translatable("BMI %1 (%2); ideal weight %3 lbs; female"),
};

// A child under 2 has no ideal weight (the CDC's table has no median before 2 years): the same
// sentences without it, in either unit system.
constexpr ResultSentences kNoIdealWeightResults{
    // TRANSLATORS: the same as "BMI %1 (%2); ideal weight %3 kg; %4, male" for a child under 2,
    // who has no ideal weight: %1 the BMI, %2 "no class under 2 years", %4 the entries.
    Translatable("BMI %1 (%2); %4, male"),
    // TRANSLATORS: the same as "BMI %1 (%2); %4, male", for a girl.
    Translatable("BMI %1 (%2); %4, female"),
    // TRANSLATORS: the same as "BMI %1 (%2); %4, male" where every entry is empty.
    Translatable("BMI %1 (%2); male"),
    // TRANSLATORS: the same as "BMI %1 (%2); male", for a girl.
    Translatable("BMI %1 (%2); female"),
};

// One entry of the copied result with its unit. The numbers are any the user typed, whole or not,
// so each unit is a symbol that does not change with the number.
struct MeasurementPatterns {
    std::string_view weight;
    std::string_view height;      // metric: the centimetres; imperial: the feet and the inches
    std::string_view feetOnly;    // imperial, the inches entry empty
    std::string_view inchesOnly;  // imperial, the feet entry empty
};

constexpr MeasurementPatterns kMetricMeasurements{
    // TRANSLATORS: the weight in the copied result line, as the user typed it ("70", "72.5"), in
    // kilograms. Keep the number and its unit together on one line.
    Translatable("%1 kg"),
    // TRANSLATORS: the height in the copied result line, as the user typed it ("175"), in
    // centimetres. Keep the number and its unit together on one line.
    Translatable("%1 cm"),
    {},
    {},
};

constexpr MeasurementPatterns kImperialMeasurements{
    // TRANSLATORS: the weight in the copied result line, as the user typed it ("154.32"), in
    // pounds: the window's unit symbol, which does not change with the number. Keep the number
    // and its unit together on one line.
    Translatable("%1 lbs"),
    // TRANSLATORS: the height in the copied result line: %1 the feet and %2 the inches as the
    // user typed them ("5", "8.9"). The numbers can be any, whole or not: write the units as
    // symbols that do not change with the number ("ft", "in" or the language's own).
    Translatable("%1 ft %2 in"),
    // TRANSLATORS: the same as "%1 ft %2 in" where the user left the inches empty: the feet
    // alone.
    Translatable("%1 ft"),
    // TRANSLATORS: the same as "%1 ft %2 in" where the user left the feet empty: the inches
    // alone.
    Translatable("%1 in"),
};

constexpr std::string_view kTwoMeasurements =
    // TRANSLATORS: the weight and the height in the copied result line, each already with its
    // unit: %1 "70 kg", %2 "175 cm".
    Translatable("%1, %2");

// What the window shows in an entry, as the line writes it: spaces around the text are none of
// the number, and an entry of spaces shows nothing.
std::string_view Shown(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// The entries the user filled in, each with its unit, in the order the window shows them; "" when
// every one is empty.
std::string Measurements(const CalculatorInput& input) {
    const MeasurementPatterns& units = input.bMetric ? kMetricMeasurements : kImperialMeasurements;
    const std::string weight(Shown(input.weight));
    const std::string height(Shown(input.height));
    const std::string inches(input.bMetric ? std::string() : std::string(Shown(input.inches)));
    std::string heightText;
    if (!height.empty() && !inches.empty()) {
        heightText = FillIn(Translate(units.height), {height, inches});
    } else if (!height.empty()) {
        heightText = FillIn(Translate(input.bMetric ? units.height : units.feetOnly), {height});
    } else if (!inches.empty()) {
        heightText = FillIn(Translate(units.inchesOnly), {inches});
    }
    const std::string weightText = weight.empty() ? "" : FillIn(Translate(units.weight), {weight});
    if (weightText.empty()) return heightText;
    if (heightText.empty()) return weightText;
    return FillIn(Translate(kTwoMeasurements), {weightText, heightText});
}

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
    const ResultSentences& sentences = results.idealWeight.empty()
                                           ? kNoIdealWeightResults
                                           : (input.bMetric ? kMetricResults : kImperialResults);
    const std::string measurements = Measurements(input);
    std::string_view sentence = input.bMale ? sentences.male : sentences.female;
    if (measurements.empty()) {
        sentence = input.bMale ? sentences.maleNoEntries : sentences.femaleNoEntries;
    }
    return FillIn(Translate(sentence),
                  {results.bmi, ResultClassWord(results), results.idealWeight, measurements});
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
          healthy, WaistToHeightText(results.waistToHeight),
          WaistToHeightNote(results.waistToHeight),
          ForAgeBackgroundNote(results, input.background)}) {
        if (!line.empty()) text += "\n" + line;
    }
    return text + "\n" +
           DescribeChart(chart, input.bMetric, ResultClassWord(results), decimalSeparator);
}

std::string DefaultChartFileName() {
    std::string name = Translate(kChartFileName);
    if (!PlainFileName(name)) return std::string(kChartFileName);
    return name;
}

}  // namespace halvane
