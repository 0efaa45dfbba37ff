#pragma once

// User feeds: every user has one; a user pushes records to a feed and its subscribers receive them, with
// the feed owner's session state. Received publications are dispatched to the listeners of `Handlers`
// with the feed owner, the owner's session and the publisher as sender; a feed notice without messages
// reaches the handler's OnEmptyMessageReceived. Everything runs inside the client's pump, on its thread.

#include "lumio/client/FeedPublication.h"
#include "lumio/client/PayloadBytes.h"
#include "lumio/client/QueryCallbacks.h"
#include "lumio/messaging/MessageHandler.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/UserFeedQueries.h"
#include "models/utility/Module.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Messaging {
class NetworkQueries;
} // namespace Lumio::Messaging

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class UserFeeds : public Utility::Module<LumioClient> {
public:
    using Handler = Messaging::MessageHandler<FeedPublication>;
    using PublisherIds = std::vector<std::string>;

    // Registers the UserFeed push listener on the client's dispatcher; the destructor removes it.
    explicit UserFeeds(LumioClient& manager);
    ~UserFeeds() override;
    UserFeeds(const UserFeeds&) = delete;
    UserFeeds& operator=(const UserFeeds&) = delete;

    // Listeners of feed messages, pushed or fetched.
    Handler Handlers;

    void SubscribeToUserFeeds(
        PublisherIds publisherIds, ResponseCallback<Shared::Queries::OkResponse> callback = {},
        RequestErrorCallback<Shared::Queries::SubsribeToUserFeedsRequest> errorCallback = {});
    void UnsubscribeFromUserFeeds(
        PublisherIds publisherIds, ResponseCallback<Shared::Queries::OkResponse> callback = {},
        RequestErrorCallback<Shared::Queries::UnsubsribeFromUserFeedsRequest> errorCallback = {});

    // Every feed of the answer is dispatched into `customHandlers` (Handlers when null, which must outlive
    // the answer) exactly as a pushed one.
    void FetchUserFeeds(PublisherIds publisherIds, std::int32_t startIndex = 0, std::int32_t stopIndex = 0,
                        Handler* customHandlers = nullptr,
                        RequestErrorCallback<Shared::Queries::FetchUserFeedRequest> errorCallback = {});

    // Pushes one record to the target's feed; no target: the user's own feed.
    template <Messaging::MessageType T>
    void PushToUserFeed(std::optional<std::string> targetUserId, const T& message,
                        ResponseCallback<Shared::Queries::OkResponse> callback = {},
                        RequestErrorCallback<Shared::Queries::PushToUserFeedRequest> errorCallback = {}) {
        Push(std::move(targetUserId), {Record(message)}, std::move(callback), std::move(errorCallback));
    }
    // One record per message, in order, in one request.
    template <Messaging::MessageType T>
    void PushToUserFeed(std::optional<std::string> targetUserId, const std::vector<T>& messages,
                        ResponseCallback<Shared::Queries::OkResponse> callback = {},
                        RequestErrorCallback<Shared::Queries::PushToUserFeedRequest> errorCallback = {}) {
        std::vector<std::vector<std::byte>> records;
        records.reserve(messages.size());
        for (const T& message : messages) {
            records.push_back(Record(message));
        }
        Push(std::move(targetUserId), std::move(records), std::move(callback), std::move(errorCallback));
    }

    // Dispatches one feed into `handlers`: a feed without messages raises OnEmptyMessageReceived once
    // (publisher none); otherwise each publication in order, an empty one raising OnEmptyMessageReceived;
    // an empty array dispatches nothing.
    static void InvokeHandlers(const Shared::Messages::UserFeed& feed, Handler& handlers);

private:
    template <Messaging::MessageType T>
    std::vector<std::byte> Record(const T& message) const {
        return ToByteArray(Handlers.Serializer().SerializeWithIdPrefix(message));
    }

    void Push(std::optional<std::string> targetUserId, std::vector<std::vector<std::byte>> records,
              ResponseCallback<Shared::Queries::OkResponse> callback,
              RequestErrorCallback<Shared::Queries::PushToUserFeedRequest> errorCallback);

    void OnUserFeed(const std::int32_t& connection, const Shared::Messages::UserFeed& feed);

    // Read at every call: the facade's settings may change.
    Messaging::NetworkQueries& Queries() const;
    std::int32_t RetryAttempts() const;
    double Timeout() const;
};

} // namespace Lumio::Client::Modules
