#pragma once
// The resize's per-second payment: only a Healthy hero with energy above the threshold may grow or stay
// big. Like the fire breath's it skips the movement-disable test (each swap of the body disables
// movement for a moment).

#include "supers/EnergyConsumers.h"

namespace Vorn::Gameplay::Super {

class ResizeBodyEnergyConsumer : public EnergyPerSecondConsumer {
public:
    using EnergyPerSecondConsumer::EnergyPerSecondConsumer;
    /// Healthy, and energy strictly above the cost times 0.3 rounded up.
    bool CanConsume() override;
};

} // namespace Vorn::Gameplay::Super
