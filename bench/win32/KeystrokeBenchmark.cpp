// One keystroke in the Win32 window, from the message to the repainted chart, under the real
// window procedure: median of many rounds, against a message that changes nothing as the baseline.
//   win32_keystroke_benchmark [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "THalvaneForm.h"
#include "WindowDriver.h"

namespace {

using namespace halvane;

// Times each call of `step` by itself and passes it the round's index, so a step can alternate its
// input. `rounds` must be at least 1, since the median is read from the list without a check for
// empty.
double MedianMicroseconds(int rounds, const std::function<void(int)>& step) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(rounds));
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step(i);
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    // Only the middle element has to be in its sorted place: with 501 rounds that is index 250. An
    // even count gives the upper of the two middle times.
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[static_cast<std::size_t>(rounds / 2)];
}

}  // namespace

int main(int argc, char** argv) {
    // `atoi` gives 0 for text that is not a number, which `max` raises to 11 rounds.
    const int rounds = argc > 1 ? std::max(11, std::atoi(argv[1])) : 501;
    const auto form = testing::OpenRanBeforeWindow();
    const HWND window = form->Window();
    const HWND weight = GetDlgItem(window, THalvaneForm::ControlIdOf(ControlId::editWeight));
    const HWND chart = GetDlgItem(window, THalvaneForm::ControlIdOf(ControlId::chartBMI));
    const char* weights[] = {"70", "71"};

    // Leaves "71" in the entry, which the WM_SETTEXT case below relies on.
    const double unchanged = MedianMicroseconds(rounds, [&](int) {
        SendMessageA(weight, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("71"));
        UpdateWindow(window);
    });
    const double repaint = MedianMicroseconds(rounds, [&](int) {
        // Without an invalid area `UpdateWindow` sends no WM_PAINT, and the round would time
        // nothing.
        InvalidateRect(chart, nullptr, FALSE);
        UpdateWindow(chart);
    });
    // Round 0 writes "70" over the "71" left by the baseline, then the texts alternate, so every
    // round changes the entry.
    const double setText = MedianMicroseconds(rounds, [&](int i) {
        SendMessageA(weight, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(weights[i % 2]));
        UpdateWindow(chart);
    });
    const double typed = MedianMicroseconds(rounds, [&](int i) {
        // Selects the second character, so that the typed digit replaces it and the text stays two
        // characters long.
        SendMessageA(weight, EM_SETSEL, 1, 2);
        SendMessageA(weight, WM_CHAR, i % 2 ? '1' : '0', 0);
        UpdateWindow(chart);
    });

    std::printf("rounds per case: %d (median)\n", rounds);
    std::printf("%-44s %10.1f us\n", "baseline: WM_SETTEXT, same text", unchanged);
    std::printf("%-44s %10.1f us\n", "chart repaint alone", repaint);
    std::printf("%-44s %10.1f us  (%.1fx baseline)\n", "keystroke: WM_SETTEXT, new text, repainted",
                setText, setText / unchanged);
    std::printf("%-44s %10.1f us  (%.1fx baseline)\n", "keystroke: WM_CHAR typed, repainted", typed,
                typed / unchanged);
    PostMessageA(window, WM_CLOSE, 0, 0);
    return 0;
}
