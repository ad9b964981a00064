#include "SOptions.h"

#include <utility>

#include "SRegistry.h"

namespace halvane {

SOptions::SOptions(RegistryStoreFactory makeStore) : makeStore(std::move(makeStore)) {}

void SOptions::Load() {
    SRegistry registry(makeStore);
    runFirst = registry.ReadBool(kOptionsKey, kRunFirstName, true) ? 1 : 0;
}

void SOptions::Save() {
    SRegistry registry(makeStore);
    // The result is not looked at: a failed write only means the first-run message comes again.
    (void)registry.WriteBool(kOptionsKey, kRunFirstName, false);
}

}  // namespace halvane
