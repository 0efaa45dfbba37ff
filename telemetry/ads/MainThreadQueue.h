#pragma once
// Actions handed over from the ad platform's threads, run on the main thread at its next update, each in
// its own guard so that one failing does not stop the rest.

#include <functional>
#include <mutex>
#include <vector>

namespace Vorn::SDK {

class MainThreadQueue {
public:
    /// Any thread.
    void Post(std::function<void()> action);
    /// Main thread: runs what was posted before this call.
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

} // namespace Vorn::SDK
