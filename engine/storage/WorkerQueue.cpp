#include "engine/storage/WorkerQueue.h"

#include "engine/core/Log.h"
#include "engine/storage/WorkerPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace Engine {

struct WorkerQueue::State {
    struct Operation {
        WorkerTasks::Work work;
        WorkerTasks::Work continuation;
    };

    std::mutex mutex;
    std::condition_variable idle;
    std::deque<Operation> operations;
    bool running = false;

    // Runs on a pool thread until the queue is empty; only one pump per queue is ever submitted.
    static void Pump(const std::shared_ptr<State>& state) {
        for (;;) {
            Operation operation;
            {
                std::lock_guard lock(state->mutex);
                if (state->operations.empty()) {
                    state->running = false;
                    state->idle.notify_all();
                    return;
                }
                operation = std::move(state->operations.front());
                state->operations.pop_front();
            }
            if (operation.work) {
                Debug::Guarded(operation.work);
            }
            if (operation.continuation) {
                WorkerPool::Continue(std::move(operation.continuation));
            }
        }
    }
};

WorkerQueue::WorkerQueue() : state_(std::make_shared<State>()) {}

void WorkerQueue::Post(WorkerTasks::Work work, WorkerTasks::Work continuation) {
    WorkerPool::HookFrame();
    bool start = false;
    {
        std::lock_guard lock(state_->mutex);
        state_->operations.push_back({std::move(work), std::move(continuation)});
        start = !std::exchange(state_->running, true);
    }
    if (start) {
        WorkerPool::Submit([state = state_] { State::Pump(state); });
    }
}

void WorkerQueue::WaitIdle() const {
    std::unique_lock lock(state_->mutex);
    state_->idle.wait(lock, [this] { return !state_->running; });
}

} // namespace Engine
