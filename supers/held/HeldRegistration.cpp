#include "supers/held/HeldRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/held/FireBreathing.h"
#include "supers/held/GroundSwim.h"
#include "supers/held/GroundSwimFX.h"

namespace Vorn::Gameplay::Super {

void RegisterHeldSuperTypes() {
    Engine::ComponentType::Of<FireBreathing>();
    Engine::ComponentType::Of<GroundSwim>();
    Engine::ComponentType::Of<GroundSwimFX>();
}

} // namespace Vorn::Gameplay::Super
