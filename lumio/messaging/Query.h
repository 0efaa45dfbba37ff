#pragma once

#include "lumio/messaging/NetworkBase.h"
#include "lumio/messaging/QueryBase.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace Lumio::Messaging {

// The request-owning half of a query: sending and retrying.
template <RequestType TRequest>
class QueryBaseGeneric : public QueryBase {
public:
    QueryBaseGeneric(TRequest message, std::int32_t connection, NetworkBase* owner, std::int32_t maxRetries,
                     double timeoutSeconds)
        : QueryBase(connection, owner, maxRetries, timeoutSeconds), request(std::move(message)) {}

    bool Send() override {
        retryAttempts = 0;
        return SendNow();
    }

    bool Retry() override {
        if (retryAttempts >= maxRetryAttempts || network == nullptr) {
            return false;
        }
        ++retryAttempts;
        return SendNow();
    }

    std::string_view GetRequestType() const override { return TRequest::kFullTypeName; }
    std::uint16_t GetQueryId() const override { return request.QueryId; }
    const TRequest& GetRequest() const { return request; }

protected:
    TRequest request;

private:
    bool SendNow() {
        timestamp = network->Now();
        const bool sent = network->Send(connectionId, request);
        status = sent ? QueryStatus::Sent : QueryStatus::UnableToSend;
        return sent;
    }
};

// The client form: callbacks without the connection id.
template <RequestType TRequest, ResponseType TResponse>
class Query final : public QueryBaseGeneric<TRequest> {
public:
    using ResponseCallbackType = std::function<void(const TResponse&)>;
    using ErrorCallbackType = std::function<void(const TRequest&, const InternalMessages::ErrorResponse&)>;

    using QueryBaseGeneric<TRequest>::QueryBaseGeneric;

    Query& SetResponseCallback(ResponseCallbackType callback) {
        ResponseCallback = std::move(callback);
        return *this;
    }
    Query& SetErrorCallback(ErrorCallbackType callback) {
        ErrorCallback = std::move(callback);
        return *this;
    }

    bool Publish(std::int32_t, const Response& response) override {
        const auto* typed = dynamic_cast<const TResponse*>(&response);
        if (typed == nullptr) {
            return false;
        }
        if (ResponseCallback) {
            ResponseCallback(*typed);
        }
        return true;
    }

    void Error(std::int32_t, const InternalMessages::ErrorResponse& response) override {
        if (ErrorCallback) {
            ErrorCallback(this->request, response);
        }
    }

    ResponseCallbackType ResponseCallback;
    ErrorCallbackType ErrorCallback;
};

// The form for a request to one connection of an end with many: callbacks take the connection id first.
template <RequestType TRequest, ResponseType TResponse>
class QueryFull final : public QueryBaseGeneric<TRequest> {
public:
    using ResponseCallbackType = std::function<void(std::int32_t, const TResponse&)>;
    using ErrorCallbackType =
        std::function<void(std::int32_t, const TRequest&, const InternalMessages::ErrorResponse&)>;

    using QueryBaseGeneric<TRequest>::QueryBaseGeneric;

    QueryFull& SetResponseCallback(ResponseCallbackType callback) {
        ResponseCallback = std::move(callback);
        return *this;
    }
    QueryFull& SetErrorCallback(ErrorCallbackType callback) {
        ErrorCallback = std::move(callback);
        return *this;
    }

    bool Publish(std::int32_t connection, const Response& response) override {
        const auto* typed = dynamic_cast<const TResponse*>(&response);
        if (typed == nullptr) {
            return false;
        }
        if (ResponseCallback) {
            ResponseCallback(connection, *typed);
        }
        return true;
    }

    void Error(std::int32_t connection, const InternalMessages::ErrorResponse& response) override {
        if (ErrorCallback) {
            ErrorCallback(connection, this->request, response);
        }
    }

    ResponseCallbackType ResponseCallback;
    ErrorCallbackType ErrorCallback;
};

} // namespace Lumio::Messaging
