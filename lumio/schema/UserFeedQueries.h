#pragma once

// User feeds: each user publishes id-prefixed records to an own feed; subscribers receive later
// publications and the owner's session changes as UserFeed pushes.

#include "lumio/schema/Message.h"
#include "lumio/schema/PushMessages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Queries {

// Nil targetUserId: the sender's own feed. Each element one id-prefixed record.
class PushToUserFeedRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.PushToUserFeedRequest")
    std::optional<std::string> targetUserId;
    std::optional<std::vector<std::vector<std::byte>>> messages;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("targetUserId", self.targetUserId, Lumio::Utility::Key(1));
        visit("messages", self.messages, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The feeds to follow or to stop following.
class PublisherIdsRequest : public Messaging::Request {
public:
    std::optional<std::vector<std::string>> publisherIds;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("publisherIds", self.publisherIds, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// The names' spelling is the protocol's: the type ids are hashed from them.
class SubsribeToUserFeedsRequest final : public PublisherIdsRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.SubsribeToUserFeedsRequest")
};

class UnsubsribeFromUserFeedsRequest final : public PublisherIdsRequest {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnsubsribeFromUserFeedsRequest")
};

// stopIndex -1: up to the last stored publication.
class FetchUserFeedRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchUserFeedRequest")
    std::int32_t startIndex = 0;
    std::int32_t stopIndex = 0;
    std::optional<std::vector<std::string>> publisherIds;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("startIndex", self.startIndex, Lumio::Utility::Key(1));
        visit("stopIndex", self.stopIndex, Lumio::Utility::Key(2));
        visit("publisherIds", self.publisherIds, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// Each fetched feed is handled like a pushed one.
class FetchUserFeedResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.FetchUserFeedResponse")
    std::optional<std::vector<Messages::UserFeed>> result;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("result", self.result, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
