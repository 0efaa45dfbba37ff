#include "lumio/client/UserDirectMessages.h"

#include "lumio/client/LumioClient.h"
#include "lumio/messaging/NetworkClient.h"
#include "lumio/messaging/NetworkQueries.h"
#include "models/utility/Logger.h"

namespace Lumio::Client::Modules {

namespace Records = Shared::Queries;

namespace {

using DirectMessageListener = Messaging::MessageListener<Shared::Messages::DirectMessage, std::int32_t>;

template <class TRequest>
TRequest RangeRequest(UserDirectMessages::PartnerIds partnerIds, std::int32_t startIndex,
                      std::int32_t stopIndex) {
    TRequest request;
    request.startIndex = startIndex;
    request.stopIndex = stopIndex;
    request.partnerIds = std::move(partnerIds);
    return request;
}

template <class TRequest>
TRequest RemoveRequest(const std::string& partnerId, std::int64_t messageId) {
    TRequest request;
    request.prefix = Records::DirectMessageIdPrefix(messageId);
    request.partnerId = partnerId;
    return request;
}

} // namespace

UserDirectMessages::UserDirectMessages(LumioClient& manager) : Utility::Module<LumioClient>(&manager) {
    manager.Client.Messages().AddListener<Shared::Messages::DirectMessage>(
        DirectMessageListener::Bind<&UserDirectMessages::OnDirectMessage>(this));
}

UserDirectMessages::~UserDirectMessages() {
    Manager()->Client.Messages().RemoveListener<Shared::Messages::DirectMessage>(
        DirectMessageListener::Bind<&UserDirectMessages::OnDirectMessage>(this));
}

Messaging::NetworkQueries& UserDirectMessages::Queries() const {
    return Manager()->Client.Queries();
}

std::int32_t UserDirectMessages::RetryAttempts() const {
    return Manager()->MaxRequestRetryAttempts;
}

double UserDirectMessages::Timeout() const {
    return Manager()->RequestTimeout;
}

template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
void UserDirectMessages::SendRequest(TRequest request, ResponseCallback<TResponse> callback,
                                     RequestErrorCallback<TRequest> errorCallback) {
    SendQuery<TRequest, TResponse>(Queries(), std::move(request), std::move(callback),
                                   std::move(errorCallback), RetryAttempts(), Timeout());
}

void UserDirectMessages::FetchInboxPartners(
    ResponseCallback<Records::PartnerListResponse> callback,
    RequestErrorCallback<Records::FetchInboxPartnersRequest> errorCallback) {
    if (!callback) {
        Utility::Logger::Error("You should provide a callback.");
        return;
    }
    SendRequest<Records::FetchInboxPartnersRequest, Records::PartnerListResponse>({}, std::move(callback),
                                                                                  std::move(errorCallback));
}

void UserDirectMessages::FetchOutboxPartners(
    ResponseCallback<Records::PartnerListResponse> callback,
    RequestErrorCallback<Records::FetchOutboxPartnersRequest> errorCallback) {
    if (!callback) {
        Utility::Logger::Error("You should provide a callback.");
        return;
    }
    SendRequest<Records::FetchOutboxPartnersRequest, Records::PartnerListResponse>({}, std::move(callback),
                                                                                   std::move(errorCallback));
}

template <Messaging::RequestType TRequest>
void UserDirectMessages::Fetch(PartnerIds partnerIds, std::int32_t startIndex, std::int32_t stopIndex,
                               Handler& handlers, RequestErrorCallback<TRequest> errorCallback) {
    SendRequest<TRequest, Records::FetchMessagesResponse>(
        RangeRequest<TRequest>(std::move(partnerIds), startIndex, stopIndex),
        [&handlers](const Records::FetchMessagesResponse& response) { InvokeHandlers(response, handlers); },
        std::move(errorCallback));
}

void UserDirectMessages::FetchInbox(PartnerIds partnerIds, std::int32_t startIndex, std::int32_t stopIndex,
                                    Handler* customHandlers,
                                    RequestErrorCallback<Records::FetchInboxRequest> errorCallback) {
    Fetch<Records::FetchInboxRequest>(std::move(partnerIds), startIndex, stopIndex,
                                      customHandlers != nullptr ? *customHandlers : Inbox,
                                      std::move(errorCallback));
}

void UserDirectMessages::FetchOutbox(PartnerIds partnerIds, std::int32_t startIndex, std::int32_t stopIndex,
                                     Handler* customHandlers,
                                     RequestErrorCallback<Records::FetchOutboxRequest> errorCallback) {
    Fetch<Records::FetchOutboxRequest>(std::move(partnerIds), startIndex, stopIndex,
                                       customHandlers != nullptr ? *customHandlers : Outbox,
                                       std::move(errorCallback));
}

void UserDirectMessages::TrimInbox(PartnerIds partnerIds, std::int32_t startIndex, std::int32_t stopIndex,
                                   ResponseCallback<Records::OkResponse> callback,
                                   RequestErrorCallback<Records::TrimInboxRequest> errorCallback) {
    SendRequest<Records::TrimInboxRequest, Records::OkResponse>(
        RangeRequest<Records::TrimInboxRequest>(std::move(partnerIds), startIndex, stopIndex),
        std::move(callback), std::move(errorCallback));
}

void UserDirectMessages::TrimOutbox(PartnerIds partnerIds, std::int32_t startIndex, std::int32_t stopIndex,
                                    ResponseCallback<Records::OkResponse> callback,
                                    RequestErrorCallback<Records::TrimOutboxRequest> errorCallback) {
    SendRequest<Records::TrimOutboxRequest, Records::OkResponse>(
        RangeRequest<Records::TrimOutboxRequest>(std::move(partnerIds), startIndex, stopIndex),
        std::move(callback), std::move(errorCallback));
}

void UserDirectMessages::RemoveInboxMessage(
    const std::string& partnerId, std::int64_t messageId,
    ResponseCallback<Records::RemoveDirectMessageResponse> callback,
    RequestErrorCallback<Records::RemoveInboxMessageRequest> errorCallback) {
    SendRequest<Records::RemoveInboxMessageRequest, Records::RemoveDirectMessageResponse>(
        RemoveRequest<Records::RemoveInboxMessageRequest>(partnerId, messageId), std::move(callback),
        std::move(errorCallback));
}

void UserDirectMessages::RemoveOutboxMessage(
    const std::string& partnerId, std::int64_t messageId,
    ResponseCallback<Records::RemoveDirectMessageResponse> callback,
    RequestErrorCallback<Records::RemoveOutboxMessageRequest> errorCallback) {
    SendRequest<Records::RemoveOutboxMessageRequest, Records::RemoveDirectMessageResponse>(
        RemoveRequest<Records::RemoveOutboxMessageRequest>(partnerId, messageId), std::move(callback),
        std::move(errorCallback));
}

void UserDirectMessages::InvokeHandler(const std::string& sender, std::span<const std::byte> payload,
                                       Handler& handlers) {
    const std::optional<std::int64_t> id = Records::DirectMessageItemId(payload);
    if (!id) {
        Utility::Logger::Warning("Direct message from " + sender + " is shorter than its id, dropped");
        return;
    }
    handlers.TransportReceive(DirectMessageInfo(sender, *id),
                              AsOctets(payload.subspan(Records::kDirectMessageIdSize)));
}

void UserDirectMessages::InvokeHandlers(const Records::FetchMessagesResponse& response, Handler& handlers) {
    if (!response.result) {
        return;
    }
    for (const Shared::Messages::DirectMessageCollection& collection : *response.result) {
        if (!collection.messages) {
            continue;
        }
        const std::string partner = collection.partnerId.value_or(std::string());
        for (const std::vector<std::byte>& payload : *collection.messages) {
            InvokeHandler(partner, payload, handlers);
        }
    }
}

void UserDirectMessages::OnDirectMessage(const std::int32_t&,
                                         const Shared::Messages::DirectMessage& message) {
    if (!message.messages) {
        return;
    }
    const std::string sender = message.senderId.value_or(std::string());
    for (const std::vector<std::byte>& payload : *message.messages) {
        InvokeHandler(sender, payload, Inbox);
    }
}

} // namespace Lumio::Client::Modules
