#include "bots/difficulty/EventRates.h"

#include <algorithm>

namespace Vorn::Gameplay::EventRates {

float Rate(float rest, float playerWins, float otherWins) {
    const float dividend = rest + playerWins;
    const float divisor = rest + otherWins;
    if (divisor <= 0.0f) {
        // Nothing counted at all (no entries and nothing left to count) is the neutral rate.
        return dividend > 0.0f ? MaxRate : 1.0f;
    }
    return std::clamp(dividend / divisor, MinRate, MaxRate);
}

} // namespace Vorn::Gameplay::EventRates
