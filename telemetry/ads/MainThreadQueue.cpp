/*
 * Collects actions under a lock and runs them in posting order.
 */
#include "telemetry/ads/MainThreadQueue.h"

#include "engine/core/Log.h"

namespace Vorn::SDK {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> run;
    {
        std::lock_guard lock(mutex_);
        // Running outside the lock lets an action post another, which waits for the next Drain.
        run.swap(pending_);
    }
    for (auto& action : run) {
        Engine::Debug::Guarded([&] { action(); });
    }
}

} // namespace Vorn::SDK
