#pragma once

#include <functional>
#include <optional>
#include <string>

#include <windows.h>
#include <commdlg.h>

#include "FormView.h"
#include "SaveDialogFolder.h"

namespace halvane {

// The system's modal save dialog, GetSaveFileNameW (comdlg32, in every Windows since 95). Tests
// put the user's answer in its place; the window builds the same request either way.
using SaveFileDialog = std::function<BOOL(OPENFILENAMEW&)>;

// The dialog's filters as OPENFILENAMEW takes them: each label and its pattern ended by a null,
// then one more null.
//   -> L"PNG picture (*.png)\0*.png\0SVG drawing (*.svg)\0*.svg\0\0" (the labels translated)
[[nodiscard]] std::wstring SaveDialogFilters();

// The user's Pictures, Documents and home folders as Windows names them (SHGetFolderPathW, on XP).
[[nodiscard]] UserFolders WindowsUserFolders();

// Asks for the chart's file over `owner` through `dialog`: the filters above, PNG chosen,
// `defaultName` in the name box, asking before a file is replaced, opening in FirstSaveFolder's
// folder. The name as the dialog gives it and the filter chosen; nothing when the user cancels or
// the dialog fails. `lastFolder` is the window's memory of the last answer's folder, updated here.
[[nodiscard]] std::optional<SaveChoice> AskChartFileName(HWND owner, const std::string& defaultName,
                                                         const SaveFileDialog& dialog,
                                                         std::string& lastFolder);

}  // namespace halvane
