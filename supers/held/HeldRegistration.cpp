/*
 * Names the held Supers' component types, their effects and collider included, to
 * Engine::ComponentType in one place, so a caller needs none of their headers.
 */
#include "supers/held/HeldRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/held/FireBreathing.h"
#include "supers/held/FireBreathingFX.h"
#include "supers/held/GroundShell.h"
#include "supers/held/GroundShellCollider.h"
#include "supers/held/GroundShellFX.h"
#include "supers/held/GroundSwim.h"
#include "supers/held/GroundSwimFX.h"
#include "supers/held/Invisibility.h"
#include "supers/held/Jetpack.h"
#include "supers/held/JetpackFX.h"
#include "supers/held/ResizeBody.h"
#include "supers/held/SpringPunch.h"

namespace Vorn::Gameplay::Super {

// The results of the calls are dropped; only the call for each type matters. A new held component
// needs its own line here and its header above.
void RegisterHeldSuperTypes() {
    Engine::ComponentType::Of<FireBreathing>();
    Engine::ComponentType::Of<FireBreathingFX>();
    Engine::ComponentType::Of<ResizeBody>();
    Engine::ComponentType::Of<GroundShell>();
    Engine::ComponentType::Of<GroundShellCollider>();
    Engine::ComponentType::Of<GroundShellFX>();
    Engine::ComponentType::Of<SpringPunch>();
    Engine::ComponentType::Of<GroundSwim>();
    Engine::ComponentType::Of<GroundSwimFX>();
    Engine::ComponentType::Of<Invisibility>();
    Engine::ComponentType::Of<Jetpack>();
    Engine::ComponentType::Of<JetpackFX>();
}

} // namespace Vorn::Gameplay::Super
