#pragma once
// The ways a Super pays: a press Super its whole cost once per use (at least 0.05 s apart), a held Super
// its cost per second while it runs, an armed Super per shot once switched on. The class is itself what
// bots read to choose how to use the Super (KindsOf). Energy tests are strict: energy equal to the cost
// does not pay. Main thread.

#include "bots/IBotSuperpower.h"
#include "hero/EnergyConsumer.h"

namespace Vorn::Gameplay::Super {

class EnergyPerSecondConsumer : public Character::EnergyConsumer {
public:
    using EnergyConsumer::EnergyConsumer;
    /// Energy above the cost times 0.3, rounded up.
    bool CanConsume() override;
    /// The cost times this frame's time.
    void Consume() override;

protected:
    /// The held Supers' rule without the movement-disable test: Healthy and energy above the threshold.
    bool HealthyAboveThreshold();
};

/// The Supers that take over the hero's body (shell, swim, saucer). They keep the movement disable set
/// themselves while running, so only health and energy decide.
class OverrideBodyEnergyConsumer : public EnergyPerSecondConsumer {
public:
    using EnergyPerSecondConsumer::EnergyPerSecondConsumer;
    bool CanConsume() override;
};

class EnergyPerUsageConsumer : public Character::EnergyConsumer {
public:
    using EnergyConsumer::EnergyConsumer;
    /// More than minDelay since the last use, and energy above the cost.
    bool CanConsume() override;
    /// The whole cost, remembering when.
    void Consume() override;

    float minDelay = 0.05f;
    float lastConsumptionTimestamp = 0.0f;
};

/// Armed Supers: switched on first, then paying per shot; subclasses give the arming test.
class EnergyActivatedPerUsageConsumer : public EnergyPerUsageConsumer {
public:
    using EnergyPerUsageConsumer::EnergyPerUsageConsumer;
};

/// The spring punch's: a free, Healthy hero with energy above the cost; no spacing between punches.
class SpringpunchEnergyConsumer : public EnergyActivatedPerUsageConsumer {
public:
    using EnergyActivatedPerUsageConsumer::EnergyActivatedPerUsageConsumer;
    bool CanConsume() override;
};

/// Every kind the consumer's class derives from; None for none.
EnergyConsumerKind KindsOf(const Character::EnergyConsumer* consumer);

} // namespace Vorn::Gameplay::Super
