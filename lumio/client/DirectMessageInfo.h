#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Lumio::Client {

// The sender value of the direct-message dispatchers: the other user (the sender of a received message,
// the target of a sent one, the partner of a fetched one) and the message id. A game layer that acts on a
// message checks `userId` itself: any user may send any message.
struct DirectMessageInfo {
    DirectMessageInfo() = default;
    DirectMessageInfo(std::string otherUserId, std::int64_t messageId)
        : userId(std::move(otherUserId)), msgId(messageId) {}

    std::string userId;
    std::int64_t msgId = 0;

    bool operator==(const DirectMessageInfo&) const = default;
};

} // namespace Lumio::Client
