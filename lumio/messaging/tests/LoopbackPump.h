#pragma once

// Pumps loopback transports until something has happened. The wait is bounded so that a broken transport
// fails the test instead of hanging it; on a working one it ends as soon as the condition holds.

#include <chrono>
#include <functional>
#include <thread>

namespace Lumio::Messaging::Testing {

inline bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& pump,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        pump();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace Lumio::Messaging::Testing
