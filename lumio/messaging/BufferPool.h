#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Lumio::Messaging {

// Byte buffers handed between the socket threads and the pump, kept for reuse so that the steady state
// allocates nothing. Thread-safe. Very large buffers are not kept: one huge frame must not pin its memory.
class BufferPool {
public:
    static constexpr std::size_t kMaxKeptBuffers = 128;
    static constexpr std::size_t kMaxKeptCapacity = 1u << 20;

    // An empty buffer, possibly with capacity left from an earlier use.
    std::vector<std::uint8_t> Rent() {
        std::lock_guard lock(mutex_);
        if (idle_.empty()) {
            return {};
        }
        std::vector<std::uint8_t> buffer = std::move(idle_.back());
        idle_.pop_back();
        return buffer;
    }

    void Return(std::vector<std::uint8_t>&& buffer) {
        if (buffer.capacity() == 0 || buffer.capacity() > kMaxKeptCapacity) {
            return;
        }
        buffer.clear();
        std::lock_guard lock(mutex_);
        if (idle_.size() < kMaxKeptBuffers) {
            idle_.push_back(std::move(buffer));
        }
    }

private:
    std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> idle_;
};

} // namespace Lumio::Messaging
