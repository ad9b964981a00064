/*
 * Checks where a save dialog first opens and how a file's folder is cut from its path.
 * FirstSaveFolder asks a function whether a folder exists; the tests answer from a set or with a
 * plain yes, so no disk is touched.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "SaveDialogFolder.h"
#include "SaveFolderCases.h"

namespace halvane {
namespace {

using testing::DialogOpensIn;
using testing::SavedBefore;

TEST(FirstSaveFolder, SharedCases) {
    const UserFolders folders{"/home/a/Pictures", "/home/a/Documents", "/home/a"};
    const std::string elsewhere = "/media/stick/charts";
    for (const testing::SaveFolderCase& c : testing::kSaveFolderCases) {
        SCOPED_TRACE(c.name);
        // Home is there in every case, so the last choice can't fail.
        std::set<std::string> there{folders.home};
        if (c.picturesExist) there.insert(folders.pictures);
        if (c.documentsExist) there.insert(folders.documents);
        // A removed folder is still remembered below but missing from this set, which makes the
        // dialog fall back.
        if (c.saved == SavedBefore::InThisWindow) there.insert(elsewhere);
        // The window remembers the folder only while it is open.
        const bool remembered =
            c.saved == SavedBefore::InThisWindow || c.saved == SavedBefore::InThisWindowRemoved;
        const std::string expected = c.expected == DialogOpensIn::Pictures    ? folders.pictures
                                     : c.expected == DialogOpensIn::Documents ? folders.documents
                                     : c.expected == DialogOpensIn::Home      ? folders.home
                                                                              : elsewhere;
        EXPECT_EQ(FirstSaveFolder(
                      remembered ? elsewhere : "", folders,
                      [&there](const std::string& folder) { return there.count(folder) != 0; }),
                  expected);
    }
}

TEST(FirstSaveFolder, AFolderTheSystemDoesNotNameIsPassedOver) {
    // An empty name would be the working folder, which is where a user never looks.
    const auto everything = [](const std::string&) { return true; };
    // The function says yes even to an empty name, so only a check of the name itself can pass it
    // over.
    EXPECT_EQ(FirstSaveFolder("", {"", "C:\\Users\\a\\Documents", "C:\\Users\\a"}, everything),
              "C:\\Users\\a\\Documents");
    EXPECT_EQ(FirstSaveFolder("", {"", "", "C:\\Users\\a"}, everything), "C:\\Users\\a");
}

// Both separators count on either system. A root keeps its own: "C:" without the backslash would
// mean the drive's current folder.
TEST(FolderOfFile, EitherSystemsPaths) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"C:\\Users\\a\\chart.png", "C:\\Users\\a"},
        {"/home/a/chart.png", "/home/a"},
        {"C:\\chart.png", "C:\\"},
        {"/chart.png", "/"},
        {"chart.png", ""},
        {"\\\\server\\share\\chart.svg", "\\\\server\\share"},
        {"C:/Users/a/chart.png", "C:/Users/a"},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderOfFile(c.path), c.folder) << c.path;
}

}  // namespace
}  // namespace halvane
