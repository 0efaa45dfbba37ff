#include "supers/held/HeldRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/held/FireBreathing.h"
#include "supers/held/SpringPunch.h"

namespace Vorn::Gameplay::Super {

void RegisterHeldSuperTypes() {
    Engine::ComponentType::Of<FireBreathing>();
    Engine::ComponentType::Of<SpringPunch>();
}

} // namespace Vorn::Gameplay::Super
