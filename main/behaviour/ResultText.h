#pragma once

#include <string>

#include "BmiChart.h"
#include "Recalculation.h"

namespace halvane {

// The result as one line to copy into a note or a message, in the current language, with the
// results as the window shows them and the entries as the window shows them (so in the user's
// decimal separator), in the unit system the window shows. One whole sentence for each unit system
// and sex; the class is the word the chart in words ends with. Units are symbols that do not change
// with the number; an empty entry, or one of spaces, leaves its measurement out.
//   70, 175, metric, male
//       -> "BMI 22.9 (normal); ideal weight 70.5 kg; 70 kg, 175 cm, male"
//   154.32, 5, 1, imperial, female
//       -> "BMI 29.2 (overweight); ideal weight 108.7 lbs; 154.32 lbs, 5 ft 1 in, female"
//   "", 5, 8.9, imperial, female
//       -> "BMI 0.0 (underweight); ideal weight 141.4 lbs; 5 ft 8.9 in, female"
//   under "de", 72,5, 180, female
//       -> "BMI 22,4 (Normalgewicht); Idealgewicht 67,5 kg; 72,5 kg, 180 cm, weiblich"
[[nodiscard]] std::string ResultLine(const CalculatorInput& input,
                                     const CalculatorResults& results);

// The result line; the healthy weights, naming the thresholds where the background's are not the
// design's; the waist-to-height ratio and its note where there is one; then the chart in words
// (DescribeChart); joined by "\n": what "Copy result" puts on the clipboard. A window converts the
// line break to its platform's own.
//   defaults -> "BMI 22.9 (normal); ...\nHealthy weight: 56.7 to 76.6 kg\nAt 175.0 cm: ..."
[[nodiscard]] std::string ResultText(const CalculatorInput& input, const CalculatorResults& results,
                                     const BmiChart& chart, char decimalSeparator);

// The name the save dialog offers for the chart, in the current language, without an extension, so
// that the kind the user picks in the dialog decides the file: "BMI chart"; under "de"
// "BMI-Diagramm". A translation that is no plain file name (a folder separator, a character
// Windows refuses, ".png" or ".svg" at its end) gives the English name.
[[nodiscard]] std::string DefaultChartFileName();

}  // namespace halvane
