#pragma once
// Routines: work that runs across frames, written as C++20 coroutines hosted on a Behaviour.
//
//   Engine::Routine Blink(Ref<Renderer> r) {          // take arguments by value: the frame outlives the call
//       co_await Engine::WaitForSeconds(0.5f);
//       co_await Other();                             // nested: resumes here after Other has finished
//       co_await Engine::NextFrame{};
//   }
//   Coroutine c = behaviour->StartCoroutine(Blink(renderer));
//
// Starting a routine runs its first step before StartCoroutine returns. Waits resume, at the earliest:
//   NextFrame, WaitForFrames, WaitForSeconds (game time), WaitForSecondsRealtime   in a later frame, after
//       every Update and before LateUpdate;
//   WaitUntil / WaitWhile (polled), another Coroutine that has ended
//       at the next routine pass after every Update (the same frame when awaited before that pass);
//   a nested routine that has finished   right after its last step, in the same routine pass (at the next
//       pass when it finished inside the StartCoroutine call);
//   WaitForEndOfFrame   at the end of the frame, after rendering;
//   WaitForFixedUpdate  after the next fixed step's physics.
// A routine ends, without its remaining steps, when its host is destroyed, the host's object is
// deactivated or the host is disabled, or when it is stopped. An exception inside a routine is logged as
// an exception and ends that routine and every routine that awaited it (nested or through its Coroutine):
// none of them is resumed. Lambdas that are coroutines must
// not capture: captures die with the lambda object, not with the routine.
//
// GCC 12 destroys the captures of a lambda written inside a co_await expression twice. Name it first:
//   auto done = [request] { return request->IsDone(); };
//   co_await WaitUntil(done);        // not: co_await WaitUntil([request] { ... });

#include "engine/core/Delegate.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

class RoutineTask;

namespace Detail {
enum class WaitKind {
    NextFrame,
    Frames,
    GameSeconds,
    RealSeconds,
    Until,
    While,
    EndOfFrame,
    FixedStep,
    Child,
    Other
};

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double amount = 0.0;
    Func<bool> predicate;
    std::shared_ptr<RoutineTask> other; // held so that how it ended stays readable
};
} // namespace Detail

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// Gives up ownership of the coroutine frame (to the engine's routine runner).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested: its first step runs at once.
    bool await_ready() const noexcept { return !handle_; }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

namespace Detail {
/// Records what the suspended routine waits for.
void Suspend(Routine::Handle routine, Wait wait);

template <WaitKind Kind>
struct SimpleWait {
    double amount = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { Suspend(routine, Wait{Kind, amount, {}, {}}); }
    void await_resume() const noexcept {}
};
} // namespace Detail

/// Resumes in the next frame.
struct NextFrame : Detail::SimpleWait<Detail::WaitKind::NextFrame> {};

/// Resumes `frames` frames later (at least one).
struct WaitForFrames : Detail::SimpleWait<Detail::WaitKind::Frames> {
    explicit WaitForFrames(int frames) { amount = frames; }
};

/// Resumes once this many seconds of game time (scaled) have passed, in a later frame.
struct WaitForSeconds : Detail::SimpleWait<Detail::WaitKind::GameSeconds> {
    explicit WaitForSeconds(float seconds) { amount = seconds; }
};

/// Resumes once this many seconds of real time have passed, in a later frame.
struct WaitForSecondsRealtime : Detail::SimpleWait<Detail::WaitKind::RealSeconds> {
    explicit WaitForSecondsRealtime(float seconds) { amount = seconds; }
};

/// Resumes at the end of the frame, after rendering.
struct WaitForEndOfFrame : Detail::SimpleWait<Detail::WaitKind::EndOfFrame> {};

/// Resumes after the next fixed step.
struct WaitForFixedUpdate : Detail::SimpleWait<Detail::WaitKind::FixedStep> {};

/// Resumes at the first routine pass where the condition holds.
struct WaitUntil {
    explicit WaitUntil(Func<bool> predicate) : condition(std::move(predicate)) {}
    Func<bool> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        Detail::Suspend(routine, Detail::Wait{Detail::WaitKind::Until, 0.0, condition, {}});
    }
    void await_resume() const noexcept {}
};

/// Resumes at the first routine pass where the condition no longer holds.
struct WaitWhile {
    explicit WaitWhile(Func<bool> predicate) : condition(std::move(predicate)) {}
    Func<bool> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        Detail::Suspend(routine, Detail::Wait{Detail::WaitKind::While, 0.0, condition, {}});
    }
    void await_resume() const noexcept {}
};

/// A started routine. Empty when the start was refused; awaiting it waits until it has ended.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    /// True while the routine has steps left to run.
    bool IsRunning() const;
    explicit operator bool() const { return !task_.expired() || started_; }
    friend bool operator==(const Coroutine& a, const Coroutine& b) {
        return !a.task_.owner_before(b.task_) && !b.task_.owner_before(a.task_);
    }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle routine) const {
        Detail::Suspend(routine, Detail::Wait{Detail::WaitKind::Other, 0.0, {}, task_.lock()});
    }
    void await_resume() const noexcept {}

    const std::weak_ptr<RoutineTask>& Task() const { return task_; }

private:
    friend class RoutineRunner;
    std::weak_ptr<RoutineTask> task_;
    bool started_ = false;
};

} // namespace Engine
