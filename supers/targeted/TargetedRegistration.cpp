#include "supers/targeted/TargetedRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/targeted/Rage.h"
#include "supers/targeted/RageHeroController.h"

namespace Vorn::Gameplay::Super {

void RegisterTargetedSuperTypes() {
    Engine::ComponentType::Of<Rage>();
    Engine::ComponentType::Of<RageHeroController>();
}

} // namespace Vorn::Gameplay::Super
