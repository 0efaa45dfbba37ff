#pragma once

// The reusable wrapper through which most backend operations run: it sends one request type as a query
// with the time-out and retry count fixed when the wrapper was made, tells its own listeners about every
// response (whoever executed it), and reports every failure to CloudRequestEvents::OnErrorResponse. In
// each outcome the caller's callback runs first. A wrapper belongs to the module that made it.

#include "lumio/client/CloudRequestEvents.h"
#include "lumio/client/QueryCallbacks.h"
#include "lumio/messaging/Listener.h"
#include "models/utility/Logger.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace Lumio::Client {

template <Messaging::RequestType TRequest, Messaging::ResponseType TResponse>
class CloudRequest {
public:
    using Callback = ResponseCallback<TResponse>;
    using ErrorCallback = RequestErrorCallback<TRequest>;

    CloudRequest(Messaging::NetworkQueries& queries, double requestTimeout, std::int32_t maxRetryAttempts)
        : Queries(queries), Timeout(requestTimeout), MaxRetryAttempts(maxRetryAttempts) {}

    CloudRequest(const CloudRequest&) = delete;
    CloudRequest& operator=(const CloudRequest&) = delete;

    // A request with every field at its default.
    void Execute(Callback callback) { Execute(TRequest{}, std::move(callback), {}); }

    bool Execute(TRequest request, Callback callback, ErrorCallback errorCallback = {}) {
        return Execute(std::move(request), std::move(callback), std::move(errorCallback), MaxRetryAttempts,
                       Timeout);
    }

    // False when the request could not be handed to the transport; the query still stays pending and its
    // outcome (decided by the query operator) still arrives through the callbacks.
    bool Execute(TRequest request, Callback callback, ErrorCallback errorCallback,
                 std::int32_t maxRetryAttempts, double timeout) {
        Callback onResponse = [this, callback = std::move(callback)](const TResponse& response) {
            if (callback) {
                callback(response);
            }
            RaiseOnResponse(response);
        };
        ErrorCallback onError = [errorCallback = std::move(errorCallback)](
                                    const TRequest& failed,
                                    const Messaging::InternalMessages::ErrorResponse& error) {
            if (errorCallback) {
                errorCallback(failed, error);
            }
            CloudRequestEvents::RaiseOnErrorResponse(failed, error);
        };
        if (!SendQuery<TRequest, TResponse>(Queries, std::move(request), std::move(onResponse),
                                            std::move(onError), maxRetryAttempts, timeout)) {
            Utility::Logger::Error("Unable to send CloudRequest<" + std::string(ShortTypeName<TRequest>()) +
                                   ", " + std::string(ShortTypeName<TResponse>()) + ">");
            return false;
        }
        return true;
    }

    Messaging::NetworkQueries& Queries;
    const double Timeout;
    const std::int32_t MaxRetryAttempts;

    // Raised after every successful execution, after the executing caller's own callback.
    Messaging::ListenerList<void(const TResponse&)> OnResponse;

private:
    void RaiseOnResponse(const TResponse& response) {
        try {
            OnResponse.Invoke(response);
        } catch (...) {
            Utility::Logger::Exception(std::current_exception());
        }
    }
};

} // namespace Lumio::Client
