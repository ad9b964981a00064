#pragma once

namespace halvane {

// Qt's own texts, an entry's context menu and a message box's buttons, in the current language
// (UseLanguage), from the catalogues installed with Qt; called again, it follows a new language.
// Returns whether Qt has a catalogue for the language: under English, or where Qt's catalogues
// are not installed, Qt's texts stay English and the program's own are translated all the same.
bool LoadQtTranslations();

}  // namespace halvane
