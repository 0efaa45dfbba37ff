#pragma once
// What the selection linker needs of the team or the room module: the player's own status record, its
// publish without force, whether the player is in such a group, and a join without callbacks. The owner
// of those modules installs them at start-up (LumioLinker::Team, LumioLinker::Room); an entry left empty
// makes the linker skip that side.

#include <functional>
#include <string>

namespace Vorn::Networking {

template <class Status>
struct LinkedGroup {
    std::function<Status*()> myStatus;
    std::function<void()> publishMyStatus;
    std::function<bool()> isCurrent;
    std::function<void(const std::string&)> join;
};

} // namespace Vorn::Networking
