#pragma once

namespace halvane {

// A non-visual component the window owns. It has no state and does nothing at run time: the look
// it once switched on comes from the platform's own styling (the manifest on Windows, the desktop
// style elsewhere).
class TMyWinXP {
public:
    TMyWinXP() = default;
    ~TMyWinXP() = default;
};

}  // namespace halvane
