#pragma once

// Looks up users' session records (who is signed in now, and when each was last active).

#include "lumio/client/QueryCallbacks.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Module.h"

#include <string>
#include <vector>

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class UserSessions : public Utility::Module<LumioClient> {
public:
    explicit UserSessions(LumioClient& manager) : Utility::Module<LumioClient>(&manager) {}

    // Without an error callback a failure goes to the query module's default error log.
    void GetUserSessions(std::vector<std::string> userIds,
                         ResponseCallback<Shared::Queries::GetUserSessionsResponse> callback,
                         RequestErrorCallback<Shared::Queries::GetUserSessionsRequest> errorCallback = {});
    void
    GetLastUserSessions(std::vector<std::string> userIds,
                        ResponseCallback<Shared::Queries::GetLastUserSessionsResponse> callback,
                        RequestErrorCallback<Shared::Queries::GetLastUserSessionsRequest> errorCallback = {});
};

} // namespace Lumio::Client::Modules
