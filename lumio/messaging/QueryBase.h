#pragma once

#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/Message.h"

#include <cstdint>
#include <string_view>

namespace Lumio::Messaging {

class NetworkBase;

enum class QueryStatus : std::int32_t { Sent = 0, UnableToSend = 1 };

// One pending request and the bookkeeping that waits for its single outcome: the response, the peer's
// ErrorResponse, or a local error from the query operator. Owned by the publisher of its request type
// from registration until it is removed to deliver that outcome.
class QueryBase {
public:
    // Stamped with the network's clock at creation.
    QueryBase(std::int32_t connection, NetworkBase* owner, std::int32_t maxRetries, double timeoutSeconds);
    virtual ~QueryBase() = default;
    QueryBase(const QueryBase&) = delete;
    QueryBase& operator=(const QueryBase&) = delete;

    QueryStatus Status() const { return status; }
    double Timeout() const { return timeout; }
    double Timestamp() const { return timestamp; }
    std::int32_t ConnectionId() const { return connectionId; }
    std::int32_t RetryAttempts() const { return retryAttempts; }

    // Delivers the response; false, calling nothing, when it is not of the type this query expects.
    virtual bool Publish(std::int32_t connection, const Response& response) = 0;
    virtual void Error(std::int32_t connection, const InternalMessages::ErrorResponse& response) = 0;
    // Sends the request and restarts the time-out; the result is also kept as Status.
    virtual bool Send() = 0;
    // Sends again while retries are left; false, sending nothing, otherwise.
    virtual bool Retry() = 0;
    // The request's full type name, for logs.
    virtual std::string_view GetRequestType() const = 0;
    virtual std::uint16_t GetQueryId() const = 0;

protected:
    std::int32_t connectionId;
    NetworkBase* network;
    std::int32_t maxRetryAttempts;
    double timeout;
    double timestamp;
    std::int32_t retryAttempts = 0;
    QueryStatus status = QueryStatus::Sent;
};

} // namespace Lumio::Messaging
