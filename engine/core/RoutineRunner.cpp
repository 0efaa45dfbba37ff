#include "engine/core/RoutineRunner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

RoutineTask::~RoutineTask() {
    DestroyFrames();
}

void RoutineTask::DestroyFrames() {
    // Innermost first: a nested routine's frame lives inside its caller's wait.
    auto frames = std::move(stack);
    stack.clear();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        it->destroy();
    }
}

namespace Detail {

void Suspend(Routine::Handle routine, Wait wait) {
    RoutineTask* task = routine.promise().task;
    if (task == nullptr) {
        return;
    }
    task->wait = std::move(wait);
    task->waitFrame = Time::frameCount();
    task->waitPass = Runtime::Get().routines.passes;
    task->waitStart = task->wait.kind == WaitKind::RealSeconds ? Time::realtimeSinceStartupAsDouble()
                                                               : Time::timeAsDouble();
    if (task->wait.kind == WaitKind::Frames && task->wait.amount < 1.0) {
        task->wait.amount = 1.0;
    }
}

} // namespace Detail

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    Handle child = Release();
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    if (task != nullptr) {
        task->stack.push_back(child);
    }
    return child;
}

bool Coroutine::IsRunning() const {
    auto task = task_.lock();
    return task && !task->finished;
}

Coroutine RoutineRunner::Start(Behaviour& host, Routine routine) {
    if (!routine) {
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->host = &host;
    task->hostAddress = &host;
    Routine::Handle handle = routine.Release();
    handle.promise().task = task.get();
    task->stack.push_back(handle);
    tasks_.push_back(task);
    Coroutine coroutine(task);
    coroutine.started_ = true;
    Advance(task, false);
    return coroutine;
}

void RoutineRunner::Stop(const Coroutine& coroutine) {
    if (auto task = coroutine.Task().lock()) {
        Finish(*task);
    }
}

void RoutineRunner::StopAll(const Behaviour& host) {
    // Index loop: finishing a task destroys frames, whose locals may start other routines.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto task = tasks_[i];
        if (!task->finished && task->hostAddress == &host) {
            Finish(*task);
        }
    }
}

void RoutineRunner::Finish(RoutineTask& task) {
    if (task.finished) {
        return;
    }
    if (task.running) {
        task.stopRequested = true; // destroyed once its current step returns
        return;
    }
    task.finished = true;
    task.wait = {}; // drops the routine it waited on
    task.DestroyFrames();
}

bool RoutineRunner::IsDue(RoutineTask& task, Phase phase) {
    using Detail::WaitKind;
    const auto& wait = task.wait;
    switch (wait.kind) {
    case WaitKind::EndOfFrame:
        return phase == Phase::EndOfFrame;
    case WaitKind::FixedStep:
        return phase == Phase::FixedStep;
    default:
        break;
    }
    if (phase != Phase::AfterUpdate) {
        return false;
    }
    const auto frame = Time::frameCount();
    switch (wait.kind) {
    case WaitKind::NextFrame:
        return frame > task.waitFrame;
    case WaitKind::Frames:
        return frame >= task.waitFrame + static_cast<std::int32_t>(wait.amount);
    case WaitKind::GameSeconds:
        return frame > task.waitFrame && Time::timeAsDouble() - task.waitStart >= wait.amount;
    case WaitKind::RealSeconds:
        return frame > task.waitFrame && Time::realtimeSinceStartupAsDouble() - task.waitStart >= wait.amount;
    case WaitKind::Until:
        return passes > task.waitPass && wait.predicate && wait.predicate();
    case WaitKind::While:
        return passes > task.waitPass && !(wait.predicate && wait.predicate());
    case WaitKind::Child:
        return passes > task.waitPass;
    case WaitKind::Other:
        return passes > task.waitPass && (!wait.other || wait.other->finished);
    default:
        return false;
    }
}

void RoutineRunner::Advance(const std::shared_ptr<RoutineTask>& task, bool inPass) {
    for (;;) {
        task->running = true;
        task->stack.back().resume();
        task->running = false;
        if (task->stopRequested) {
            task->stopRequested = false;
            Finish(*task);
            return;
        }
        Routine::Handle top = task->stack.back();
        if (!top.done()) {
            return; // waiting
        }
        if (auto exception = top.promise().exception) {
            Debug::LogException(exception);
            task->failed = true;
            Finish(*task);
            return;
        }
        task->stack.pop_back();
        top.destroy();
        if (task->stack.empty()) {
            task->finished = true;
            task->wait = {};
            return;
        }
        if (!inPass) {
            // Ended inside the start call: the caller resumes at the next pass, not inside that call.
            task->wait = Detail::Wait{Detail::WaitKind::Child, 0.0, {}, {}};
            task->waitPass = passes;
            return;
        }
        // Ended in a pass: the caller resumes in the same pass, after the nested routine's last step.
    }
}

void RoutineRunner::Run(Phase phase) {
    if (phase == Phase::AfterUpdate) {
        ++passes;
    }
    ++depth_;
    const std::size_t count = tasks_.size(); // routines started during the pass wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        auto task = tasks_[i];
        if (task->finished) {
            continue;
        }
        if (!task->host) {
            Finish(*task);
            continue;
        }
        if (task->wait.kind == Detail::WaitKind::Other && task->wait.other && task->wait.other->failed) {
            Finish(*task); // what waited on a failed routine is not resumed
            continue;
        }
        bool due = false;
        try {
            due = IsDue(*task, phase);
        } catch (...) {
            Debug::LogException(std::current_exception());
            Finish(*task);
            continue;
        }
        if (due) {
            Advance(task, true);
        }
    }
    --depth_;
    if (depth_ == 0) {
        std::erase_if(tasks_, [](const auto& task) { return task->finished; });
    }
}

void RoutineRunner::Clear() {
    auto tasks = std::move(tasks_);
    tasks_.clear();
    for (auto& task : tasks) {
        task->finished = true;
        task->wait = {};
        task->DestroyFrames();
    }
}

} // namespace Engine
