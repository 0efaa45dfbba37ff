#include "hero/HeroTypes.h"

#include "engine/core/ComponentType.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/InteractableObject.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"

namespace Vorn::Character {

void RegisterHeroTypes() {
    Engine::ComponentType::Of<Hero>();
    Engine::ComponentType::Of<StatusHandler>();
    Engine::ComponentType::Of<PhysicsUtility::InteractableObject>();
    Engine::ComponentType::Of<Superpower>();
    Engine::ComponentType::Of<PlayerStatusUI>();
    Engine::ComponentType::Of<PlayerParticles>();
    Engine::ComponentType::Of<PlayerRendererComponents>();
    Engine::ComponentType::Of<PlayerSkinnedMesh>();
}

} // namespace Vorn::Character
