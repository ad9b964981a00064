#include "DesignPixels.h"

namespace halvane {

int Scaled(int designPixels, int dpi) {
    // In 64 bits: a length times a dpi may pass an int's range.
    const long long product = static_cast<long long>(designPixels) * dpi;
    const long long half = kDesignDpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi
                                         : -((-product + half) / kDesignDpi));
}

}  // namespace halvane
