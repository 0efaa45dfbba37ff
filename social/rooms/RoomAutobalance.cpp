/*
 * Evens out team sizes by editing a single spot per room change, and just when the local player
 * leads the current room. A team's size is its number of non-empty spots. If sizes differ, the
 * first of the largest teams gives up a member that may be changed; if it has none, a smaller team
 * gets a generated id in its first empty spot. The listeners go on in OnInitialize and come off in
 * Destroy, and joining a room sets the enabled flag again.
 */
#include "social/rooms/RoomAutobalance.h"

#include "engine/core/Log.h"
#include "foundation/storage/LocalData.h"
#include "lumio/schema/RoomExtensions.h"
#include "models/utility/RandomGenerator.h"
#include "online/LumioManager.h"
#include "social/rooms/RoomUI.h"

#include <algorithm>
#include <vector>

namespace Vorn::Game::Social {

namespace Models = Lumio::Shared::Models;
using Networking::LumioManager;
using Networking::LumioRooms;

namespace {

int Occupied(const Models::RoomMemberGroup& team) {
    if (!team.members) {
        return 0;
    }
    return static_cast<int>(
        std::count_if(team.members->begin(), team.members->end(),
                      [](const Models::RoomMember& m) { return !Models::RoomExtensions::IsEmpty(m); }));
}

// Rooms.Current must be set, which TryAutobalance checks before calling. The indices are narrowed
// to eight bits, so they must stay within 0 to 255. A call without setMemberId is how a spot is
// emptied.
void Send(LumioManager& manager, int groupIdx, int memberIdx, std::optional<std::string> setMemberId) {
    Lumio::Shared::Queries::ModifyRoomMemberRequest request;
    request.id = manager.Rooms.Current->GroupId;
    request.groupIdx = static_cast<std::uint8_t>(groupIdx);
    request.memberIdx = static_cast<std::uint8_t>(memberIdx);
    request.setMemberId = std::move(setMemberId);
    manager.Client.Rooms.ModifyMember.Execute(std::move(request), {});
}

} // namespace

// The enabled flag and bound_ are not copied, so the target does not take the source's
// subscriptions for its own.
RoomAutobalance& RoomAutobalance::operator=(const RoomAutobalance& other) {
    MonoModuleBase::operator=(other);
    return *this;
}

void RoomAutobalance::OnInitialize() {
    if (LumioManager* manager = LumioManager::Inst()) {
        manager->Rooms.OnJoined.Add(
            Engine::Action<const LumioRooms::GroupPtr&>::Bind<&RoomAutobalance::RoomsOnOnJoined>(this));
        manager->Rooms.Room.AddListener(
            Engine::Action<const LumioRooms::RoomPtr&>::Bind<&RoomAutobalance::TryAutobalance>(this),
            Networking::ShouldRaise::False);
        bound_ = true;
    }
}

void RoomAutobalance::Destroy() {
    // The manager may be gone before this module, so its existence is tested before the handlers
    // are removed.
    if (bound_ && LumioManager::HasInstanceCheck()) {
        LumioManager* manager = LumioManager::Inst();
        manager->Rooms.OnJoined.Remove(
            Engine::Action<const LumioRooms::GroupPtr&>::Bind<&RoomAutobalance::RoomsOnOnJoined>(this));
        manager->Rooms.Room.RemoveListener(
            Engine::Action<const LumioRooms::RoomPtr&>::Bind<&RoomAutobalance::TryAutobalance>(this));
    }
    bound_ = false;
}

void RoomAutobalance::RoomsOnOnJoined(const LumioRooms::GroupPtr& /*group*/) {
    IsAutobalanceEnabled = true;
}

void RoomAutobalance::TryAutobalance(const LumioRooms::RoomPtr& room) {
    LumioManager* manager = LumioManager::Inst();
    if (!room || !IsAutobalanceEnabled || manager == nullptr || !manager->Rooms.Current ||
        manager->Rooms.Current->Leader() != LocalData::PlayerID() || !room->groups) {
        return;
    }
    const auto& teams = *room->groups;
    int biggest = 0;
    int big = -1;
    for (std::size_t t = 0; t < teams.size(); ++t) {
        // The strict comparison keeps the first of equally large teams: sizes 2, 3, 3 give big =
        // 1.
        if (const int count = Occupied(teams[t]); count > biggest) {
            biggest = count;
            big = static_cast<int>(t);
        }
    }
    // A lone occupant needs no counterpart, so 1 against 0 stays as it is.
    if (biggest < 2) {
        return;
    }
    const bool uneven = std::any_of(teams.begin(), teams.end(), [biggest](const Models::RoomMemberGroup& t) {
        return Occupied(t) < biggest;
    });
    if (uneven) {
        // A count of at least 2 can only come from an existing list, so big is a valid index and
        // members is set here.
        const auto& members = *teams[static_cast<std::size_t>(big)].members;
        for (std::size_t m = 0; m < members.size(); ++m) {
            if (!Models::RoomExtensions::IsEmpty(members[m]) &&
                Models::RoomExtensions::IsMutable(members[m])) {
                Send(*manager, big, static_cast<int>(m), std::nullopt);
                return;
            }
        }
    }
    // Filling comes second, after no removable member was found: 3 against 1 gets one placeholder
    // now, for 3 against 2.
    for (std::size_t t = 0; t < teams.size(); ++t) {
        if (biggest - Occupied(teams[t]) <= 0) {
            continue;
        }
        const auto& members = *teams[t].members;
        const auto free = std::find_if(members.begin(), members.end(), [](const Models::RoomMember& m) {
            return Models::RoomExtensions::IsEmpty(m);
        });
        if (free == members.end()) {
            Engine::Debug::LogError("Unable to autobalance, empty slots are not available");
            continue;
        }
        auto suffix = Lumio::Utility::RandomGenerator::RandomString(11);
        Send(*manager, static_cast<int>(t), static_cast<int>(free - members.begin()),
             "m.AUTO_" + suffix.ValueOr(std::string()));
        // The counts describe the room before the request, so a second step here would work from
        // stale numbers.
        return;
    }
}

} // namespace Vorn::Game::Social
