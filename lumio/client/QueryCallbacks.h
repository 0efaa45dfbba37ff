#pragma once

// The callback shapes of the client's queries, and the one place where a module hands a request to the
// client's query module.

#include "lumio/messaging/NetworkQueries.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/Message.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace Lumio::Client {

template <class TResponse>
using ResponseCallback = std::function<void(const TResponse&)>;

// A failure: the peer's ErrorResponse, or a local 400, 408 or 503.
using ErrorCallback = std::function<void(const Messaging::InternalMessages::ErrorResponse&)>;

template <class TRequest>
using RequestErrorCallback =
    std::function<void(const TRequest&, const Messaging::InternalMessages::ErrorResponse&)>;

// The type's name without its namespace, as log lines show it.
template <Messaging::MessageType T>
constexpr std::string_view ShortTypeName() {
    constexpr std::string_view full = T::kFullTypeName;
    constexpr auto dot = full.rfind('.');
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

// Sends `request` as a query on the client's connection; a missing error callback falls back to the
// query module's default error log.
template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
bool SendQuery(Messaging::NetworkQueries& queries, TRequest request, ResponseCallback<TResponse> callback,
               RequestErrorCallback<TRequest> errorCallback, std::int32_t maxRetryAttempts, double timeout) {
    return queries.Request<TRequest, TResponse>(std::move(request), std::move(callback),
                                                std::move(errorCallback), maxRetryAttempts, timeout);
}

} // namespace Lumio::Client
