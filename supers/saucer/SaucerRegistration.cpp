/*
 * Registers the saucer's component types by calling ComponentType::Of for each; a further
 * component of this Super gets its line here.
 */
#include "supers/saucer/SaucerRegistration.h"

#include "engine/core/ComponentType.h"
#include "supers/saucer/UFO.h"
#include "supers/saucer/UFODamageListener.h"
#include "supers/saucer/UFORenderer.h"

namespace Vorn::Gameplay::Super {

void RegisterSaucerSuperTypes() {
    Engine::ComponentType::Of<UFO>();
    Engine::ComponentType::Of<UFODamageListener>();
    Engine::ComponentType::Of<UFORenderer>();
}

} // namespace Vorn::Gameplay::Super
