#pragma once
// The brawl's event hub: the match hub plus one class-wide event for pickups turning active or idle.
// Every peer raises it itself from the pickup's own synchronised state, so it carries no calls of its own.

#include "engine/core/ClassEvent.h"
#include "match/ModeEventsBase.h"

namespace Vorn::Gameplay {

class BrawlPointObject;

class BrawlModeEvents : public ModeEventsBase {
    ENGINE_TYPE("Vorn.Gameplay.BrawlModeEvents")
public:
    static inline Engine::ClassEvent<BrawlPointObject*> OnPointActivityChanged;

    static void RaiseOnPointActivityChanged(BrawlPointObject* point);
};

} // namespace Vorn::Gameplay
