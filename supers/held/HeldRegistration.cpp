#include "supers/held/HeldRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/held/FireBreathing.h"

namespace Vorn::Gameplay::Super {

void RegisterHeldSuperTypes() {
    Engine::ComponentType::Of<FireBreathing>();
}

} // namespace Vorn::Gameplay::Super
