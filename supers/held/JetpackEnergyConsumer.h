#pragma once
// The jetpack's per-second payment, scaled by its thrust: all of the cost at thrust 1, half at 0, none at
// -1. The thrust is the flight module's, which exists only on the authority, where alone it is spent.

#include "supers/EnergyConsumers.h"

namespace Vorn::Character::Super {
class JetpackAction;
}

namespace Vorn::Gameplay::Super {

class JetpackEnergyConsumer : public EnergyPerSecondConsumer {
public:
    using EnergyPerSecondConsumer::EnergyPerSecondConsumer;

    /// The cost times this frame's time times clamp01((thrust + 1) / 2); nothing without the module.
    void Consume() override;
    /// The owner's flight module, looked up in its movement while the owner lives; null where the hero
    /// is not simulated.
    Character::Super::JetpackAction* JetPackAction() const;
    /// The share of the cost paid at that thrust.
    static float ThrustShare(float thrust);
};

} // namespace Vorn::Gameplay::Super
