#pragma once

#include <string>
#include <vector>

namespace halvane {

// The user's display language as Windows keeps it, as a tag ChooseLanguage reads: {"de-DE"}.
// Asked through calls Windows XP has; {} where Windows names none.
[[nodiscard]] std::vector<std::string> WindowsLanguagePreferences();

// Makes the user's display language the program's, where a catalogue has it; English otherwise.
void UseUsersLanguage();

}  // namespace halvane
