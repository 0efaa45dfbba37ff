/*
 * Registers SpringPunchFX as an engine component type through a single function without arguments.
 */
#include "supers/springpunch/SpringpunchRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/springpunch/SpringPunchFX.h"

namespace Vorn::Gameplay::Super {

void RegisterSpringpunchSuperTypes() {
    Engine::ComponentType::Of<SpringPunchFX>();
}

} // namespace Vorn::Gameplay::Super
