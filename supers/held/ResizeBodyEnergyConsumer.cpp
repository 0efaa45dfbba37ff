/*
 * Lets the resize be paid exactly when HealthyAboveThreshold() agrees.
 */
#include "supers/held/ResizeBodyEnergyConsumer.h"

namespace Vorn::Gameplay::Super {

bool ResizeBodyEnergyConsumer::CanConsume() {
    return HealthyAboveThreshold();
}

} // namespace Vorn::Gameplay::Super
