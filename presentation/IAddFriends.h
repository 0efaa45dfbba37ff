#pragma once
// The lobby's add-friend request as the match presentation uses it: sends a friend request to a player id
// and answers whether the backend accepted it. The social subsystem installs the real one; without it a
// request fails. HeadlessAddFriends records each request and answers as told. Main thread.

#include "engine/core/Delegate.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay {

class IAddFriends {
public:
    virtual ~IAddFriends() = default;
    /// `callback` runs once with true when the request was accepted.
    virtual void AddFriend(const std::string& playerId, Engine::Action<bool> callback) = 0;

    /// The installed sender, or null.
    static IAddFriends* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(IAddFriends* addFriends) { installed_ = addFriends; }

private:
    static inline IAddFriends* installed_ = nullptr;
};

/// Answers every request at once with `succeeds`, as the backend's answer would arrive.
class HeadlessAddFriends : public IAddFriends {
public:
    void AddFriend(const std::string& playerId, Engine::Action<bool> callback) override {
        requests.push_back(playerId);
        if (callback) {
            callback(succeeds);
        }
    }

    bool succeeds = true;
    std::vector<std::string> requests;
};

} // namespace Vorn::Gameplay
