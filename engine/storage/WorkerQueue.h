#pragma once
// Operations of one owner run on the worker pool one after another, never two at once: a save and a
// load of the same file cannot interleave. Each operation's continuation runs on the main thread as with
// WorkerTasks::Run. Copies share one queue; the queue lives while operations are pending.

#include "engine/storage/WorkerTasks.h"

#include <memory>

namespace Engine {

class WorkerQueue {
public:
    WorkerQueue();

    void Post(WorkerTasks::Work work, WorkerTasks::Work continuation = {});
    /// Blocks until this queue's operations have all run (their continuations may still be queued).
    void WaitIdle() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace Engine
