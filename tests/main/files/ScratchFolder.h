#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace halvane::testing {

// A folder of its own for each case under the test's temporary folder, emptied first and removed
// with its object, read-only or not.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::path(::testing::TempDir()) / ("halvane-" + name)) {
        Remove();
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { Remove(); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The names in the folder as UTF-8, in no order that matters: sort before comparing more
    // than one.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            const std::u8string name = entry.path().filename().u8string();
            names.emplace_back(name.begin(), name.end());
        }
        return names;
    }

    std::filesystem::path path;

private:
    void Remove() {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path, ignored);
    }
};

// A path as the UTF-8 text the program's file calls take.
inline std::string Utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Runs `check` where a folder's permissions bind: as root, whom they stop in nothing, in a child
// that has become "nobody"; anyone else runs it as themselves. The child's failures are printed
// by it and fail the test through its exit status. False where it cannot run: no "nobody", or a
// system without these calls.
inline bool RunWherePermissionsBind(const std::function<void()>& check) {
#ifdef _WIN32
    (void)check;
    return false;
#else
    if (geteuid() != 0) {
        check();
        return true;
    }
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) return false;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(gid) != 0 || setuid(uid) != 0) _exit(2);
        check();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "could not run a child as nobody";
        return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the check run as nobody failed, status " << status;
    return true;
#endif
}

}  // namespace halvane::testing
