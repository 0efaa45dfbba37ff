#pragma once

// The backend's server end: the protocol's TCP server, storage, content and sessions, and the router that
// runs each request in a transaction and answers it. Services register their handlers here; all of them
// run on the thread that calls Update. The requests of one Update share one commit (GroupCommit): every
// answer is sent after it, in arrival order; a request with after-commit work ends its group, so the
// requests after it see what that work did (a sign-in's session).
//
// Handle<TRequest, TResponse>(handler, options): the handler's Reply is sent as the response (a Failure as
// an ErrorResponse, its writes rolled back). A request that needs a signed-in sender and has none is
// answered 401; any exception is logged once and answered 500, its writes rolled back; the server never
// stops for a bad request. With `once`, the first answer of a (user, run of the app, request type, query
// id, request bytes) is kept for the replay window and sent again for a resend instead of applying the
// request twice (ReplyStore says how a resend is told).
//
// The host reads the records of its own types itself, straight from the received bytes and with the
// UTF-8 check on every text (inside untyped values too), so that a body that does not decode is answered
// 400 with the reader's reason whenever its QueryId can be read, and logged with its type, connection and
// QueryId; one whose QueryId cannot be read is logged and dropped. Every other record goes on to the
// transport's own dispatch, whose listeners of the host's types hear each one the host has read.

#include "backend/core/BackendSettings.h"
#include "backend/core/Content.h"
#include "backend/core/Database.h"
#include "backend/core/Failure.h"
#include "backend/core/GroupCommit.h"
#include "backend/core/PlayerStore.h"
#include "backend/core/ReplyStore.h"
#include "backend/core/RequestContext.h"
#include "backend/core/Sessions.h"
#include "lumio/messaging/NetworkQueries.h"
#include "lumio/messaging/TcpServerTransport.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/RecordCodec.h"
#include "models/utility/Logger.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Lumio::Backend {

struct HandleOptions {
    // The sender must be signed in (every request but the sign-ins).
    bool signedIn = true;
    // The sender must be a signed-in game server instead (its context's UserId is empty).
    bool gameServer = false;
    // Applied once: resends within the replay window get the first answer.
    bool once = false;
};

class BackendHost {
public:
    using UtcClock = std::function<std::int64_t()>;

    // `db` and `content` outlive the host. `utcNow` is the wall clock (tests set it).
    BackendHost(Database& db, Content content, BackendSettings settings, UtcClock utcNow = {});
    BackendHost(const BackendHost&) = delete;
    BackendHost& operator=(const BackendHost&) = delete;

    // Listens; false when the port cannot be taken.
    bool Start(std::uint16_t port, const std::string& bindAddress = "0.0.0.0");
    std::uint16_t Port() const { return server_.LocalPort(); }
    void Update() {
        server_.Update();
        group_.Finish();
    }

    Messaging::TcpServerTransport& Server() { return server_; }
    Database& Db() { return db_; }
    PlayerStore& Players() { return players_; }
    ReplyStore& Replies() { return replies_; }
    Sessions& GetSessions() { return sessions_; }
    const Content& GetContent() const { return content_; }
    const BackendSettings& Settings() const { return settings_; }
    std::int64_t NowUtcMs() const { return utcNow_(); }
    // Connections signed in as game servers (not players): marked by the game-server sign-in, dropped when
    // the connection closes.
    void MarkGameServer(std::int32_t connection, std::string serverId) {
        gameServers_[connection] = std::move(serverId);
    }
    void UnmarkGameServer(std::int32_t connection) { gameServers_.erase(connection); }
    bool IsGameServer(std::int32_t connection) const { return gameServers_.contains(connection); }
    // The id the game server signed in with; empty when the connection is not one.
    std::string GameServerId(std::int32_t connection) const {
        const auto found = gameServers_.find(connection);
        return found == gameServers_.end() ? std::string() : found->second;
    }

    // Tests only (no request or setting reaches it): the next request of this type that commits is not
    // answered; its connection is dropped instead, as if the answer was lost on the way.
    void DropConnectionBeforeAnswer(std::uint16_t requestTypeId) { dropBeforeAnswer_ = requestTypeId; }

    // A fresh random id of 16 upper-case hexadecimal digits (user ids, group ids, tickets).
    std::string NewId();

    template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
    using Handler = std::function<Reply<TResponse>(RequestContext&, const TRequest&)>;

    template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
    void Handle(Handler<TRequest, TResponse> handler, HandleOptions options = {}) {
        AddRoute(Messaging::TypeIdProvider::GetId<TRequest>(),
                 [this, handler = std::move(handler), options](std::int32_t connection,
                                                               std::span<const std::uint8_t> body) {
                     TRequest request;
                     std::string reason;
                     if (!DecodeReceived(body, request, reason)) {
                         RefuseUndecodable<TRequest>(connection, body, reason);
                         return;
                     }
                     Dispatch<TRequest, TResponse>(connection, request, handler, options);
                     TellObservers(connection, request);
                 });
    }

    // A one-way message (no answer): run in a transaction like a request; a failure is logged only.
    template <Messaging::MessageType T>
    void
    HandleMessage(std::function<std::variant<std::monostate, Failure>(RequestContext&, const T&)> handler,
                  bool signedIn = true) {
        AddRoute(Messaging::TypeIdProvider::GetId<T>(),
                 [this, handler = std::move(handler), signedIn](std::int32_t connection,
                                                                std::span<const std::uint8_t> body) {
                     T message;
                     std::string reason;
                     if (!DecodeReceived(body, message, reason)) {
                         Utility::Logger::Warning(std::string(T::kFullTypeName) + " from connection " +
                                                  std::to_string(connection) + " refused: " + reason);
                         return;
                     }
                     DispatchMessage<T>(connection, message, handler, signedIn);
                     TellObservers(connection, message);
                 });
    }

    // One message to every connection the user is signed in on; false when none.
    template <Messaging::MessageType T>
    bool SendToUser(const std::string& userId, const T& message) {
        const std::vector<std::int32_t> connections = sessions_.ConnectionsOf(userId);
        return !connections.empty() && server_.Send(std::span<const std::int32_t>(connections), message);
    }
    template <Messaging::MessageType T>
    bool SendToConnection(std::int32_t connection, const T& message) {
        return server_.Send(connection, message);
    }

private:
    // Reads one record body of its type and runs it.
    using Route = std::function<void(std::int32_t connection, std::span<const std::uint8_t> body)>;

    void AddRoute(std::uint16_t typeId, Route route) {
        if (!routes_.emplace(typeId, std::move(route)).second) {
            throw std::logic_error("type id " + std::to_string(typeId) + " is handled twice");
        }
    }
    // One received payload: records of the host's types are read here, the others go on to the transport.
    void Receive(std::int32_t connection, std::span<const std::uint8_t> payload);

    template <class T>
    static bool DecodeReceived(std::span<const std::uint8_t> body, T& target, std::string& reason) {
        Messaging::MessagePackReader reader(body, Messaging::TextCheck::RefuseInvalidUtf8);
        if (Messaging::ReadValue(reader, target)) {
            return true;
        }
        reason = reader.Error() == kReaderInvalidText ? std::string(kInvalidTextMessage) : reader.Error();
        return false;
    }

    // Listeners added on the transport for a type the host reads (tests watching what arrives) hear it
    // after the host has run it.
    template <Messaging::MessageType T>
    void TellObservers(std::int32_t connection, const T& message) {
        try {
            server_.Messages().TryInvokeHandler(connection, message);
        } catch (const std::exception& error) {
            Utility::Logger::Exception(error);
        }
    }

    // The QueryId of a body that does not decode as its type, when its first position holds one.
    static std::optional<std::uint16_t> ReadQueryId(std::span<const std::uint8_t> body);

    template <Messaging::RequestType TRequest>
    void RefuseUndecodable(std::int32_t connection, std::span<const std::uint8_t> body,
                           const std::string& reason) {
        const std::optional<std::uint16_t> queryId = ReadQueryId(body);
        Utility::Logger::Warning(
            std::string(TRequest::kFullTypeName) + " from connection " + std::to_string(connection) +
            (queryId ? " QueryId " + std::to_string(*queryId) : std::string(" (no QueryId)")) +
            " refused: " + reason);
        if (!queryId) {
            return;
        }
        TRequest request;
        request.QueryId = *queryId;
        RespondFailure(connection, request, Failure::BadRequest(reason));
    }

    template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
    void Dispatch(std::int32_t connection, const TRequest& request,
                  const Handler<TRequest, TResponse>& handler, const HandleOptions& options) {
        const Session* session = sessions_.Find(connection);
        if (options.gameServer ? !IsGameServer(connection) : options.signedIn && session == nullptr) {
            RespondFailure(connection, request, Failure::Unauthorized("Not signed in"));
            return;
        }
        if (options.gameServer) {
            session = nullptr;
        }
        const std::string userId = session != nullptr ? session->userId : std::string();
        const std::int64_t now = NowUtcMs();
        std::vector<std::uint8_t> requestBytes;
        try {
            const ReplyOwner owner{userId, session != nullptr ? session->runId : std::string()};
            if (options.once && !userId.empty()) {
                requestBytes = EncodeForReplay(request);
                if (auto stored =
                        replies_.Find(owner, TRequest::kTypeId, request.QueryId, requestBytes, now)) {
                    Replay<TRequest, TResponse>(connection, request, *stored);
                    return;
                }
            }
            RequestContext context(*this, connection, userId, now);
            GroupCommit::Member member(group_);
            Reply<TResponse> reply = handler(context, request);
            if (auto* failure = std::get_if<Failure>(&reply)) {
                RespondFailure(connection, request, *failure);
                return;
            }
            auto& response = std::get<TResponse>(reply);
            response.QueryId = request.QueryId;
            if (options.once && !userId.empty()) {
                replies_.Store(owner, TRequest::kTypeId, request.QueryId, requestBytes,
                               {TResponse::kTypeId, EncodeForReplay(response)}, now);
            }
            member.Keep();
            auto afterCommit = context.TakeAfterCommit();
            const bool endsGroup = !afterCommit.empty();
            group_.Defer(
                [this, connection, request, response = std::move(response),
                 afterCommit = std::move(afterCommit)]() mutable {
                    if (!DropsBeforeAnswer(TRequest::kTypeId, connection)) {
                        server_.Queries().template Respond<TRequest, TResponse>(connection,
                                                                                std::move(response), request);
                    }
                    RunAfterCommit(afterCommit);
                },
                [this, connection, request] {
                    SendFailure(connection, request, Failure::Internal("Internal error"));
                });
            if (endsGroup) {
                group_.Finish();
            }
        } catch (const std::exception& error) {
            Utility::Logger::Error(std::string("Request ") + std::string(TRequest::kFullTypeName) +
                                   " failed: " + error.what());
            RespondFailure(connection, request, Failure::Internal("Internal error"));
        }
    }

    template <Messaging::MessageType T>
    void DispatchMessage(
        std::int32_t connection, const T& message,
        const std::function<std::variant<std::monostate, Failure>(RequestContext&, const T&)>& handler,
        bool signedIn) {
        const Session* session = sessions_.Find(connection);
        if (signedIn && session == nullptr) {
            Utility::Logger::Warning(std::string(T::kFullTypeName) +
                                     " from a connection that is not signed in");
            return;
        }
        try {
            RequestContext context(*this, connection, session != nullptr ? session->userId : std::string(),
                                   NowUtcMs());
            GroupCommit::Member member(group_);
            auto outcome = handler(context, message);
            if (auto* failure = std::get_if<Failure>(&outcome)) {
                Utility::Logger::Warning(std::string(T::kFullTypeName) + " refused: " + failure->message);
                return;
            }
            member.Keep();
            auto afterCommit = context.TakeAfterCommit();
            if (!afterCommit.empty()) {
                group_.Defer(
                    [this, afterCommit = std::move(afterCommit)]() mutable { RunAfterCommit(afterCommit); });
                group_.Finish();
            }
        } catch (const std::exception& error) {
            Utility::Logger::Error(std::string("Message ") + std::string(T::kFullTypeName) +
                                   " failed: " + error.what());
        }
    }

    template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
    void Replay(std::int32_t connection, const TRequest& request, const StoredReply& stored) {
        if (stored.responseTypeId != TResponse::kTypeId) {
            throw DatabaseError("a stored answer has another type");
        }
        auto response = Messaging::Decode<TResponse>(stored.response);
        if (!response) {
            throw DatabaseError("a stored answer does not decode: " + response.GetError().message);
        }
        // The stored answer may belong to a request of the same group: it goes out after the commit too.
        group_.Defer(
            [this, connection, request, answer = std::move(response).Value()]() mutable {
                server_.Queries().template Respond<TRequest, TResponse>(connection, std::move(answer),
                                                                        request);
            },
            [this, connection, request] {
                SendFailure(connection, request, Failure::Internal("Internal error"));
            });
    }

    static constexpr const char* kInvalidTextMessage = "A text is not valid UTF-8";
    // The reader's own words for the same refusal.
    static constexpr std::string_view kReaderInvalidText = "text is not valid UTF-8";

    template <class T>
    static std::vector<std::uint8_t> EncodeForReplay(const T& value) {
        auto bytes = Messaging::Encode(value);
        if (!bytes) {
            throw DatabaseError("cannot encode for the replay store: " + bytes.GetError().message);
        }
        return std::move(bytes).Value();
    }

    // A refusal waits for the group like any answer, so that a connection's answers keep their order.
    template <Messaging::RequestType TRequest>
    void RespondFailure(std::int32_t connection, const TRequest& request, const Failure& failure) {
        const auto send = [this, connection, request, failure] { SendFailure(connection, request, failure); };
        group_.Defer(send, send);
    }
    template <Messaging::RequestType TRequest>
    void SendFailure(std::int32_t connection, const TRequest& request, const Failure& failure) {
        server_.Queries().template Respond<TRequest, Messaging::InternalMessages::ErrorResponse>(
            connection,
            Messaging::InternalMessages::ErrorResponse::Create(failure.code, failure.message, std::nullopt),
            request);
    }

    void RunAfterCommit(std::vector<std::function<void()>>& actions);
    // True when the test hook takes this committed request: its connection is closed instead of answered.
    bool DropsBeforeAnswer(std::uint16_t requestTypeId, std::int32_t connection);
    void OnDisconnected(Messaging::NetworkConnection& connection);

    Database& db_;
    Content content_;
    BackendSettings settings_;
    UtcClock utcNow_;
    PlayerStore players_;
    ReplyStore replies_;
    Sessions sessions_;
    GroupCommit group_;
    std::map<std::int32_t, std::string> gameServers_;
    std::unordered_map<std::uint16_t, Route> routes_;
    std::optional<std::uint16_t> dropBeforeAnswer_;
    std::mt19937_64 idSource_;
    Messaging::TcpServerTransport server_;
};

} // namespace Lumio::Backend
