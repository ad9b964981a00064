#pragma once

#include <array>

#include "FormDesign.h"

// The window in each language the program has a catalogue for. The texts are copied from each
// catalogue, so that a window that shows English, or another language's words, fails whatever
// Translate answers. The core (tests/main), the Qt window and the Win32 window walk these tables.
namespace halvane::testing {

struct LanguageCase {
    const char* language;
    const char* weightCaption;  // Label1
    const char* sexCaption;     // Label3
    const char* maleCaption;    // radioMale
    const char* systemCaption;  // groupSystem
    const char* obeseClass;     // lblYouAre at 100 kg and 175 cm
    const char* firstRunStart;  // the first line of the first-run message
};

// clang-format off
inline constexpr std::array kLanguageCases{
    LanguageCase{"de",    "Gewicht:",     "Geschlecht:",  "Männlich",  "Maßsystem",           "Sie haben: Adipositas",    "Sie starten Free Halvane zum ersten Mal."},
    LanguageCase{"fr",    "Poids\u00A0:", "Sexe\u00A0:",  "Homme",     "Système d'unités",    "Résultat\u00A0: obésité",  "Vous lancez Free Halvane pour la première fois."},
    LanguageCase{"es",    "Peso:",        "Sexo:",        "Hombre",    "Sistema de unidades", "Usted tiene: obesidad",    "Es la primera vez que ejecuta Free Halvane."},
    LanguageCase{"it",    "Peso:",        "Sesso:",       "Uomo",      "Sistema di misura",   "Risultato: obesità",       "È la prima volta che avvii Free Halvane."},
    LanguageCase{"pt_BR", "Seu peso:",    "Sexo:",        "Masculino", "Unidades",            "Classificação: obesidade", "Esta é a primeira vez que você executa o Free Halvane."},
    LanguageCase{"nl",    "Gewicht:",     "Geslacht:",    "Man",       "Eenheden",            "U hebt: obesitas",         "Dit is de eerste keer dat u Free Halvane start."},
    LanguageCase{"pl",    "Waga:",        "Płeć:",        "Mężczyzna", "Jednostki",           "Kategoria: otyłość",       "Program Free Halvane został uruchomiony po raz pierwszy."},
};
// clang-format on

// A weight for each class at 175 cm, or at the 5 feet 8.9 inches the switch makes of it.
struct ClassWeight {
    const char* kilograms;
    const char* pounds;
    const char* english;  // lblYouAre in English
};

// clang-format off
inline constexpr std::array kClassWeights{
    ClassWeight{"40",  "90",  "You are: Underweight"},
    ClassWeight{"70",  "150", "You are: Normal"},
    ClassWeight{"80",  "180", "You are: Overweight"},
    ClassWeight{"100", "220", "You are: Obese"},
};
// clang-format on

// The decimal symbol is the regional settings', the words the language's: either may be chosen
// without the other. At 70 kg, then at 100 kg, then at 70 and a half typed with the other sign,
// which reads all the same.
struct SeparatorLanguageCase {
    const char* name;
    const char* language;
    bool comma;  // the regional settings' symbol; otherwise a full stop
    const char* bmi;
    const char* idealWeight;
    const char* normal;
    const char* obeseBmi;  // at 100 kg
    const char* obese;
    const char* otherSignTyped;  // "70.5" under a comma, "70,5" under a point
    const char* otherSignBmi;
};

// clang-format off
inline constexpr std::array kSeparatorLanguageCases{
    SeparatorLanguageCase{"English words, a comma", "",   true,  "22,9", "70,5", "You are: Normal",            "32,7", "You are: Obese",        "70.5", "23,0"},
    SeparatorLanguageCase{"German words, a point",  "de", false, "22.9", "70.5", "Sie haben: Normalgewicht",   "32.7", "Sie haben: Adipositas", "70,5", "23.0"},
    SeparatorLanguageCase{"German words, a comma",  "de", true,  "22,9", "70,5", "Sie haben: Normalgewicht",   "32,7", "Sie haben: Adipositas", "70.5", "23,0"},
    SeparatorLanguageCase{"Polish words, a point",  "pl", false, "22.9", "70.5", "Kategoria: waga prawidłowa", "32.7", "Kategoria: otyłość",    "70,5", "23.0"},
};
// clang-format on

// What a screen reader hears in Polish, letters beyond ASCII included, with a full stop for the
// decimal symbol: a control's name and description ("" for none).
struct SpokenCase {
    ControlId control;
    const char* name;
    const char* description;
};

inline constexpr const char* kPolishLinkAction = "Przejdź";

// clang-format off
inline constexpr std::array kSpokenInPolish{
    SpokenCase{ControlId::groupSex,    "Płeć",      ""},
    SpokenCase{ControlId::groupSystem, "Jednostki", ""},
    SpokenCase{ControlId::editBMI,     "Twoje BMI", "Kategoria: waga prawidłowa"},
    SpokenCase{ControlId::editWeight,  "Waga",      "kg"},
    SpokenCase{ControlId::radioMale,   "Mężczyzna", ""},
    SpokenCase{ControlId::chartBMI,    "Wykres BMI",
        "Przy wzroście 175.0 cm: niedowaga poniżej 56.7 kg, waga prawidłowa od 56.7 do 76.6 kg, nadwaga od 76.6 do 91.9 kg, otyłość od 91.9 kg; Ty: 70.0 kg, waga prawidłowa."},
};
// clang-format on

}  // namespace halvane::testing
