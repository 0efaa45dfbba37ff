/*
 * Passes each change of the inherited in-range flag on to two lists of links through Apply, which
 * skips empty references.
 */
#include "match/arena/YoyoMeshLink.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& YoyoMeshLink::DesignerFields() {
    static const auto table = Engine::FieldTable(&YoyoActionTrigger::DesignerFields())
                                  .Field("offLinks", &YoyoMeshLink::offLinks)
                                  .Field("navLinks", &YoyoMeshLink::navLinks);
    return table;
}

void YoyoMeshLink::Awake() {
    YoyoActionTrigger::Awake();
    // OnInRangeChanged runs only on a change, so the starting flag has to be applied here for the
    // links to match it.
    Apply(InRange());
}

void YoyoMeshLink::OnInRangeChanged(bool inRange) {
    YoyoActionTrigger::OnInRangeChanged(inRange);
    Apply(inRange);
}

void YoyoMeshLink::Apply(bool inRange) {
    for (const auto& link : offLinks) {
        if (link) {
            link->SetActivated(inRange);
        }
    }
    for (const auto& link : navLinks) {
        if (link) {
            link->SetEnabled(inRange);
        }
    }
}

} // namespace Vorn::Gameplay
