#include "bots/AI_Relocate.h"

namespace Vorn::Gameplay {

void AI_Relocate::Relocate(Engine::Component* /*target*/, const Engine::Vector3& /*destination*/) {}

} // namespace Vorn::Gameplay
