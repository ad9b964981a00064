#include "IdealWeight.h"

#include "Units.h"

namespace halvane {

float CalcIdealWeight(bool male, float heightCm) {
    const double inches = heightCm * kInchesPerCentimetre;
    // The constants are floats on purpose: 2.3f is not the double 2.3, and the results depend on
    // it.
    const double base = male ? 50.0f : 49.0f;
    const double perInch = male ? 2.3f : 1.7f;
    return static_cast<float>(base + perInch * (inches - 60));
}

}  // namespace halvane
