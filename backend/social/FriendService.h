#pragma once

// The friend list, kept in each player's data record: `friends` on both sides, and `friendRequests` holding
// the users who asked this player and wait for an answer. Asking a user who already asked you makes the
// two friends at once; otherwise the request waits for the other user's own add. Both players' records
// change in the request's one transaction.

#include "backend/core/BackendHost.h"

#include <cstddef>

namespace Lumio::Backend::Social {

class FriendService {
public:
    explicit FriendService(BackendHost& host);

    // The friend-count limit in force: the title data's, within the backend's own ceiling.
    std::size_t MaxFriends() const { return maxFriends_; }

private:
    std::size_t maxFriends_;
};

} // namespace Lumio::Backend::Social
