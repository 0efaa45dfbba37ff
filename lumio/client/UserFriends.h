#pragma once

// The friend list kept by the backend: three request wrappers, built with the client's time-out and
// retry count as they stand when the module is made. The game's friends layer executes them.

#include "lumio/client/CloudRequest.h"
#include "lumio/schema/FriendQueries.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Module.h"

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class UserFriends : public Utility::Module<LumioClient> {
public:
    explicit UserFriends(LumioClient& manager);

    // Answer: `friends`, a list of player profiles.
    CloudRequest<Shared::Queries::GetFriendsRequest, Shared::Queries::GetFriendsResponse> GetFriends;
    // Request: `friendId`; answer: `requiresConfirmation` and `friendsProfile`.
    CloudRequest<Shared::Queries::AddFriendRequest, Shared::Queries::AddFriendResponse> AddFriend;
    // Request: `friendId`.
    CloudRequest<Shared::Queries::RemoveFriendRequest, Shared::Queries::OkResponse> RemoveFriend;
};

} // namespace Lumio::Client::Modules
