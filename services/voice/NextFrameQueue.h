#pragma once
// Work handed to the main thread for the next frame: what is queued during frame N runs before Update of
// frame N+1 (what that work queues waits for the frame after), in queueing order. Lives as long as its
// owner; what is still queued at destruction is dropped.

#include "engine/core/Delegate.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Services::Voice {

class NextFrameQueue {
public:
    NextFrameQueue();
    ~NextFrameQueue();
    NextFrameQueue(const NextFrameQueue&) = delete;
    NextFrameQueue& operator=(const NextFrameQueue&) = delete;

    void Post(std::function<void()> work);
    bool Empty() const { return items_.empty(); }

private:
    void Run();

    struct Item {
        std::int32_t frame;
        std::function<void()> work;
    };
    std::vector<Item> items_;
    Engine::Action<> pump_;
};

} // namespace Services::Voice
