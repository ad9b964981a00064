#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace halvane::fuzz {

// A broken property stops the run the way a crash does, so libFuzzer keeps the input and a replay
// fails.
inline void Check(bool holds, const char* property, const std::string& detail) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n  %s\n", property, detail.c_str());
    std::abort();
}

}  // namespace halvane::fuzz
