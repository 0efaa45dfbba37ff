/*
 * Keeps one process-wide set of hooks and passes a look's creation and destruction on to it; an
 * empty hook is skipped, so no manager has to be installed.
 */
#include "match/TeamGraphicHooks.h"

namespace Vorn::Gameplay {

TeamGraphicHooks& TeamGraphicHooks::Get() {
    static TeamGraphicHooks hooks;
    return hooks;
}

void TeamGraphicHooks::Reset() {
    Get() = TeamGraphicHooks{};
}

void TeamGraphicHooks::Created(ITeamGraphic& graphic) {
    if (const auto& add = Get().registerGraphic) {
        add(graphic);
    }
    graphic.Refresh();
}

void TeamGraphicHooks::Destroyed(ITeamGraphic& graphic) {
    if (const auto& remove = Get().unregisterGraphic) {
        remove(graphic);
    }
}

} // namespace Vorn::Gameplay
