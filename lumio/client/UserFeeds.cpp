#include "lumio/client/UserFeeds.h"

#include "lumio/client/LumioClient.h"
#include "lumio/messaging/NetworkClient.h"
#include "lumio/messaging/NetworkQueries.h"

namespace Lumio::Client::Modules {

namespace Records = Shared::Queries;

namespace {

using UserFeedListener = Messaging::MessageListener<Shared::Messages::UserFeed, std::int32_t>;

template <class TRequest>
TRequest PublisherRequest(UserFeeds::PublisherIds publisherIds) {
    TRequest request;
    request.publisherIds = std::move(publisherIds);
    return request;
}

} // namespace

UserFeeds::UserFeeds(LumioClient& manager) : Utility::Module<LumioClient>(&manager) {
    manager.Client.Messages().AddListener<Shared::Messages::UserFeed>(
        UserFeedListener::Bind<&UserFeeds::OnUserFeed>(this));
}

UserFeeds::~UserFeeds() {
    Manager()->Client.Messages().RemoveListener<Shared::Messages::UserFeed>(
        UserFeedListener::Bind<&UserFeeds::OnUserFeed>(this));
}

Messaging::NetworkQueries& UserFeeds::Queries() const {
    return Manager()->Client.Queries();
}

std::int32_t UserFeeds::RetryAttempts() const {
    return Manager()->MaxRequestRetryAttempts;
}

double UserFeeds::Timeout() const {
    return Manager()->RequestTimeout;
}

void UserFeeds::SubscribeToUserFeeds(
    PublisherIds publisherIds, ResponseCallback<Records::OkResponse> callback,
    RequestErrorCallback<Records::SubsribeToUserFeedsRequest> errorCallback) {
    SendQuery<Records::SubsribeToUserFeedsRequest, Records::OkResponse>(
        Queries(), PublisherRequest<Records::SubsribeToUserFeedsRequest>(std::move(publisherIds)),
        std::move(callback), std::move(errorCallback), RetryAttempts(), Timeout());
}

void UserFeeds::UnsubscribeFromUserFeeds(
    PublisherIds publisherIds, ResponseCallback<Records::OkResponse> callback,
    RequestErrorCallback<Records::UnsubsribeFromUserFeedsRequest> errorCallback) {
    SendQuery<Records::UnsubsribeFromUserFeedsRequest, Records::OkResponse>(
        Queries(), PublisherRequest<Records::UnsubsribeFromUserFeedsRequest>(std::move(publisherIds)),
        std::move(callback), std::move(errorCallback), RetryAttempts(), Timeout());
}

void UserFeeds::FetchUserFeeds(PublisherIds publisherIds, std::int32_t startIndex, std::int32_t stopIndex,
                               Handler* customHandlers,
                               RequestErrorCallback<Records::FetchUserFeedRequest> errorCallback) {
    Records::FetchUserFeedRequest request;
    request.startIndex = startIndex;
    request.stopIndex = stopIndex;
    request.publisherIds = std::move(publisherIds);
    Handler& handlers = customHandlers != nullptr ? *customHandlers : Handlers;
    SendQuery<Records::FetchUserFeedRequest, Records::FetchUserFeedResponse>(
        Queries(), std::move(request),
        [&handlers](const Records::FetchUserFeedResponse& response) {
            if (!response.result) {
                return;
            }
            for (const Shared::Messages::UserFeed& feed : *response.result) {
                InvokeHandlers(feed, handlers);
            }
        },
        std::move(errorCallback), RetryAttempts(), Timeout());
}

void UserFeeds::Push(std::optional<std::string> targetUserId, std::vector<std::vector<std::byte>> records,
                     ResponseCallback<Records::OkResponse> callback,
                     RequestErrorCallback<Records::PushToUserFeedRequest> errorCallback) {
    Records::PushToUserFeedRequest request;
    request.targetUserId = std::move(targetUserId);
    request.messages = std::move(records);
    SendQuery<Records::PushToUserFeedRequest, Records::OkResponse>(
        Queries(), std::move(request), std::move(callback), std::move(errorCallback), RetryAttempts(),
        Timeout());
}

void UserFeeds::InvokeHandlers(const Shared::Messages::UserFeed& feed, Handler& handlers) {
    FeedPublication sender(feed.userId.value_or(std::string()), feed.session, std::nullopt);
    if (!feed.messages) {
        // A bare session-state notice.
        handlers.TransportReceive(sender, std::vector<std::uint8_t>());
        return;
    }
    for (const Shared::Messages::PublisherMessage& publication : *feed.messages) {
        sender.publisherId = publication.publisherId;
        if (!publication.message || publication.message->empty()) {
            handlers.TransportReceive(sender, std::vector<std::uint8_t>());
            continue;
        }
        handlers.TransportReceive(sender, AsOctets(*publication.message));
    }
}

void UserFeeds::OnUserFeed(const std::int32_t&, const Shared::Messages::UserFeed& feed) {
    InvokeHandlers(feed, Handlers);
}

} // namespace Lumio::Client::Modules
