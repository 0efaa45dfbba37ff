/*
 * Passes looks to the registry installed at that moment; a new look is registered before its first
 * refresh, so it is already listed when it refreshes.
 */
#include "match/ITeamGraphicRegistry.h"

namespace Vorn::Gameplay {

ITeamGraphicRegistry& ITeamGraphicRegistry::Get() {
    static NoTeamGraphicRegistry none;
    return installed_ != nullptr ? *installed_ : none;
}

void ITeamGraphicRegistry::Created(ITeamGraphic& graphic) {
    Get().Register(graphic);
    graphic.Refresh();
}

void ITeamGraphicRegistry::Destroyed(ITeamGraphic& graphic) {
    Get().Unregister(graphic);
}

} // namespace Vorn::Gameplay
