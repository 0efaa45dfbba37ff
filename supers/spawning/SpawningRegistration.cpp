#include "supers/spawning/SpawningRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/spawning/Bomber.h"
#include "supers/spawning/BomberBomb.h"
#include "supers/spawning/BomberFX.h"

namespace Vorn::Gameplay::Super {

void RegisterSpawningSuperTypes() {
    Engine::ComponentType::Of<Bomber>();
    Engine::ComponentType::Of<BomberBomb>();
    Engine::ComponentType::Of<BomberFX>();
    BomberBomb::RegisterTemplate();
}

} // namespace Vorn::Gameplay::Super
