/*
 * Counts down or up on a numerical text by the engine's clock. The shorter Begin overloads fill in
 * the defaults and end in the four-argument one, which records start, scale and duration and makes
 * the timer active. Tick derives the elapsed time from the start timestamp instead of summing
 * steps, updates the text and calls Complete at the end; Finish calls it at once. Complete runs
 * the callback and then Stop, which makes the timer idle.
 */
#include "ui/UITimerText.h"

#include "engine/core/Time.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::UI {

const Engine::EnumTable& DescribeEnum(Timekeeper) {
    static const Engine::EnumTable table{{{"Timer", 0}, {"Stopwatch", 1}}, false};
    return table;
}

UITimerText& UITimerText::operator=(const UITimerText& other) {
    UINumericalText::operator=(other);
    // Only the defaults are copied here, not a run in progress.
    defaultTimekeeper = other.defaultTimekeeper;
    defaultTimeScale = other.defaultTimeScale;
    clearOnComplete = other.clearOnComplete;
    return *this;
}

void UITimerText::Begin(float seconds) {
    Begin(defaultTimekeeper, defaultTimeScale, seconds, {});
}

void UITimerText::Begin(float seconds, Engine::Action<> onCompleted) {
    Begin(defaultTimekeeper, defaultTimeScale, seconds, std::move(onCompleted));
}

void UITimerText::Begin(Timekeeper keeper, float seconds, Engine::Action<> onCompleted) {
    Begin(keeper, defaultTimeScale, seconds, std::move(onCompleted));
}

void UITimerText::Begin(Timekeeper keeper, float scale, float seconds, Engine::Action<> onCompleted) {
    onComplete = std::move(onCompleted);
    startTimestamp = Engine::Time::time();
    timekeeper = keeper;
    timeScale = scale;
    duration = seconds;
    state_ = TimerState::Active;
    ++runs_;
}

float UITimerText::Elapsed() const {
    return state_ == TimerState::Active ? (Engine::Time::time() - startTimestamp) * timeScale : 0.0f;
}

void UITimerText::Tick() {
    if (state_ != TimerState::Active) {
        return;
    }
    const float elapsed = Elapsed();
    // Three seconds into a run with duration 10 and scale 2, elapsed is 6, so a Timer shows 4 and
    // a Stopwatch 6.
    UpdateText(timekeeper == Timekeeper::Timer ? duration - elapsed : elapsed);
    if (elapsed >= duration) {
        Complete();
    }
}

void UITimerText::Finish() {
    Complete();
}

void UITimerText::Complete() {
    // The callback may call Begin again. If run 3 completes and its callback begins run 4, the
    // numbers differ and Stop is skipped, as it would drop the new run's callback and make it
    // idle.
    const std::uint64_t run = runs_;
    SharedUtility::Tools::SafeInvoke(onComplete);
    if (run == runs_) {
        Stop();
    }
}

void UITimerText::Pause() {
    state_ = TimerState::Paused;
}

void UITimerText::Stop() {
    // Stopping does not run the callback, and dropping it keeps a later Finish from running it.
    onComplete = {};
    state_ = TimerState::Idle;
    // Applies to each Stop, not just to one reached through completion.
    if (LocalizedText* label = clearOnComplete ? text.Get() : nullptr) {
        label->SetTextValue({});
    }
}

const Engine::FieldTable& UITimerText::DesignerFields() {
    static const auto table = Engine::FieldTable(&UINumericalText::DesignerFields())
                                  .Field("defaultTimekeeper", &UITimerText::defaultTimekeeper)
                                  .Field("defaultTimeScale", &UITimerText::defaultTimeScale)
                                  .Field("clearOnComplete", &UITimerText::clearOnComplete);
    return table;
}

} // namespace Vorn::UI
