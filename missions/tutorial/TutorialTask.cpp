/*
 * Drives a step from begin to finish and chains it to the steps that follow. Begin and Finish flip
 * the started flag and then call OnBegin or OnFinish, so a repeated call does nothing. A task with
 * the match bit set subscribes to status changes in Awake and begins on Active; a manual one waits
 * for someone to call Begin.
 */
#include "missions/tutorial/TutorialTask.h"

#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/ModeEventsBase.h"
#include "missions/tutorial/TutorialManager.h"

namespace Vorn::Gameplay::Tutorial {

const Engine::EnumTable& DescribeEnum(WhenToStart) {
    static const Engine::EnumTable table{{{"Manual", 0}, {"OnMatchStatusActive", 2}}, false};
    return table;
}

// Both sounds start with no action, which holds until a scene or an assignment sets another.
TutorialTask::TutorialTask() {
    onBeginSFX.action = UI::ClipAction::None;
    onFinishedSFX.action = UI::ClipAction::None;
}

// The running flag and the handlers on onStart and onFinished are not copied, so the target keeps
// its own.
TutorialTask& TutorialTask::operator=(const TutorialTask& other) {
    Behaviour::operator=(other);
    whenToStart = other.whenToStart;
    endTutorialWhenFinished = other.endTutorialWhenFinished;
    logAnalyticsStepIndex = other.logAnalyticsStepIndex;
    nextTasks = other.nextTasks;
    onBeginSFX = other.onBeginSFX;
    onFinishedSFX = other.onFinishedSFX;
    return *this;
}

const Engine::FieldTable& TutorialTask::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("whenToStart", &TutorialTask::whenToStart)
                                  .Field("endTutorialWhenFinished", &TutorialTask::endTutorialWhenFinished)
                                  .Field("logAnalyticsStepIndex", &TutorialTask::logAnalyticsStepIndex)
                                  .Field("nextTasks", &TutorialTask::nextTasks)
                                  .Field("onBeginSFX", &TutorialTask::onBeginSFX)
                                  .Field("onFinishedSFX", &TutorialTask::onFinishedSFX);
    return table;
}

// OnMatchStatusActive gives 2 & 2 = 2, which is true; Manual gives 0 & 2 = 0.
bool TutorialTask::StartsWithMatch() const {
    return (static_cast<std::int32_t>(whenToStart) &
            static_cast<std::int32_t>(WhenToStart::OnMatchStatusActive)) != 0;
}

void TutorialTask::Awake() {
    if (StartsWithMatch()) {
        ModeEventsBase::OnMatchStatusChange.Add(
            Engine::Action<MatchStatus, MatchStatus>::Bind<&TutorialTask::OnMatchStatusChange>(this));
    }
}

void TutorialTask::OnDestroy() {
    // The handler is not stored, so it is bound again from the same method and object as in Awake.
    ModeEventsBase::OnMatchStatusChange.Remove(
        Engine::Action<MatchStatus, MatchStatus>::Bind<&TutorialTask::OnMatchStatusChange>(this));
}

void TutorialTask::OnMatchStatusChange(MatchStatus, MatchStatus status) {
    if (status == MatchStatus::Active) {
        Begin();
    }
}

void TutorialTask::Begin() {
    if (IsStarted()) {
        return;
    }
    // Set before the hook, so a handler of onStart that calls Begin again returns at the check
    // above.
    SetIsStarted(true);
    OnBegin();
}

void TutorialTask::Finish() {
    if (!IsStarted()) {
        return;
    }
    // Cleared before the hook: a nested Finish returns at once, and a chain of next tasks that
    // leads back here can begin this task anew.
    SetIsStarted(false);
    OnFinish();
}

void TutorialTask::OnBegin() {
    SharedUtility::Tools::SafeInvoke(onStart);
    onBeginSFX.Invoke();
}

void TutorialTask::OnFinish() {
    // The next tasks begin before anything else, so a closing task still hands over first.
    for (const Engine::Ref<TutorialTask>& next : std::vector<Engine::Ref<TutorialTask>>(nextTasks)) {
        // The loop walks a copy of nextTasks, so a task begun here can change the list without
        // breaking the iteration.
        if (TutorialTask* task = next.Get()) {
            task->Begin();
        } else {
            Engine::Debug::LogError("Tutorial task " + gameObject()->name() + " has an empty next task");
        }
    }
    SharedUtility::Tools::SafeInvoke(onFinished);
    if (logAnalyticsStepIndex > 0) {
        SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnTutorialStep, logAnalyticsStepIndex);
    }
    onFinishedSFX.Invoke();
    // Comes last, so the next tasks, the handlers and the step report have all had their turn
    // before the tutorial is ended.
    if (endTutorialWhenFinished) {
        if (TutorialManager* manager = TutorialManager::Inst()) {
            manager->Finish(false);
        } else {
            Engine::Debug::LogError("TutorialManager is null");
        }
    }
}

} // namespace Vorn::Gameplay::Tutorial
