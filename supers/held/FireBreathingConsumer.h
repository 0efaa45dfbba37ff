#pragma once
// The fire breath's per-second payment. Unlike the other held Supers' it skips the movement-disable
// test, so a dizzy hero keeps breathing; only a Healthy hero with energy above the threshold may.

#include "supers/EnergyConsumers.h"

namespace Vorn::Gameplay::Super {

class FireBreathingConsumer : public EnergyPerSecondConsumer {
public:
    using EnergyPerSecondConsumer::EnergyPerSecondConsumer;
    /// Healthy, and energy strictly above the cost times 0.3 rounded up.
    bool CanConsume() override;
};

} // namespace Vorn::Gameplay::Super
