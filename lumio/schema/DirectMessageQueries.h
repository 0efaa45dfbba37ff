#pragma once

// Direct messages: a stored inbox and outbox per pair of users. Each item is an int64 little-endian
// message id followed by one id-prefixed record; the backend treats it as opaque bytes.

#include "lumio/schema/Message.h"
#include "lumio/schema/PushMessages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Lumio::Shared::Queries {

enum class DirectMessageOptions : std::uint8_t {
    // Stored in the receiver's inbox and delivered.
    None = 0,
    // Delivered at once to a connected receiver, stored only while the receiver is offline.
    DoNotStoreIfOnline = 1,
    // Delivered to a connected receiver only.
    DoNotStore = 2,
};

inline constexpr std::size_t kDirectMessageIdSize = 8;

// The 8 little-endian bytes of a message id, which begin its item and select it for removal.
std::vector<std::byte> DirectMessageIdPrefix(std::int64_t messageId);
// The message id an item begins with; nil for an item shorter than an id.
std::optional<std::int64_t> DirectMessageItemId(std::span<const std::byte> item);

// The client sends one item per request.
class SendDirectMessageRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.SendDirectMessageRequest")
    std::optional<std::string> targetUser;
    DirectMessageOptions options = DirectMessageOptions::None;
    std::optional<Messages::DirectMessageItems> messages;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("targetUser", self.targetUser, Lumio::Utility::Key(1));
        visit("options", self.options, Lumio::Utility::Key(2));
        visit("messages", self.messages, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class FetchInboxPartnersRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchInboxPartnersRequest")
};

class FetchOutboxPartnersRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchOutboxPartnersRequest")
};

// The users with stored messages.
class PartnerListResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.PartnerListResponse")
    std::optional<std::vector<std::string>> partnerIds;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("partnerIds", self.partnerIds, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// A range of each partner's stored list: stopIndex -1 is the last one; nil partnerIds: every partner.
class MessageRangeRequest : public Messaging::Request {
public:
    std::int32_t startIndex = 0;
    std::int32_t stopIndex = 0;
    std::optional<std::vector<std::string>> partnerIds;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("startIndex", self.startIndex, Lumio::Utility::Key(1));
        visit("stopIndex", self.stopIndex, Lumio::Utility::Key(2));
        visit("partnerIds", self.partnerIds, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class FetchInboxRequest final : public MessageRangeRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchInboxRequest")
};

class FetchOutboxRequest final : public MessageRangeRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchOutboxRequest")
};

class TrimInboxRequest final : public MessageRangeRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.TrimInboxRequest")
};

class TrimOutboxRequest final : public MessageRangeRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.TrimOutboxRequest")
};

// One collection per partner.
class FetchMessagesResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchMessagesResponse")
    std::optional<std::vector<Messages::DirectMessageCollection>> result;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("result", self.result, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Removes the partner's stored items that begin with `prefix` (the client passes one message id).
class RemoveMessageRequest : public Messaging::Request {
public:
    std::optional<std::vector<std::byte>> prefix;
    std::optional<std::string> partnerId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("prefix", self.prefix, Lumio::Utility::Key(1));
        visit("partnerId", self.partnerId, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class RemoveInboxMessageRequest final : public RemoveMessageRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.RemoveInboxMessageRequest")
};

class RemoveOutboxMessageRequest final : public RemoveMessageRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.RemoveOutboxMessageRequest")
};

class RemoveDirectMessageResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.RemoveDirectMessageResponse")
    std::int64_t removedCount = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("removedCount", self.removedCount, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
