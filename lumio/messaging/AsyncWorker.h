#pragma once

// One background thread that runs posted tasks in order: where the asynchronous message listeners run,
// outside the dispatcher's lock. The thread starts with the first task. A task's exception is written
// with Logger::Exception and the worker goes on. Destruction runs what is still queued, then joins.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Lumio::Messaging {

class AsyncWorker {
public:
    AsyncWorker() = default;
    ~AsyncWorker();
    AsyncWorker(const AsyncWorker&) = delete;
    AsyncWorker& operator=(const AsyncWorker&) = delete;

    void Post(std::function<void()> task);
    // Returns once every task posted before the call has run.
    void Drain();

    // Writes a failed task's error; what runs when an asynchronous listener throws.
    static void LogException(std::exception_ptr error);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace Lumio::Messaging
