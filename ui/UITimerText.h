#pragma once
// A number label that counts in game time from Begin: the time left (Timer) or the time passed
// (Stopwatch), through its formatter, until the duration is reached, then calls back once and stops.

#include "engine/core/Delegate.h"
#include "ui/UINumericalText.h"

#include <cstdint>

namespace Vorn::UI {

enum class Timekeeper : std::int32_t { Timer = 0, Stopwatch = 1 };
enum class TimerState : std::int32_t { Idle = 0, Active = 1, Paused = 2 };
const Engine::EnumTable& DescribeEnum(Timekeeper);

class UITimerText : public UINumericalText {
    ENGINE_TYPE("Vorn.UI.UITimerText")
public:
    Timekeeper defaultTimekeeper = Timekeeper::Timer;
    float defaultTimeScale = 1.0f;
    /// Stop shows an empty text.
    bool clearOnComplete = true;

    UITimerText() = default;
    UITimerText& operator=(const UITimerText& other);

    void Begin(float seconds);
    void Begin(float seconds, Engine::Action<> onCompleted);
    void Begin(Timekeeper keeper, float seconds, Engine::Action<> onCompleted);
    void Begin(Timekeeper keeper, float scale, float seconds, Engine::Action<> onCompleted);

    /// Scaled seconds since Begin while active, else 0.
    float Elapsed() const;
    TimerState State() const { return state_; }
    /// The running (or last) run's length and its start on its clock.
    float Duration() const { return duration; }
    float StartTimestamp() const { return startTimestamp; }
    /// Shows the time; at the duration calls back and stops.
    virtual void Tick();
    /// Calls back and stops.
    void Finish();
    /// Freezes the display; a new Begin starts over.
    void Pause();
    /// Forgets the callback, goes idle and clears the label when asked to.
    void Stop();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override { Tick(); }

private:
    /// Calls the callback, then stops unless the callback began a new run.
    void Complete();

    TimerState state_ = TimerState::Idle;
    float startTimestamp = 0.0f;
    Timekeeper timekeeper = Timekeeper::Timer;
    float timeScale = 1.0f;
    float duration = 0.0f;
    Engine::Action<> onComplete;
    std::uint64_t runs_ = 0;
};

} // namespace Vorn::UI
