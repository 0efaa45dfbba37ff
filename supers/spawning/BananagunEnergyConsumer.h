#pragma once
// The banana gun's payment: drawn by a free, Healthy hero with energy above one shot's cost, then the
// whole cost per shot. No spacing between shots here: the gun's own interval spaces them.

#include "supers/EnergyConsumers.h"

namespace Vorn::Gameplay::Super {

class BananagunEnergyConsumer : public EnergyActivatedPerUsageConsumer {
public:
    using EnergyActivatedPerUsageConsumer::EnergyActivatedPerUsageConsumer;
    /// Movement not disabled, Healthy, and energy strictly above the cost.
    bool CanConsume() override;
};

} // namespace Vorn::Gameplay::Super
