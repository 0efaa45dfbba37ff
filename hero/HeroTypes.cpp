#include "hero/HeroTypes.h"

#include "engine/core/ComponentType.h"
#include "hero/Hero.h"
#include "hero/InteractableObject.h"
#include "hero/StatusHandler.h"

namespace Vorn::Character {

void RegisterHeroTypes() {
    Engine::ComponentType::Of<Hero>();
    Engine::ComponentType::Of<StatusHandler>();
    Engine::ComponentType::Of<PhysicsUtility::InteractableObject>();
}

} // namespace Vorn::Character
