#pragma once
// Reused message instances per type. Get hands out a reset instance that the caller owns; Release takes
// it back (reset first) unless its disposal is locked, in which case the caller that locked it keeps it
// and releases it later. Received messages come from here and go back after their handler. Main thread.

#include "netcode/NetworkMessage.h"

#include <memory>
#include <vector>

namespace Netcode {

template <Message T>
class MessagePool {
public:
    static T* Get() {
        auto& free = Free();
        if (free.empty()) {
            return new T();
        }
        T* message = free.back().release();
        free.pop_back();
        return message;
    }

    /// Takes the message back; a locked message stays with its holder.
    static void Release(T* message) {
        if (message == nullptr || message->IsDisposalLocked()) {
            return;
        }
        message->Reset();
        auto& free = Free();
        if (free.size() < MaxPooled) {
            free.emplace_back(message);
        } else {
            delete message;
        }
    }

    static std::size_t Available() { return Free().size(); }
    static void Clear() { Free().clear(); }

private:
    static constexpr std::size_t MaxPooled = 256;
    static std::vector<std::unique_ptr<T>>& Free() {
        static std::vector<std::unique_ptr<T>> free;
        return free;
    }
};

} // namespace Netcode
