#pragma once
// One step of the scripted tutorial match. A task begins (by itself when the match turns Active, or when
// another task or a scene callback begins it), does its work and finishes; finishing begins its next tasks
// in order, reports its step and may end the tutorial. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "match/MatchTypes.h"
#include "ui/sound/SoundClipAction.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::Tutorial {

/// Tested as a bit: only OnMatchStatusActive starts a task by itself.
enum class WhenToStart : std::int32_t { Manual = 0, OnMatchStatusActive = 2 };
const Engine::EnumTable& DescribeEnum(WhenToStart);

class TutorialTask : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialTask")
public:
    TutorialTask();
    TutorialTask& operator=(const TutorialTask& other);

    WhenToStart whenToStart = WhenToStart::Manual;
    bool endTutorialWhenFinished = false;
    /// Reported as the tutorial's step when the task finishes; 0 or less reports nothing.
    std::int32_t logAnalyticsStepIndex = 0;
    std::vector<Engine::Ref<TutorialTask>> nextTasks;
    /// Run when the task begins and when it finishes; a failing handler is logged.
    Engine::Event<> onStart;
    Engine::Event<> onFinished;
    UI::SoundClipAction onBeginSFX;
    UI::SoundClipAction onFinishedSFX;

    virtual bool IsStarted() const { return isStarted_; }
    virtual void SetIsStarted(bool value) { isStarted_ = value; }

    /// Nothing while running.
    virtual void Begin();
    /// Nothing while not running.
    virtual void Finish();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnBegin();
    virtual void OnFinish();

private:
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    bool StartsWithMatch() const;

    bool isStarted_ = false;
};

} // namespace Vorn::Gameplay::Tutorial
