#include "supers/targeted/TargetedRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/targeted/ElectricStrike.h"
#include "supers/targeted/ElectricStrikeSkeletonEffect.h"
#include "supers/targeted/ElectricStrikeTargetController.h"

namespace Vorn::Gameplay::Super {

void RegisterTargetedSuperTypes() {
    Engine::ComponentType::Of<ElectricStrike>();
    Engine::ComponentType::Of<ElectricStrikeTargetController>();
    Engine::ComponentType::Of<ElectricStrikeSkeletonEffect>();
}

} // namespace Vorn::Gameplay::Super
