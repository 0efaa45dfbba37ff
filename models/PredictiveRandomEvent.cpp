#include "models/PredictiveRandomEvent.h"

#include "models/utility/MathX.h"
#include "models/utility/RandomGenerator.h"

namespace Lumio::Shared::Models {

bool PredictiveRandomEvent::Trigger() {
    if (countdown == NotDrawn) {
        Reset();
    }
    --countdown;
    if (countdown < 0) {
        Reset();
        return true;
    }
    return false;
}

void PredictiveRandomEvent::Reset() {
    const float chance = Utility::RandomGenerator::Range(min, max);
    // RoundToInt saturates, so a chance of 0 (1 / 0 = infinity) gives the largest countdown: no more firing.
    countdown = Utility::MathX::RoundToInt(1.0f / chance);
}

} // namespace Lumio::Shared::Models
