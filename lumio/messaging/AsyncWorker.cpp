/*
 * Runs posted tasks one at a time, in order, on a thread that the first Post starts. Post, Run,
 * Drain and the destructor share the queue and its flags under mutex_. wake_ tells the worker of
 * new work or of stopping; idle_ tells Drain that nothing is queued or running.
 */
#include "lumio/messaging/AsyncWorker.h"

#include "models/utility/Logger.h"

#include <utility>

namespace Lumio::Messaging {

AsyncWorker::~AsyncWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void AsyncWorker::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_one();
}

void AsyncWorker::Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && !running_; });
}

void AsyncWorker::LogException(std::exception_ptr error) {
    Utility::Logger::Exception(std::move(error));
}

void AsyncWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) {
            return;
        }
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        running_ = true;
        lock.unlock();
        try {
            task();
        } catch (...) {
            LogException(std::current_exception());
        }
        // Destroys the callable and its captures while the lock is released, so a captured
        // object's destructor may call Post without deadlock.
        task = nullptr;
        lock.lock();
        running_ = false;
        if (tasks_.empty()) {
            idle_.notify_all();
        }
    }
}

} // namespace Lumio::Messaging
