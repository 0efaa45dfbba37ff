#pragma once
// The practice mode's event hub: the match hub with no events of its own, cached on first use.

#include "engine/core/Ref.h"
#include "match/ModeEventsBase.h"

namespace Vorn::Gameplay {

class PracticeModeEvents : public ModeEventsBase {
    ENGINE_TYPE("Vorn.Gameplay.PracticeModeEvents")
public:
    /// The scene's hub, searched when none is cached; logs an error when there is none.
    static PracticeModeEvents* Instance();
    /// The same without the error.
    static bool HasInstance();

private:
    static PracticeModeEvents* Find();

    static inline Engine::Ref<PracticeModeEvents> cached_;
};

} // namespace Vorn::Gameplay
