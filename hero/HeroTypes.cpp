#include "hero/HeroTypes.h"

#include "engine/core/ComponentType.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"

namespace Vorn::Character {

void RegisterHeroTypes() {
    Engine::ComponentType::Of<Hero>();
    Engine::ComponentType::Of<StatusHandler>();
}

} // namespace Vorn::Character
