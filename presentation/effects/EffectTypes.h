#pragma once
// Makes the client's effects known to the scene and template readers: the arenas' animators, the ball's
// and the pickups' visuals, the strike's aiming line and the chickens' highlight. Only programs that show
// the match register them; a dedicated server leaves their names out (ClientEffectTypeNames.h).

#include <vector>

namespace Engine {
struct ComponentType;
}

namespace Vorn::Gameplay {

/// Registers the effects once and returns their types, in registration order.
const std::vector<const Engine::ComponentType*>& RegisterEffectTypes();

} // namespace Vorn::Gameplay
