#include "match/modes/football/Goalpost.h"

#include "engine/core/Find.h"
#include "engine/core/Transform.h"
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

Goalpost* Goalpost::FindOpposer(std::uint8_t teamId) {
    for (Goalpost* goal : Engine::FindObjectsOfType<Goalpost>()) {
        if (goal->teamId != teamId) {
            return goal;
        }
    }
    return nullptr;
}

Engine::Vector3 Goalpost::GetShootPoint(const Engine::Vector3& startPoint, const Engine::Vector3& direction,
                                        float height01, float accuracy01) const {
    (void)startPoint;
    (void)direction;
    (void)height01;
    (void)accuracy01;
    return transform()->position();
}

} // namespace Vorn::Gameplay
