#include "bots/AI_Superpower.h"

namespace Vorn::Gameplay {

std::unique_ptr<AI_Superpower> AI_Superpower::For(EnergyConsumerKind kinds) {
    if (HasKind(kinds, EnergyConsumerKind::OverrideBody)) {
        return std::make_unique<AI_Superpower>();
    }
    if (HasKind(kinds, EnergyConsumerKind::ActivatedPerUsage)) {
        return std::make_unique<AI_SuperpowerActivateAndHit>();
    }
    if (HasKind(kinds, EnergyConsumerKind::PerSecond)) {
        return std::make_unique<AI_SuperpowerPerSecond>();
    }
    if (HasKind(kinds, EnergyConsumerKind::PerUsage)) {
        return std::make_unique<AI_SuperpowerPerUsage>();
    }
    return std::make_unique<AI_Superpower>();
}

} // namespace Vorn::Gameplay
