#pragma once
// Work off the main thread: a small thread pool, with a continuation that runs on the main thread from
// the frame (before Update) once the work has finished, also when the work failed. A failure of the work
// or of the continuation is logged as an exception and goes no further.
//
// Application::Shutdown waits for the work in flight and drops the continuations not run yet: they
// belong to the engine that is going away.

#include <functional>

namespace Engine {

class WorkerTasks {
public:
    WorkerTasks() = delete;

    using Work = std::function<void()>;

    /// Queues the work on the pool and returns at once; call from the main thread.
    static void Run(Work work, Work continuation = {});
    /// Blocks until no work is queued or running (tests and shutdown).
    static void WaitIdle();
    /// Runs the continuations whose work has finished; the frame calls this, tests may too.
    static void RunContinuations();
};

} // namespace Engine
