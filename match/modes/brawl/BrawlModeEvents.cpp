/*
 * Passes a pickup's activity change to the class-wide event through the SafeInvoke helper.
 */
#include "match/modes/brawl/BrawlModeEvents.h"

#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::Gameplay {

void BrawlModeEvents::RaiseOnPointActivityChanged(BrawlPointObject* point) {
    SharedUtility::Tools::SafeInvoke(OnPointActivityChanged, point);
}

} // namespace Vorn::Gameplay
