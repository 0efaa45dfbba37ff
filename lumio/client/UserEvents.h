#pragma once

// The user event log on the backend.

#include "lumio/client/CloudRequest.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Module.h"

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class UserEvents : public Utility::Module<LumioClient> {
public:
    explicit UserEvents(LumioClient& manager);

    CloudRequest<Shared::Queries::LogUserEventRequest, Shared::Queries::OkResponse> Log;
};

} // namespace Lumio::Client::Modules
