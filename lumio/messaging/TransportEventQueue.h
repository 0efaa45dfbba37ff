#pragma once

#include "lumio/messaging/BufferPool.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumio::Messaging {

enum class TransportEventType : std::uint8_t { Connected, Data, Disconnected };

// One event of a connection, tagged with the connection's id (on the client: its connect attempt).
struct TransportEvent {
    TransportEventType type = TransportEventType::Data;
    std::int32_t connectionId = 0;
    std::vector<std::uint8_t> data; // the frame payload of a data event
};

// The hand-over from the socket threads to the thread that pumps: socket threads push, Tick pops in
// arrival order and runs the handler on the caller's thread, outside the lock. Each connection may have at
// most `perConnectionLimit` events waiting; the disconnected event is always accepted, so it comes last.
class TransportEventQueue {
public:
    explicit TransportEventQueue(std::size_t perConnectionLimit) : limit_(perConnectionLimit) {}

    void PushConnected(std::int32_t id) {
        Push(TransportEvent{TransportEventType::Connected, id, {}}, false);
    }

    // False, and nothing queued, when the connection already has its limit of events waiting (less one,
    // which is kept for the disconnected event).
    bool PushData(std::int32_t id, std::vector<std::uint8_t>&& payload) {
        return Push(TransportEvent{TransportEventType::Data, id, std::move(payload)}, true);
    }

    void PushDisconnected(std::int32_t id) {
        Push(TransportEvent{TransportEventType::Disconnected, id, {}}, false);
    }

    // Handles up to `limit` events, oldest first, with handler(const TransportEvent&); the payload is valid
    // only during that call. Returns how many events are still waiting.
    template <class Handler>
    std::size_t Tick(std::size_t limit, Handler&& handler) {
        for (std::size_t handled = 0; handled < limit; ++handled) {
            TransportEvent event;
            {
                std::lock_guard lock(mutex_);
                if (events_.empty()) {
                    return 0;
                }
                event = std::move(events_.front());
                events_.pop_front();
                auto pending = pending_.find(event.connectionId);
                if (pending != pending_.end() && --pending->second == 0) {
                    pending_.erase(pending);
                }
            }
            ReturnOnExit recycle{buffers_, event.data};
            handler(static_cast<const TransportEvent&>(event));
        }
        std::lock_guard lock(mutex_);
        return events_.size();
    }

    std::size_t Size() {
        std::lock_guard lock(mutex_);
        return events_.size();
    }

    BufferPool& Buffers() { return buffers_; }

private:
    struct ReturnOnExit {
        BufferPool& pool;
        std::vector<std::uint8_t>& buffer;
        ~ReturnOnExit() { pool.Return(std::move(buffer)); }
    };

    bool Push(TransportEvent&& event, bool bounded) {
        std::lock_guard lock(mutex_);
        std::size_t& pending = pending_[event.connectionId];
        if (bounded && pending + 1 >= limit_) {
            return false;
        }
        ++pending;
        events_.push_back(std::move(event));
        return true;
    }

    const std::size_t limit_;
    std::mutex mutex_;
    std::deque<TransportEvent> events_;
    std::unordered_map<std::int32_t, std::size_t> pending_;
    BufferPool buffers_;
};

} // namespace Lumio::Messaging
