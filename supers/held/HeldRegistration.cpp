#include "supers/held/HeldRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/held/FireBreathing.h"
#include "supers/held/Jetpack.h"
#include "supers/held/JetpackFX.h"

namespace Vorn::Gameplay::Super {

void RegisterHeldSuperTypes() {
    Engine::ComponentType::Of<FireBreathing>();
    Engine::ComponentType::Of<Jetpack>();
    Engine::ComponentType::Of<JetpackFX>();
}

} // namespace Vorn::Gameplay::Super
