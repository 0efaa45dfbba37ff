#include "match/modes/football/Goalpost.h"

#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::Gameplay {

Goalpost& Goalpost::operator=(const Goalpost& other) {
    Behaviour::operator=(other);
    teamId = other.teamId;
    return *this;
}

const Engine::FieldTable& Goalpost::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("teamId", &Goalpost::teamId);
    return table;
}

void Goalpost::SetIsInside(bool value) {
    if (value == isInside_) {
        return;
    }
    isInside_ = value;
    SharedUtility::Tools::SafeInvoke(OnIsInsideChanged, this);
}

} // namespace Vorn::Gameplay
