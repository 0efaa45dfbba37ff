#pragma once
// The match host as the state machine calls it: shutting the match down, and the action that follows a
// finished match. A scene singleton; without one the calls reach nobody.

#include "foundation/core/MonoSingleton.h"

namespace Vorn::Gameplay {

class GameplayManager : public SharedUtility::MonoSingleton<GameplayManager> {
    ENGINE_TYPE("Vorn.Gameplay.GameplayManager")
public:
    /// Authority: kicks the humans out and destroys the bots.
    virtual void KillServer() {}
    /// Authority: the arena's finished action (by default the players are kicked out).
    virtual void MatchFinishedAction() {}
};

} // namespace Vorn::Gameplay
