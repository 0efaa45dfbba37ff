#pragma once
// The threads under WorkerTasks and the main-thread continuation queue. Internal to the storage layer.

#include "engine/storage/WorkerTasks.h"

namespace Engine::WorkerPool {

/// Runs the job on a pool thread; the job itself queues its continuation.
void Submit(WorkerTasks::Work job);
/// Queues a continuation for the main thread (any thread).
void Continue(WorkerTasks::Work continuation);
/// Makes sure the frame drains the continuations (main thread, first use).
void HookFrame();

} // namespace Engine::WorkerPool
