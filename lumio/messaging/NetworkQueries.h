#pragma once

#include "lumio/messaging/MessageText.h"
#include "lumio/messaging/NetworkBase.h"
#include "lumio/messaging/NetworkQueryOperator.h"
#include "lumio/messaging/Query.h"
#include "lumio/messaging/QueryResponsePublisher.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/TypeIdProvider.h"
#include "models/utility/Logger.h"
#include "models/utility/Module.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lumio::Messaging {

// The query module of a network end: sends requests as queries, keeps them pending by request type,
// hands each incoming response and error response to the pending query with the same QueryId (whatever
// its request type), and answers received requests. The operator decides what becomes of queries that
// could not be sent or were not answered in time. Runs on the thread that pumps the end.
class NetworkQueries : public Utility::Module<NetworkBase> {
public:
    using ErrorResponse = InternalMessages::ErrorResponse;

    // Sets the operator up and registers the ErrorResponse listener on the end's dispatcher.
    NetworkQueries(NetworkBase* end, std::shared_ptr<NetworkQueryOperator> queryOperator);
    ~NetworkQueries() override;
    NetworkQueries(const NetworkQueries&) = delete;
    NetworkQueries& operator=(const NetworkQueries&) = delete;

    // Client form, on connection 0. Without an error callback a failure is logged (LogError). False
    // when the request did not reach the transport; the query then stays pending as UnableToSend.
    template <RequestType TRequest, ResponseType TResponse>
    bool Request(TRequest request, typename Query<TRequest, TResponse>::ResponseCallbackType callback,
                 typename Query<TRequest, TResponse>::ErrorCallbackType errorCallback = {},
                 std::int32_t maxRetryAttempts = 0, double timeOut = DefaultTimeout) {
        if (!errorCallback) {
            errorCallback = [](const TRequest& sent, const ErrorResponse& error) { LogError(&sent, error); };
        }
        request.QueryId = TypeIdProvider::GetNextQueryId();
        const std::uint16_t queryId = request.QueryId;
        auto query = std::make_shared<Query<TRequest, TResponse>>(std::move(request), 0, Manager(),
                                                                  maxRetryAttempts, timeOut);
        query->SetResponseCallback(std::move(callback)).SetErrorCallback(std::move(errorCallback));
        GetPublisher<TRequest, TResponse>().AddCallback(queryId, query);
        return query->Send();
    }

    // Connection form.
    template <RequestType TRequest, ResponseType TResponse>
    bool Request(std::int32_t conn, TRequest request,
                 typename QueryFull<TRequest, TResponse>::ResponseCallbackType callback,
                 typename QueryFull<TRequest, TResponse>::ErrorCallbackType errorCallback = {},
                 std::int32_t maxRetryAttempts = 0, double timeOut = DefaultTimeout) {
        if (!errorCallback) {
            errorCallback = [](std::int32_t connection, const TRequest& sent, const ErrorResponse& error) {
                LogError(connection, &sent, error);
            };
        }
        request.QueryId = TypeIdProvider::GetNextQueryId();
        const std::uint16_t queryId = request.QueryId;
        auto query = std::make_shared<QueryFull<TRequest, TResponse>>(std::move(request), conn, Manager(),
                                                                      maxRetryAttempts, timeOut);
        query->SetResponseCallback(std::move(callback)).SetErrorCallback(std::move(errorCallback));
        GetPublisher<TRequest, TResponse>().AddCallback(queryId, query);
        return query->Send();
    }

    // "Connection is NULL", false and nothing registered when the connection is missing.
    template <RequestType TRequest, ResponseType TResponse>
    bool Request(const NetworkConnection* conn, TRequest request,
                 typename QueryFull<TRequest, TResponse>::ResponseCallbackType callback,
                 typename QueryFull<TRequest, TResponse>::ErrorCallbackType errorCallback = {},
                 std::int32_t maxRetryAttempts = 0, double timeOut = DefaultTimeout) {
        if (conn == nullptr) {
            Utility::Logger::Error("Connection is NULL");
            return false;
        }
        return Request<TRequest, TResponse>(conn->ConnectionId, std::move(request), std::move(callback),
                                            std::move(errorCallback), maxRetryAttempts, timeOut);
    }

    // Answers a received request with its QueryId; false, sending nothing, when it expects no answer.
    template <RequestType TRequest, ResponseType TResponse>
    bool Respond(std::int32_t conn, TResponse response, const TRequest& request) {
        if (HasCallback(request)) {
            response.QueryId = request.QueryId;
            return Manager()->Send(conn, response);
        }
        if (Utility::Logger::PushDebug) {
            Utility::Logger::Debug("Request has no callback Request Type : " +
                                   std::to_string(request.GetId()));
        }
        return false;
    }
    template <RequestType TRequest, ResponseType TResponse>
    bool Respond(const NetworkConnection& conn, TResponse response, const TRequest& request) {
        return Respond<TRequest, TResponse>(conn.ConnectionId, std::move(response), request);
    }

    // The listener of every response type that some query expects.
    template <ResponseType TResponse>
    void PublishResponse(const std::int32_t& conn, const TResponse& response) {
        for (QueryResponsePublisher* publisher : Publishers()) {
            if (publisher->TryPublishResponse(conn, response)) {
                return;
            }
        }
        Utility::Logger::ErrorFormat("Query response has no listener messageId : {0} queryId : {1}",
                                     response.GetId(), response.QueryId);
        if (Utility::Logger::PushDebug) {
            TypeIdProvider::LogTypeInfo(response.GetId());
        }
    }

    void OnErrorResponse(const std::int32_t& conn, const ErrorResponse& response);

    template <MessageType T>
    void AddListener(MessageListener<T, std::int32_t> listener) {
        Manager()->Messages().AddListener<T>(std::move(listener));
    }
    template <MessageType T>
    void RemoveListener(const MessageListener<T, std::int32_t>& listener) {
        Manager()->Messages().RemoveListener<T>(listener);
    }
    template <MessageType T>
    void AddAsyncListener(MessageListener<T, std::int32_t> listener) {
        Manager()->Messages().AddAsyncListener<T>(std::move(listener));
    }
    template <MessageType T>
    void RemoveAsyncListener(const MessageListener<T, std::int32_t>& listener) {
        Manager()->Messages().RemoveAsyncListener<T>(listener);
    }

    // The operator's pass.
    void Update();
    NetworkQueryOperator& Operator() const { return *operator_; }
    // Every publisher, one per request type seen; they are never removed.
    std::vector<QueryResponsePublisher*> Publishers() const;
    // The publisher of a request type id, or null.
    QueryResponsePublisher* FindPublisher(std::uint16_t requestTypeId) const;

    // The default error callback of the client form: "{0} QueryError QueryId ({1}) {2}".
    template <RequestType TRequest>
    static void LogError(const TRequest* request, const ErrorResponse& error) {
        const std::string_view name = request != nullptr ? ShortName(TRequest::kFullTypeName) : "";
        Utility::Logger::ErrorFormat("{0} QueryError QueryId ({1}) {2}", name, error.QueryId,
                                     error.ToString());
    }
    // The default error callback of the connection form; the request is written with its credentials
    // redacted.
    template <RequestType TRequest>
    static void LogError(std::int32_t conn, const TRequest* request, const ErrorResponse& error) {
        Utility::Logger::ErrorFormat("QueryError for connection ({0}) QueryId ({1}) {2}", conn, error.QueryId,
                                     error.ToString());
        if (request != nullptr) {
            Utility::Logger::Error("Request: " + MessageText(*request));
        }
    }

    // The 30-second time-out of a request made without one.
    static constexpr double DefaultTimeout = 30.0;

private:
    static std::string_view ShortName(std::string_view fullName) {
        const auto dot = fullName.rfind('.');
        return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
    }

    // The publisher of the request type; the response type's listener is registered the first time a
    // request type that expects it is seen.
    template <RequestType TRequest, ResponseType TResponse>
    QueryResponsePublisher& GetPublisher() {
        const std::uint16_t requestId = TypeIdProvider::GetId<TRequest>();
        if (QueryResponsePublisher* found = FindPublisher(requestId)) {
            return *found;
        }
        const std::uint16_t responseId = TypeIdProvider::GetId<TResponse>();
        bool newResponseType = false;
        {
            std::lock_guard lock(mutex_);
            newResponseType = registeredListenerIds_.insert(responseId).second;
        }
        if (newResponseType) {
            auto listener = MessageListener<TResponse, std::int32_t>::template Bind<
                &NetworkQueries::PublishResponse<TResponse>>(this);
            Manager()->Messages().AddListener<TResponse>(listener);
            std::lock_guard lock(mutex_);
            removers_.push_back(
                [this, listener] { Manager()->Messages().RemoveListener<TResponse>(listener); });
        }
        std::lock_guard lock(mutex_);
        auto& slot = handlers_[requestId];
        if (!slot) {
            slot = std::make_unique<QueryResponsePublisher>();
        }
        return *slot;
    }

    std::shared_ptr<NetworkQueryOperator> operator_;
    mutable std::mutex mutex_;
    std::map<std::uint16_t, std::unique_ptr<QueryResponsePublisher>> handlers_; // by request type id
    std::set<std::uint16_t> registeredListenerIds_;                             // response type ids
    std::vector<std::function<void()>> removers_; // take the response listeners out on destruction
};

} // namespace Lumio::Messaging
