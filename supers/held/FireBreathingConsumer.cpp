/*
 * Reduces the payment question to the base class's check of health and energy threshold.
 */
#include "supers/held/FireBreathingConsumer.h"

namespace Vorn::Gameplay::Super {

bool FireBreathingConsumer::CanConsume() {
    return HealthyAboveThreshold();
}

} // namespace Vorn::Gameplay::Super
