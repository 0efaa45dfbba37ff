#include "supers/held/HeldRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/held/FireBreathing.h"
#include "supers/held/FireBreathingFX.h"

namespace Vorn::Gameplay::Super {

void RegisterHeldSuperTypes() {
    Engine::ComponentType::Of<FireBreathing>();
    Engine::ComponentType::Of<FireBreathingFX>();
}

} // namespace Vorn::Gameplay::Super
