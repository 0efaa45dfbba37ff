#pragma once
// Shows every failed request of the global failed-request hook and every error the backend pushes as a
// short self-closing notification.

#include "foundation/core/ModuleBase.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/Message.h"

#include <cstdint>
#include <string>

namespace Vorn::Networking {

class LumioManager;

class LumioError : public SharedUtility::ModuleBase<LumioManager> {
public:
    static constexpr float NotificationSeconds = 3.0f;

    LumioError() = default;
    LumioError(const LumioError&) = delete;
    LumioError& operator=(const LumioError&) = delete;

    /// The popup for an error that belongs to no request.
    void OnError(const Lumio::Messaging::InternalMessages::ErrorResponse& error);
    void Destroy() override;

    /// The name of an error code: the general code's, else the group code's, else empty.
    static std::string CodeName(std::int32_t code);
    /// The popup's text; empty for an error that shows nothing (a group that does not exist).
    static std::string Text(const Lumio::Messaging::Request* request, std::int32_t code,
                            const std::string& message);

protected:
    void OnInitialize() override;

private:
    void OnErrorResponse(const Lumio::Messaging::Request& request,
                         const Lumio::Messaging::InternalMessages::ErrorResponse& error);
    void OnErrorMessage(const std::int32_t& sender,
                        const Lumio::Messaging::InternalMessages::ErrorMessage& message);
    void Show(const Lumio::Messaging::Request* request, std::int32_t code, const std::string& message);

    Lumio::Messaging::Listener<void(const Lumio::Messaging::Request&,
                                    const Lumio::Messaging::InternalMessages::ErrorResponse&)>
        onErrorResponse_;
    bool subscribed_ = false;
};

} // namespace Vorn::Networking
