/*
 * Calls ComponentType::Of for the component classes of the friends screen inside a one-time static
 * initialiser, so later calls do nothing.
 */
#include "social/friends/FriendsRegistration.h"

#include "engine/core/ComponentType.h"
#include "social/friends/AddFriendsUI.h"
#include "social/friends/FriendInviteList.h"
#include "social/friends/FriendInviteVisualizer.h"
#include "social/friends/FriendList.h"
#include "social/friends/FriendProfileVisualizer.h"
#include "social/friends/PlayerProfileVisualizer.h"

namespace Vorn::Game::Menu {

void RegisterFriendsTypes() {
    // C++ runs a local static's initialiser a single time, even when threads race to it; the bool
    // only gives the lambda something to initialise.
    static const bool done = [] {
        Engine::ComponentType::Of<PlayerProfileVisualizer>();
        Engine::ComponentType::Of<FriendProfileVisualizer>();
        Engine::ComponentType::Of<FriendInviteVisualizer>();
        Engine::ComponentType::Of<FriendList>();
        Engine::ComponentType::Of<FriendInviteList>();
        Engine::ComponentType::Of<AddFriendsUI>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu
