#include "supers/held/HeldRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/held/FireBreathing.h"
#include "supers/held/FireBreathingFX.h"
#include "supers/held/ResizeBody.h"

namespace Vorn::Gameplay::Super {

void RegisterHeldSuperTypes() {
    Engine::ComponentType::Of<FireBreathing>();
    Engine::ComponentType::Of<FireBreathingFX>();
    Engine::ComponentType::Of<ResizeBody>();
}

} // namespace Vorn::Gameplay::Super
