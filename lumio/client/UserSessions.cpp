/*
 * Wraps a list of user ids in a session request and sends it through the facade, passing both
 * callbacks on unchanged.
 */
#include "lumio/client/UserSessions.h"

#include "lumio/client/LumioClient.h"

namespace Lumio::Client::Modules {

using namespace Shared::Queries;

// The ids are taken by value and moved on, so a caller that moves its vector in pays for no copy.
// An empty list is not treated specially here.
void UserSessions::GetUserSessions(std::vector<std::string> userIds,
                                   ResponseCallback<GetUserSessionsResponse> callback,
                                   RequestErrorCallback<GetUserSessionsRequest> errorCallback) {
    GetUserSessionsRequest request;
    request.userIds = std::move(userIds);
    Manager()->SendRequest<GetUserSessionsRequest, GetUserSessionsResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

// Follows the same path as GetUserSessions with its own request and response types.
void UserSessions::GetLastUserSessions(std::vector<std::string> userIds,
                                       ResponseCallback<GetLastUserSessionsResponse> callback,
                                       RequestErrorCallback<GetLastUserSessionsRequest> errorCallback) {
    GetLastUserSessionsRequest request;
    request.userIds = std::move(userIds);
    Manager()->SendRequest<GetLastUserSessionsRequest, GetLastUserSessionsResponse>(
        std::move(request), std::move(callback), std::move(errorCallback));
}

} // namespace Lumio::Client::Modules
