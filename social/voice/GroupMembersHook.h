#pragma once
// Hears the member changes of the one group a voice channel follows (the player's team or room): follows a
// newly joined group in place of the old, forgets the group left. Main thread.

#include "lumio/client/Group.h"
#include "lumio/messaging/Listener.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Game::Social {

class GroupMembersHook {
public:
    using GroupPtr = std::shared_ptr<Lumio::Client::Modules::Group>;
    using Members = std::vector<std::string>;

    explicit GroupMembersHook(std::function<void(const Members&)> onChanged)
        : listener_([onChanged = std::move(onChanged)](const Members& members) { onChanged(members); }) {}
    GroupMembersHook(const GroupMembersHook&) = delete;
    GroupMembersHook& operator=(const GroupMembersHook&) = delete;
    ~GroupMembersHook() { Reset(); }

    /// Listens to `group` instead of the group heard so far (nothing for null or the same group).
    void Follow(const GroupPtr& group) {
        if (group && group != hooked_) {
            Reset();
            hooked_ = group;
            hooked_->OnMembersChanged.Add(listener_);
        }
    }
    /// Stops listening when `group` is the one heard.
    void Forget(const GroupPtr& group) {
        if (group && group == hooked_) {
            Reset();
        }
    }
    void Reset() {
        if (hooked_) {
            hooked_->OnMembersChanged.Remove(listener_);
            hooked_.reset();
        }
    }

private:
    GroupPtr hooked_;
    Lumio::Messaging::Listener<void(const Members&)> listener_;
};

} // namespace Vorn::Game::Social
