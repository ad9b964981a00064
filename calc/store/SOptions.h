#pragma once

#include <cstdint>

#include "RegistryStore.h"

namespace halvane {

inline constexpr const char* kOptionsKey = "Software\\Brevalo\\Halvane\\Options\\";
inline constexpr const char* kRunFirstName = "RunFirst";

// The one thing remembered between runs: whether the program has run before. A store that cannot
// be read makes it a first run again.
class SOptions {
public:
    explicit SOptions(RegistryStoreFactory makeStore);
    virtual ~SOptions() = default;

    void Load();
    [[nodiscard]] bool IsRunFirst() const { return runFirst != 0; }
    // Records that the first run is over, whatever runFirst holds.
    void Save();

private:
    RegistryStoreFactory makeStore;
    std::int32_t runFirst = 1;
};

}  // namespace halvane
