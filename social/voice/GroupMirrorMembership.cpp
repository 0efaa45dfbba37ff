/*
 * Answers group membership from the backend client's current team and room alone, so a user in
 * another group is not found.
 */
#include "social/voice/GroupMirrorMembership.h"

#include "online/LumioManager.h"

namespace Vorn::Game::Social {

bool GroupMirrorMembership::IsMember(const std::string& groupId, const std::string& userId) {
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    // An empty user id is refused before any list is searched.
    if (manager == nullptr || userId.empty()) {
        return false;
    }
    for (const auto* group : {manager->Teams.Current.get(), manager->Rooms.Current.get()}) {
        if (group != nullptr && group->GroupId == groupId && group->Members.Contains(userId)) {
            return true;
        }
    }
    return false;
}

} // namespace Vorn::Game::Social
