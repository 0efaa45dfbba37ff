#include "engine/storage/WorkerTasks.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/storage/WorkerPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

namespace {

constexpr int ThreadCount = 2;

class Pool {
public:
    Pool() {
        for (int i = 0; i < ThreadCount; ++i) {
            threads_.emplace_back([this] { Loop(); });
        }
    }

    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& thread : threads_) {
            thread.join();
        }
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    void Submit(WorkerTasks::Work job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            ++pending_;
        }
        wake_.notify_one();
    }

    void Continue(WorkerTasks::Work continuation) {
        std::lock_guard lock(mutex_);
        continuations_.push_back(std::move(continuation));
    }

    std::deque<WorkerTasks::Work> TakeContinuations() {
        std::lock_guard lock(mutex_);
        return std::exchange(continuations_, {});
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return pending_ == 0; });
    }

private:
    void Loop() {
        for (;;) {
            WorkerTasks::Work job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (jobs_.empty()) {
                    return;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            Debug::Guarded(job);
            {
                std::lock_guard lock(mutex_);
                --pending_;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<WorkerTasks::Work> jobs_;
    std::deque<WorkerTasks::Work> continuations_;
    int pending_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

void Drain() {
    WorkerTasks::RunContinuations();
}

void DropContinuations() {
    ThePool().WaitIdle();
    (void)ThePool().TakeContinuations();
}

} // namespace

namespace WorkerPool {

void Submit(WorkerTasks::Work job) {
    ThePool().Submit(std::move(job));
}

void Continue(WorkerTasks::Work continuation) {
    ThePool().Continue(std::move(continuation));
}

void HookFrame() {
    static bool hooked = false;
    if (hooked) {
        return;
    }
    hooked = true;
    PlayerLoop::Add(LoopPoint::BeforeUpdate, Action<>(&Drain));
    Application::shuttingDown().Add(Action<>(&DropContinuations));
}

} // namespace WorkerPool

void WorkerTasks::Run(Work work, Work continuation) {
    WorkerPool::HookFrame();
    WorkerPool::Submit([work = std::move(work), continuation = std::move(continuation)] {
        if (work) {
            Debug::Guarded(work);
        }
        if (continuation) {
            WorkerPool::Continue(continuation);
        }
    });
}

void WorkerTasks::WaitIdle() {
    ThePool().WaitIdle();
}

void WorkerTasks::RunContinuations() {
    // Continuations queued by a continuation run in the next drain.
    for (auto& continuation : ThePool().TakeContinuations()) {
        Debug::Guarded(continuation);
    }
}

} // namespace Engine
