#pragma once
// A bot module: a part of a bot's (or a bot behaviour's) work that runs behind its own interval. The
// interval is counted from the module's last run, so the runs drift with the frame times instead of
// keeping a fixed grid. Owned by its manager, which calls SetUp, Update each frame, and Destroy.

#include "engine/core/Time.h"
#include "foundation/core/ModuleBase.h"

namespace Vorn::Gameplay {

template <class T>
class AI_Module : public SharedUtility::ModuleBase<T> {
public:
    /// The game time after which OnUpdate may run again; a module may move it inside OnUpdate.
    float nextUpdateTime = 0.0f;

    virtual float UpdateInterval() const { return 1.0f / 30.0f; }

    /// Runs OnUpdate when the game time has passed nextUpdateTime (an interval of 0: every frame).
    void Update() {
        const float now = Engine::Time::time();
        if (now > nextUpdateTime) {
            nextUpdateTime = now + UpdateInterval();
            OnUpdate();
        }
    }

protected:
    virtual void OnUpdate() {}
};

} // namespace Vorn::Gameplay
