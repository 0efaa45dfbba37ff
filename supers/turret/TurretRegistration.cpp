#include "supers/turret/TurretRegistration.h"

#include "engine/core/ComponentType.h"

namespace Vorn::Gameplay::Super {

void RegisterTurretSuperTypes() {
}

} // namespace Vorn::Gameplay::Super
