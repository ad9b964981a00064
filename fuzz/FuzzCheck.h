#pragma once

#include <concepts>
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

// The same, with the detail written only for a broken property: a target that checks several
// properties an input spares the strings it would otherwise build for every input.
//   Check(sum == 3, "the sum", [&] { return Shown(input); })
template <std::invocable Detail>
void Check(bool holds, const char* property, Detail detail) {
    if (holds) return;
    Check(false, property, std::string(detail()));
}

}  // namespace halvane::fuzz
