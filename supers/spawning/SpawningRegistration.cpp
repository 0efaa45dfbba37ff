#include "supers/spawning/SpawningRegistration.h"

#include "engine/core/ComponentType.h"

namespace Vorn::Gameplay::Super {

void RegisterSpawningSuperTypes() {
}

} // namespace Vorn::Gameplay::Super
