/*
 * Reports each look to the team graphic registry when it awakes and again when it is destroyed, so
 * derived looks need no registration code.
 */
#include "presentation/team/TeamGraphic.h"

#include "engine/core/FieldTable.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& TeamGraphic::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("teamIndex", &TeamGraphic::teamIndex);
    return table;
}

void TeamGraphic::Awake() {
    ITeamGraphicRegistry::Created(*this);
}

void TeamGraphic::OnDestroy() {
    ITeamGraphicRegistry::Destroyed(*this);
}

} // namespace Vorn::Gameplay
