#pragma once
// One list of pending tasks in insertion order, with the add, remove and update passes of the scheduler.
// Ids are per container, from a random stream of its own. Main thread only.

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/core/Task.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace SharedUtility {

template <class TAction, class TTask, class TDelayed, class TFrameDelayed, class TRepeating>
class TaskContainer {
public:
    // Shared: a pass keeps the task it is running alive even if its callable removes it.
    std::vector<std::shared_ptr<TTask>> Tasks;

    TaskContainer() = default;
    // A copied scheduler starts empty: tasks belong to the container that took them.
    TaskContainer(const TaskContainer&) {}
    TaskContainer& operator=(const TaskContainer&) { return *this; }

    /// Adds a prepared task: a task with an id replaces every pending task with that id.
    std::int32_t Add(std::shared_ptr<TTask> task) {
        if (task->Id != NoTaskId) {
            Remove(task->Id);
        }
        const std::int32_t id = task->Id;
        Tasks.push_back(std::move(task));
        return id;
    }

    std::int32_t AddDelayed(TAction action, float delay) {
        return AddDelayed(std::move(action), delay, GenerateUniqueId());
    }
    std::int32_t AddDelayed(TAction action, float delay, std::int32_t id) {
        auto task = std::make_shared<TDelayed>();
        task->TaskAction = std::move(action);
        task->Id = id;
        task->Delay = Engine::Time::time() + delay;
        return Add(std::move(task));
    }

    std::int32_t AddFrameDelayed(TAction action, int frames = 1, bool generateUniqueId = false) {
        return AddFrameDelayed(std::move(action), frames, generateUniqueId ? GenerateUniqueId() : NoTaskId);
    }
    std::int32_t AddFrameDelayed(TAction action, int frames, std::int32_t id) {
        auto task = std::make_shared<TFrameDelayed>();
        task->TaskAction = std::move(action);
        task->Id = id;
        task->FrameIndex = static_cast<float>(Engine::Time::frameCount() + frames);
        return Add(std::move(task));
    }

    std::int32_t AddRepeating(TAction action, float repeatRateInSeconds,
                              std::int32_t maxRepeatCount = std::numeric_limits<std::int32_t>::max(),
                              float initialDelay = 0.0f, bool generateUniqueId = false) {
        return AddRepeating(std::move(action), repeatRateInSeconds, maxRepeatCount, initialDelay,
                            generateUniqueId ? GenerateUniqueId() : NoTaskId);
    }
    std::int32_t AddRepeating(TAction action, float rate, std::int32_t maxRepeatCount, float initialDelay,
                              std::int32_t id) {
        auto task = std::make_shared<TRepeating>();
        task->TaskAction = std::move(action);
        task->Id = id;
        task->Rate = rate;
        task->MaxRepeatCount = maxRepeatCount;
        task->LastTimeInvoked = (Engine::Time::time() - rate) + initialDelay;
        return Add(std::move(task));
    }

    /// Removes every task whose target is this very callable or listener. Returns 0.
    std::int32_t Remove(const TAction& action) {
        std::erase_if(Tasks, [&](const auto& task) { return task->TaskAction == action; });
        return 0;
    }

    /// Removes every task with this id (the no-id value removes every task added without one). Returns 0.
    std::int32_t Remove(std::int32_t id) {
        std::erase_if(Tasks, [&](const auto& task) { return task->Id == id; });
        return 0;
    }

    void RemoveAll() { Tasks.clear(); }

    bool Contains(std::int32_t taskId) const {
        for (const auto& task : Tasks) {
            if (task->Id == taskId) {
                return true;
            }
        }
        return false;
    }

    /// A random id in [1, 2147483646] not in use, drawn from this container's own stream.
    std::int32_t GenerateUniqueId() const {
        const Engine::Random::State game = Engine::Random::GetState();
        Engine::Random::SetState(ids_);
        std::int32_t id;
        do {
            id = Engine::Random::Range(1, std::numeric_limits<std::int32_t>::max());
        } while (Contains(id));
        ids_ = Engine::Random::GetState();
        Engine::Random::SetState(game);
        return id;
    }

    /// The time pass: from the last task to the first, the start fixed when the pass begins.
    void Update(float time) {
        Pass([time](TTask& task) { task.OnUpdate(time); });
    }
    /// The frame pass.
    void Update(int frameIndex) {
        Pass([frameIndex](TTask& task) { task.OnUpdate(frameIndex); });
    }

private:
    // Seeded by the frame the container is made in: a scheduler made again after a scene load does not
    // hand out its predecessor's ids to callers that still hold one.
    static Engine::Random::State IdStream() {
        const Engine::Random::State game = Engine::Random::GetState();
        Engine::Random::InitState(Engine::Time::frameCount());
        const Engine::Random::State ids = Engine::Random::GetState();
        Engine::Random::SetState(game);
        return ids;
    }

    // Ids have a stream of their own, so that a task scheduled by the UI never moves the game's seeded
    // draws (shots, bots, picks) on a phone that hosts the match.
    mutable Engine::Random::State ids_ = IdStream();

    template <class F>
    void Pass(F&& update) {
        for (auto i = static_cast<std::ptrdiff_t>(Tasks.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<std::ptrdiff_t>(Tasks.size())) {
                continue; // callbacks removed tasks
            }
            const auto task = Tasks[static_cast<std::size_t>(i)];
            update(*task);
            if (i < static_cast<std::ptrdiff_t>(Tasks.size()) &&
                Tasks[static_cast<std::size_t>(i)]->IsDone()) {
                Tasks.erase(Tasks.begin() + i);
            }
        }
    }
};

using ActionTaskContainer = TaskContainer<Engine::Action<>, Task<Engine::Action<>>, DelayedAction,
                                          FrameDelayedAction, RepeatingAction>;
using ListenerTaskContainer = TaskContainer<ITaskListener*, Task<ITaskListener*>, DelayedListener,
                                            FrameDelayedListener, RepeatingListener>;

} // namespace SharedUtility
