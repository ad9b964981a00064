#pragma once

#include <array>

// Where the chart's save dialog opens, from the folders the user's system names and what this
// window saved before. The core (FirstSaveFolder), the Qt window and the Win32 window each walk
// this one table; the windows make the folders for real and save through their own dialog.
namespace halvane::testing {

enum class DialogOpensIn { Pictures, Documents, Home, LastUsed };

// The folder a chart was saved to before the dialog opens again.
enum class SavedBefore {
    Nothing,
    InThisWindow,          // in this window, into a folder that is still there
    InThisWindowRemoved,   // in this window, into a folder removed since
    InAWindowClosedSince,  // in another window of this program, closed before this one opened
};

struct SaveFolderCase {
    const char* name;
    bool picturesExist;
    bool documentsExist;
    SavedBefore saved;
    DialogOpensIn expected;
};

inline constexpr std::array kSaveFolderCases{
    SaveFolderCase{"Pictures first", true, true, SavedBefore::Nothing, DialogOpensIn::Pictures},
    SaveFolderCase{"no Pictures: Documents", false, true, SavedBefore::Nothing,
                   DialogOpensIn::Documents},
    SaveFolderCase{"neither: home", false, false, SavedBefore::Nothing, DialogOpensIn::Home},
    SaveFolderCase{"then the folder of the last save", true, true, SavedBefore::InThisWindow,
                   DialogOpensIn::LastUsed},
    SaveFolderCase{"the last folder removed: Pictures", true, true,
                   SavedBefore::InThisWindowRemoved, DialogOpensIn::Pictures},
    SaveFolderCase{"the last folder removed, no Pictures: Documents", false, true,
                   SavedBefore::InThisWindowRemoved, DialogOpensIn::Documents},
    // The last folder is the open window's, never stored.
    SaveFolderCase{"a new window starts over", true, true, SavedBefore::InAWindowClosedSince,
                   DialogOpensIn::Pictures},
};

}  // namespace halvane::testing
