#pragma once

#include "lumio/schema/SessionState.h"

#include <optional>
#include <string>
#include <utility>

namespace Lumio::Client {

// The sender value of the feed dispatcher: whose feed it is, that user's session state as the backend
// reports it with the feed, and who pushed the message (none for a publication without messages).
struct FeedPublication {
    FeedPublication() = default;
    FeedPublication(std::string feedOwnerId, Shared::SessionState session,
                    std::optional<std::string> publisher)
        : targetId(std::move(feedOwnerId)), targetSession(session), publisherId(std::move(publisher)) {}

    std::string targetId;
    Shared::SessionState targetSession = Shared::SessionState::LoggedOut;
    std::optional<std::string> publisherId;

    bool operator==(const FeedPublication&) const = default;
};

} // namespace Lumio::Client
