/*
 * Passes a position and radius unchanged to the matching static event; distance tests are left to
 * the listeners, as in FireBreathing::OnFreezeEvent.
 */
#include "supers/WorldEvents.h"

#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::Gameplay::Super {

void WorldEvents::RaiseFire(const Engine::Vector3& position, float radius) {
    SharedUtility::Tools::SafeInvoke(OnFireEvent, position, radius);
}

void WorldEvents::RaiseFreeze(const Engine::Vector3& position, float radius) {
    SharedUtility::Tools::SafeInvoke(OnFreezeEvent, position, radius);
}

} // namespace Vorn::Gameplay::Super
