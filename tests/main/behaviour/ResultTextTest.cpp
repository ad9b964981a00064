/*
 * Checks the wording of a result as it is copied, and the default name for a chart file, in
 * several languages. Both helpers start from the entries as typed and recalculate them with a
 * given decimal symbol; CopiedResult also fills a chart, which the last sentence of the full text
 * describes, while CopiedLine stops at the first line. The rows set their language before they ask
 * for the text, and compare whole strings, so a changed space, unit or rounding fails them.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "BmiChart.h"
#include "Recalculation.h"
#include "ResultText.h"
#include "SBmi.h"
#include "SpokenLanguage.h"
#include "Translation.h"

namespace halvane {
namespace {

using Language = testing::SpokenLanguage;

// What Copy result gives after the window recalculated for the entries.
std::string CopiedResult(const CalculatorInput& input, char separator) {
    // The symbol is needed as a character and as a string; both come from one argument so that
    // they can't disagree. Reading "72,5" and writing "22,4" depend on the same separator.
    const DecimalSymbol symbol{separator, std::string(1, separator)};
    BmiChart chart;
    // The chart has to be filled before ResultText gets it, with the same entries and symbol as
    // the recalculation, or its sentence would speak of another weight or height than the first
    // line.
    FillChart(chart, ChartArgumentsFor(input, symbol), separator);
    return ResultText(input, Recalculate(input, SBmi{}, symbol), chart, separator);
}

TEST(ResultText, InEachUnitSystemSexAndLanguage) {
    struct Case {
        const char* name;
        std::string_view language;
        // Filled by position: weight, height in cm or feet, inches, metric, male, then the
        // optional background and waist. Rows that stop after the sex expect no waist line. The
        // waist is in the unit of the height: 31.5 inches over 68.9 gives the ratio 0.46.
        CalculatorInput input;
        char separator;
        const char* expected;
    };
    // The metric limits follow from the height squared: 1.75 m gives 3.0625, so 18.5, 25 and 30
    // become 56.7, 76.6 and 91.9 kg. With the lower thresholds 23 and 27.5 they become 70.4 and
    // 84.2 kg, which is why 73.5 kg, a BMI of 24.0, counts as overweight there. The row with 107.2
    // kg sits just at a BMI of 35.0, where the sentence on the ratio's use appears.
    const Case cases[] = {
        {"metric, male, English",
         "",
         {"70", "175", "0", true, true},
         '.',
         "BMI 22.9 (normal); ideal weight 70.5 kg; 70 kg, 175 cm, male\n"
         "Healthy weight: 56.7 to 76.6 kg\n"
         "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to "
         "91.9 kg, obese from 91.9 kg; you: 70.0 kg, normal."},
        // The entries as typed: the weight keeps its two decimals, the BMI and the chart one.
        {"imperial, female, English",
         "",
         {"154.32", "5", "8.9", false, false},
         '.',
         "BMI 22.9 (normal); ideal weight 141.4 lbs; 154.32 lbs, 5 ft 8.9 in, female\n"
         "Healthy weight: 124.9 to 168.8 lbs\n"
         "At 68.9 inches: underweight below 124.9 lbs, normal 124.9 to 168.8 lbs, overweight "
         "168.8 to 202.5 lbs, obese from 202.5 lbs; you: 154.3 lbs, normal."},
        {"metric, female, German with a comma",
         "de",
         {"72,5", "180", "0", true, false},
         ',',
         "BMI 22,4 (Normalgewicht); Idealgewicht 67,5\u00a0kg; 72,5\u00a0kg, 180\u00a0cm, "
         "weiblich\n"
         "Gesundes Gewicht: 59,9 bis 81,0\u00a0kg\n"
         "Bei 180,0\u00a0cm: Untergewicht unter 59,9\u00a0kg, Normalgewicht 59,9 bis 81,0\u00a0kg, "
         "Übergewicht 81,0 bis 97,2\u00a0kg, Adipositas ab 97,2\u00a0kg; Sie: 72,5\u00a0kg, "
         "Normalgewicht."},
        {"imperial, male, Polish with a comma, obese",
         "pl",
         {"220", "5", "8,9", false, true},
         ',',
         "BMI 32,6 (otyłość); idealna waga 155,4 lb; 220 lb, 5 ft 8,9 in, mężczyzna\n"
         "Prawidłowa waga: od 124,9 do 168,8 lb\n"
         "Przy wzroście 68,9 cala: niedowaga poniżej 124,9 lb, waga prawidłowa od 124,9 do "
         "168,8 lb, nadwaga od 168,8 do 202,5 lb, otyłość od 202,5 lb; Ty: 220,0 lb, otyłość."},
        // The class, the healthy range and the chart's limits under the lower thresholds, named.
        {"lower thresholds, a waist",
         "",
         {"73.5", "175", "0", true, true, FamilyBackground::AsianMiddleEasternOrBlack, "90"},
         '.',
         "BMI 24.0 (overweight); ideal weight 70.5 kg; 73.5 kg, 175 cm, male\n"
         "Healthy weight: 56.7 to 70.4 kg (lower thresholds for this background)\n"
         "Waist-to-height ratio: 0.51, increased health risk\n"
         "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 70.4 kg, overweight 70.4 to "
         "84.2 kg, obese from 84.2 kg; you: 73.5 kg, overweight."},
        // "Other" keeps the design's thresholds: nothing to name.
        {"other background, a BMI of 35 with a waist",
         "",
         {"107.2", "175", "0", true, false, FamilyBackground::Other, "110"},
         '.',
         "BMI 35.0 (obese); ideal weight 64.1 kg; 107.2 kg, 175 cm, female\n"
         "Healthy weight: 56.7 to 76.6 kg\n"
         "Waist-to-height ratio: 0.63, high health risk\n"
         "Health guidance uses this ratio for a BMI below 35.\n"
         "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to "
         "91.9 kg, obese from 91.9 kg; you: 107.2 kg, obese."},
        {"German, lower thresholds, a waist in inches",
         "de",
         {"162,04", "5", "8,9", false, true, FamilyBackground::AsianMiddleEasternOrBlack, "31,5"},
         ',',
         "BMI 24,0 (Übergewicht); Idealgewicht 155,4\u00a0lb; 162,04\u00a0lb, 5\u00a0Fuß "
         "8,9\u00a0Zoll, männlich\n"
         "Gesundes Gewicht: 124,9 bis 155,3\u00a0lb (niedrigere Grenzwerte für diese Herkunft)\n"
         "Taille-Größe-Verhältnis: 0,46, kein erhöhtes Gesundheitsrisiko\n"
         "Bei 68,9\u00a0Zoll: Untergewicht unter 124,9\u00a0lb, Normalgewicht 124,9 bis "
         "155,3\u00a0lb, Übergewicht 155,3 bis 185,7\u00a0lb, Adipositas ab 185,7\u00a0lb; Sie: "
         "162,0\u00a0lb, Übergewicht."},
    };
    // The names bind by position, so they must follow the order of Case's members.
    for (const auto& [name, language, input, separator, expected] : cases) {
        // Needs a name although nothing reads it: an unnamed temporary would be gone before the
        // text on the next line is made.
        const Language speaking(language);
        EXPECT_EQ(CopiedResult(input, separator), expected) << name;
    }
}

std::string CopiedLine(const CalculatorInput& input, char separator) {
    const DecimalSymbol symbol{separator, std::string(1, separator)};
    // ResultLine takes no chart, so none is filled; the separator reaches the text only through
    // the symbol.
    return ResultLine(input, Recalculate(input, SBmi{}, symbol));
}

// Each number the user can type, one inch included, reads right after its unit; an entry left
// empty (or of spaces) leaves its measurement out instead of a hole, and one that reads as no
// number stands as the window shows it.
TEST(ResultLine, UnitsAndEmptyEntriesInEachLanguage) {
    struct Case {
        const char* name;
        std::string_view language;
        // An empty height counts as 0 in the sums though it is left out of the text, so the ideal
        // weight goes below zero: 50 + 2.3 * (0 - 60) is -88.0 kg for a man, 49 + 1.7 * (0 - 60)
        // is -53.0 kg for a woman, or -116.8 lbs. Inches of "0" are written as "0 in", while empty
        // inches leave only the feet; both count as none.
        CalculatorInput input;
        const char* expected;
    };
    // The separator of each row is the language's own.
    const Case cases[] = {
        {"one inch",
         "",
         {"154", "5", "1", false, false},
         "BMI 29.1 (overweight); ideal weight 111.8 lbs; 154 lbs, 5 ft 1 in, female"},
        {"one foot, no inches",
         "",
         {"154", "6", "0", false, true},
         "BMI 20.9 (normal); ideal weight 171.1 lbs; 154 lbs, 6 ft 0 in, male"},
        {"weight empty",
         "",
         {"", "5", "8.9", false, false},
         "BMI 0.0 (underweight); ideal weight 141.4 lbs; 5 ft 8.9 in, female"},
        {"inches empty",
         "",
         {"154", "5", "", false, true},
         "BMI 30.1 (obese); ideal weight 110.2 lbs; 154 lbs, 5 ft, male"},
        {"feet empty",
         "",
         {"154", "", "70", false, true},
         "BMI 22.1 (normal); ideal weight 160.9 lbs; 154 lbs, 70 in, male"},
        {"height of spaces, metric",
         "",
         {"70", "  ", "0", true, true},
         "BMI 0.0 (underweight); ideal weight -88.0 kg; 70 kg, male"},
        {"every entry empty",
         "",
         {"", "", "", false, false},
         "BMI 0.0 (underweight); ideal weight -116.8 lbs; female"},
        {"an entry that reads as no number",
         "",
         {"abc", "175", "0", true, true},
         "BMI 0.0 (underweight); ideal weight 70.5 kg; abc kg, 175 cm, male"},
        {"Spanish, one inch",
         "es",
         {"154", "5", "1", false, false},
         "IMC 29.1 (sobrepeso); peso ideal 111.8\u00a0lb; 154\u00a0lb, 5\u00a0ft 1\u00a0in, mujer"},
        {"Spanish, weight empty",
         "es",
         {"", "175", "0", true, true},
         "IMC 0.0 (bajo peso); peso ideal 70.5\u00a0kg; 175\u00a0cm, hombre"},
        {"Italian, one inch",
         "it",
         {"154", "5", "1", false, true},
         "IMC 29.1 (sovrappeso); peso ideale 115.3 lb; 154 lb, 5 ft 1 in, uomo"},
        {"Italian, every entry empty",
         "it",
         {"", "", "0", true, false},
         "IMC 0.0 (sottopeso); peso ideale -53.0 kg; donna"},
        {"Brazilian Portuguese, one inch",
         "pt_BR",
         {"154", "5", "1", false, false},
         "IMC 29.1 (sobrepeso); peso ideal 111.8 lb; 154 lb, 5 ft 1 pol, feminino"},
        {"Brazilian Portuguese, inches empty",
         "pt_BR",
         {"154", "5", "", false, false},
         "IMC 30.1 (obesidade); peso ideal 108.0 lb; 154 lb, 5 ft, feminino"},
        {"German, one inch",
         "de",
         {"154", "5", "1", false, true},
         "BMI 29.1 (Übergewicht); Idealgewicht 115.3\u00a0lb; 154\u00a0lb, 5\u00a0Fuß 1\u00a0Zoll, "
         "männlich"},
        {"German, height empty",
         "de",
         {"70", "", "0", true, false},
         "BMI 0.0 (Untergewicht); Idealgewicht -53.0\u00a0kg; 70\u00a0kg, weiblich"},
        {"Polish, one inch",
         "pl",
         {"154", "5", "1", false, false},
         "BMI 29.1 (nadwaga); idealna waga 111.8 lb; 154 lb, 5 ft 1 in, kobieta"},
        {"Polish, feet empty",
         "pl",
         {"", "", "61", false, true},
         "BMI 0.0 (niedowaga); idealna waga 115.3 lb; 61 in, mężczyzna"},
    };
    for (const auto& [name, language, input, expected] : cases) {
        const Language speaking(language);
        // All rows run with a point, the German and Polish ones too, so their numbers read "29.1"
        // here and "22,4" only in the test above, which passes a comma.
        EXPECT_EQ(CopiedLine(input, '.'), expected) << name;
    }
}

// DefaultChartFileName takes no argument, so the language object made just before the call is what
// decides the name. The expected names carry no extension.
TEST(DefaultChartFileName, InEachLanguage) {
    struct Case {
        std::string_view language;
        const char* expected;
    };
    const Case cases[] = {
        {"", "BMI chart"},
        {"de", "BMI-Diagramm"},
        {"fr", "Graphique de l'IMC"},
        {"pl", "Wykres BMI"},
    };
    for (const auto& [language, expected] : cases) {
        const Language speaking(language);
        EXPECT_EQ(DefaultChartFileName(), expected) << language;
    }
}

}  // namespace
}  // namespace halvane
