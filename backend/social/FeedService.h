#pragma once

// User feeds. Each player publishes records to their own feed; the last publications are kept, and every
// connection subscribed to the feed gets each new one pushed, with the owner's session state. Subscriptions
// are live: they belong to a connection's session and end with it (clients subscribe again after each
// sign-in). Subscribers also hear when a feed's owner comes online (the first session opens) or goes offline
// (the last one ends).

#include "backend/core/BackendHost.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Lumio::Backend::Social {

class FeedService {
public:
    explicit FeedService(BackendHost& host);
    ~FeedService();
    FeedService(const FeedService&) = delete;
    FeedService& operator=(const FeedService&) = delete;

    // The connections subscribed to a feed.
    std::set<std::int32_t> SubscribersOf(const std::string& publisherId) const;

private:
    void Subscribe(std::int32_t connection, const std::vector<std::string>& publishers);
    void Unsubscribe(std::int32_t connection, const std::vector<std::string>& publishers);
    void OnSessionOpened(const Session& session);
    void OnSessionClosed(const Session& session);
    void NotifySession(const std::string& userId, Shared::SessionState state);

    BackendHost& host_;
    std::map<std::int32_t, std::set<std::string>> byConnection_;
    std::map<std::string, std::set<std::int32_t>> byPublisher_;
    // The session listener outlives this service inside the host; it checks this first.
    std::shared_ptr<FeedService*> self_;
};

} // namespace Lumio::Backend::Social
