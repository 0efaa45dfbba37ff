#pragma once
// The scheduler's tasks: delayed by game time, delayed by frames, and repeating by game time, each over
// a parameterless callable (the action kinds) or an ITaskListener (the listener kinds).

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "foundation/core/ITaskListener.h"

#include <cstdint>
#include <limits>

namespace SharedUtility {

/// The id of a task added without one.
inline constexpr std::int32_t NoTaskId = std::numeric_limits<std::int32_t>::min();

namespace Detail {
inline bool IsSet(const Engine::Action<>& action) {
    return static_cast<bool>(action);
}
inline bool IsSet(const ITaskListener* listener) {
    return listener != nullptr;
}

/// Calls the task's target; an exception is logged and the task goes on as if the call had succeeded.
template <class F>
void Guard(F&& call) {
    try {
        call();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}
} // namespace Detail

template <class T>
class Task {
public:
    virtual ~Task() = default;

    std::int32_t Id = NoTaskId;
    /// What to invoke; cleared once the task is spent.
    T TaskAction{};

    virtual bool IsDone() const { return !Detail::IsSet(TaskAction); }
    virtual void OnUpdate(float /*time*/) {}
    virtual void OnUpdate(int /*frameIndex*/) {}
    virtual void Invoke() {}
};

template <class T>
class DelayedTask : public Task<T> {
public:
    using Task<T>::OnUpdate;
    /// Game time at which the task is due.
    float Delay = 0.0f;

    void OnUpdate(float time) override {
        if (!this->IsDone() && Delay <= time) {
            this->Invoke();
            this->TaskAction = T{};
        }
    }
};

template <class T>
class FrameDelayedTask : public Task<T> {
public:
    using Task<T>::OnUpdate;
    /// Frame number at which the task is due (exact up to 2^24).
    float FrameIndex = 0.0f;

    void OnUpdate(int frameIndex) override {
        if (!this->IsDone() && FrameIndex <= static_cast<float>(frameIndex)) {
            this->Invoke();
            this->TaskAction = T{};
        }
    }
};

template <class T>
class RepeatingTask : public Task<T> {
public:
    using Task<T>::OnUpdate;
    float Rate = 0.0f;
    std::int32_t Count = 0;
    std::int32_t MaxRepeatCount = std::numeric_limits<std::int32_t>::max();
    float LastTimeInvoked = std::numeric_limits<float>::lowest();

    bool IsDone() const override { return !Detail::IsSet(this->TaskAction) || Count >= MaxRepeatCount; }

    // The next run is due Rate seconds after the frame that ran this one: lateness is not made up.
    void OnUpdate(float time) override {
        if (!IsDone() && LastTimeInvoked + Rate <= time) {
            LastTimeInvoked = time;
            ++Count;
            this->Invoke();
        }
    }
};

template <class Base>
class ActionInvoke : public Base {
public:
    void Invoke() override {
        auto action = this->TaskAction; // the callable may remove its own task
        Detail::Guard([&] { action(); });
    }
};

template <class Base>
class ListenerInvoke : public Base {
public:
    void Invoke() override {
        ITaskListener* listener = this->TaskAction;
        Detail::Guard([&] { listener->TaskInvoke(); });
    }
};

using DelayedAction = ActionInvoke<DelayedTask<Engine::Action<>>>;
using FrameDelayedAction = ActionInvoke<FrameDelayedTask<Engine::Action<>>>;
using RepeatingAction = ActionInvoke<RepeatingTask<Engine::Action<>>>;
using DelayedListener = ListenerInvoke<DelayedTask<ITaskListener*>>;
using FrameDelayedListener = ListenerInvoke<FrameDelayedTask<ITaskListener*>>;
using RepeatingListener = ListenerInvoke<RepeatingTask<ITaskListener*>>;

} // namespace SharedUtility
