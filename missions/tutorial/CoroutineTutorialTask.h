#pragma once
// A tutorial task whose work is a routine across frames: it counts as started exactly while it holds its
// routine, and the routine calls Finish as its last step. Main thread.

#include "engine/core/Routine.h"
#include "missions/tutorial/TutorialTask.h"

#include <optional>

namespace Vorn::Gameplay::Tutorial {

class CoroutineTutorialTask : public TutorialTask {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.CoroutineTutorialTask")
public:
    bool IsStarted() const override { return current.has_value(); }
    /// The routine handle is the state; nothing else sets it.
    void SetIsStarted(bool) override {}

    void Begin() override;
    void Finish() override;

protected:
    /// The task's work; the base waits one frame and ends without finishing.
    virtual Engine::Routine Coroutine();

    /// Engaged from Begin to Finish; the handle is empty while the routine runs its first step.
    std::optional<Engine::Coroutine> current;
};

} // namespace Vorn::Gameplay::Tutorial
