#pragma once

// The one process-wide hook that hears every failure of a CloudRequest execution (and of the rooms
// module's create, join, leave and destroy requests); the game turns them into error popups.

#include "lumio/messaging/Listener.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/Message.h"
#include "models/utility/Logger.h"

#include <exception>

namespace Lumio::Client {

class CloudRequestEvents {
public:
    using ErrorListener = Messaging::Listener<void(const Messaging::Request&,
                                                   const Messaging::InternalMessages::ErrorResponse&)>;

    CloudRequestEvents() = delete;

    // Listeners take the failed request and its error; adding and removing may happen from any thread.
    static inline Messaging::ListenerList<void(const Messaging::Request&,
                                               const Messaging::InternalMessages::ErrorResponse&)>
        OnErrorResponse;

    static bool HasOnErrorResponseListeners() { return !OnErrorResponse.IsEmpty(); }

    // A listener's exception is logged and ends this raising; it never reaches the failed request's caller.
    template <Messaging::RequestType TRequest>
    static void RaiseOnErrorResponse(const TRequest& request,
                                     const Messaging::InternalMessages::ErrorResponse& response) {
        if (!HasOnErrorResponseListeners()) {
            return;
        }
        try {
            OnErrorResponse.Invoke(request, response);
        } catch (...) {
            Utility::Logger::Exception(std::current_exception());
        }
    }
};

} // namespace Lumio::Client
