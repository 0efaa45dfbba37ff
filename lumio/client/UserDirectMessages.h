#pragma once

// Messages from one user to another: delivered at once when the target is online and, as the options
// say, stored by the backend in the target's inbox and the sender's outbox. Each payload is an 8-byte
// little-endian message id followed by one record of a game message; received payloads are dispatched to
// the listeners of `Inbox`, and a sent message reaches the listeners of `Outbox` once the backend has
// confirmed it. Everything runs inside the client's pump, on its thread.

#include "lumio/client/DirectMessageIdGenerator.h"
#include "lumio/client/DirectMessageInfo.h"
#include "lumio/client/PayloadBytes.h"
#include "lumio/client/QueryCallbacks.h"
#include "lumio/messaging/MessageHandler.h"
#include "lumio/schema/DirectMessageQueries.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Module.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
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

class UserDirectMessages : public Utility::Module<LumioClient> {
public:
    using Handler = Messaging::MessageHandler<DirectMessageInfo>;
    using PartnerIds = std::optional<std::vector<std::string>>;

    static constexpr std::int64_t START_UTC = DirectMessageIdGenerator::START_UTC;

    // Registers the DirectMessage push listener on the client's dispatcher; the destructor removes it.
    explicit UserDirectMessages(LumioClient& manager);
    ~UserDirectMessages() override;
    UserDirectMessages(const UserDirectMessages&) = delete;
    UserDirectMessages& operator=(const UserDirectMessages&) = delete;

    // Messages received from others, pushed or fetched from the inbox.
    Handler Inbox;
    // Messages this user sent, once confirmed, or fetched from the outbox.
    Handler Outbox;

    // Sends `message` to the target and returns its id at once. On the backend's OK the very message
    // object sent goes to the Outbox listeners of T (sender: target and id), then `callback` runs; on a
    // failure only `errorCallback` runs (the id was handed out all the same).
    template <Messaging::MessageType T>
    std::int64_t Send(const std::string& targetUserId, T message,
                      Shared::Queries::DirectMessageOptions options, std::function<void()> callback = {},
                      RequestErrorCallback<Shared::Queries::SendDirectMessageRequest> errorCallback = {}) {
        return SendTo(targetUserId, std::move(message), options, nullptr, std::move(callback),
                      std::move(errorCallback));
    }
    // The same, except that the confirmed message goes to `customHandlers` (Outbox when null), which must
    // outlive the answer.
    template <Messaging::MessageType T>
    std::int64_t Send(const std::string& targetUserId, T message,
                      Shared::Queries::DirectMessageOptions options, Handler* customHandlers,
                      RequestErrorCallback<Shared::Queries::SendDirectMessageRequest> errorCallback = {}) {
        return SendTo(targetUserId, std::move(message), options, customHandlers, {},
                      std::move(errorCallback));
    }

    // Without a callback: "You should provide a callback." and nothing is sent.
    void
    FetchInboxPartners(ResponseCallback<Shared::Queries::PartnerListResponse> callback,
                       RequestErrorCallback<Shared::Queries::FetchInboxPartnersRequest> errorCallback = {});
    void
    FetchOutboxPartners(ResponseCallback<Shared::Queries::PartnerListResponse> callback,
                        RequestErrorCallback<Shared::Queries::FetchOutboxPartnersRequest> errorCallback = {});

    // Replays the stored messages of the range (0 to -1: everything; no partners: every partner) into
    // `customHandlers`, or Inbox when null, partner by partner in the backend's order.
    void FetchInbox(PartnerIds partnerIds, std::int32_t startIndex = 0, std::int32_t stopIndex = -1,
                    Handler* customHandlers = nullptr,
                    RequestErrorCallback<Shared::Queries::FetchInboxRequest> errorCallback = {});
    // The same for the outbox, into Outbox by default.
    void FetchOutbox(PartnerIds partnerIds, std::int32_t startIndex = 0, std::int32_t stopIndex = -1,
                     Handler* customHandlers = nullptr,
                     RequestErrorCallback<Shared::Queries::FetchOutboxRequest> errorCallback = {});

    // Trims the stored range on the backend; nothing changes here.
    void TrimInbox(PartnerIds partnerIds, std::int32_t startIndex, std::int32_t stopIndex,
                   ResponseCallback<Shared::Queries::OkResponse> callback = {},
                   RequestErrorCallback<Shared::Queries::TrimInboxRequest> errorCallback = {});
    void TrimOutbox(PartnerIds partnerIds, std::int32_t startIndex, std::int32_t stopIndex,
                    ResponseCallback<Shared::Queries::OkResponse> callback = {},
                    RequestErrorCallback<Shared::Queries::TrimOutboxRequest> errorCallback = {});

    // Removes one stored message, selected by its 8-byte id prefix.
    void
    RemoveInboxMessage(const std::string& partnerId, std::int64_t messageId,
                       ResponseCallback<Shared::Queries::RemoveDirectMessageResponse> callback = {},
                       RequestErrorCallback<Shared::Queries::RemoveInboxMessageRequest> errorCallback = {});
    void
    RemoveOutboxMessage(const std::string& partnerId, std::int64_t messageId,
                        ResponseCallback<Shared::Queries::RemoveDirectMessageResponse> callback = {},
                        RequestErrorCallback<Shared::Queries::RemoveOutboxMessageRequest> errorCallback = {});

    // The sending time of a message in Unix milliseconds, to the whole second, by the sender's clock.
    static std::int64_t GetMessageUTCTime(std::int64_t messageId) {
        return DirectMessageIdGenerator::GetMessageUTCTime(messageId);
    }

    // The id and payload bytes of one message.
    template <Messaging::MessageType T>
    std::pair<std::int64_t, std::vector<std::byte>> CreateMessage(const T& message) {
        const std::int64_t id = idGenerator_.Next();
        Messaging::PooledWriter writer = Messaging::MessageSerializer::RentWriter();
        writer->WriteInt64(id);
        Outbox.Serializer().WriteMessage(*writer, message);
        return {id, ToByteArray(writer->ToArraySegment())};
    }

    // Dispatches one payload into `handlers` with the sender and the payload's own id; a payload shorter
    // than its id carries nothing and is dropped with a warning.
    static void InvokeHandler(const std::string& sender, std::span<const std::byte> payload,
                              Handler& handlers);
    // Replays a fetch answer, partner by partner.
    static void InvokeHandlers(const Shared::Queries::FetchMessagesResponse& response, Handler& handlers);

    // The id source, whose UTC clock tests fix.
    DirectMessageIdGenerator& IdGenerator() { return idGenerator_; }

private:
    template <Messaging::MessageType T>
    std::int64_t SendTo(const std::string& targetUserId, T message,
                        Shared::Queries::DirectMessageOptions options, Handler* customHandlers,
                        std::function<void()> callback,
                        RequestErrorCallback<Shared::Queries::SendDirectMessageRequest> errorCallback) {
        auto [id, payload] = CreateMessage(message);
        Shared::Queries::SendDirectMessageRequest request;
        request.targetUser = targetUserId;
        request.options = options;
        request.messages = Shared::Messages::DirectMessageItems{std::move(payload)};
        Handler& confirmed = customHandlers != nullptr ? *customHandlers : Outbox;
        // The answer hands on the object that was sent; nothing is decoded.
        auto sent = std::make_shared<const T>(std::move(message));
        ResponseCallback<Shared::Queries::OkResponse> onOk =
            [&confirmed, sent, info = DirectMessageInfo(targetUserId, id),
             callback = std::move(callback)](const Shared::Queries::OkResponse&) {
                confirmed.TryInvokeHandler(info, *sent);
                if (callback) {
                    callback();
                }
            };
        SendQuery<Shared::Queries::SendDirectMessageRequest, Shared::Queries::OkResponse>(
            Queries(), std::move(request), std::move(onOk), std::move(errorCallback), RetryAttempts(),
            Timeout());
        return id;
    }

    template <Messaging::RequestType TRequest>
    void Fetch(PartnerIds partnerIds, std::int32_t startIndex, std::int32_t stopIndex, Handler& handlers,
               RequestErrorCallback<TRequest> errorCallback);
    template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
    void SendRequest(TRequest request, ResponseCallback<TResponse> callback,
                     RequestErrorCallback<TRequest> errorCallback);

    void OnDirectMessage(const std::int32_t& connection, const Shared::Messages::DirectMessage& message);

    // Read at every call: the facade's settings may change.
    Messaging::NetworkQueries& Queries() const;
    std::int32_t RetryAttempts() const;
    double Timeout() const;

    DirectMessageIdGenerator idGenerator_;
};

} // namespace Lumio::Client::Modules
