#pragma once

// The operations on a room's spot array (`RoomModel.groups`) that client and backend share. Spot ids:
// nil or empty is free, "m." a placeholder a joining user may take, "i." a placeholder nobody may take,
// anything else a user id. Indices often come from the network, so every lookup is bounds-checked: an
// index outside the room, a nil group array or a nil spot list finds nothing.

#include "models/RoomMember.h"
#include "models/RoomMemberGroup.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Lumio::Shared::Models::RoomExtensions {

using Groups = std::optional<std::vector<RoomMemberGroup>>;

// A spot's place; both -1 when there is none.
struct SpotIndex {
    int groupIdx = -1;
    int memberIdx = -1;

    bool operator==(const SpotIndex&) const = default;
};

// Nil or empty id.
bool IsEmpty(const RoomMember& member);
// Nil, empty or a "m." placeholder.
bool IsMutable(const RoomMember& member);
// Neither empty nor a placeholder.
bool IsUser(const RoomMember& member);

// Null when either index lies outside the room.
const RoomMember* GetMember(const Groups& groups, int groupIdx, int memberIdx);
// The first spot, groups in order and spots in order, whose id equals memberId.
const RoomMember* GetMember(const Groups& groups, std::string_view memberId);
// False with both indices -1 when no spot holds memberId.
bool TryGetSpot(const Groups& groups, std::string_view memberId, SpotIndex& spot);

// None of the TrySetSpot forms moves a member who already holds a spot. A free spot always wins over a
// "m." placeholder in the same search.

// Anywhere: the member's own spot, else the first free spot of all, else the first "m." placeholder.
bool TrySetSpot(Groups& groups, std::string_view memberId, SpotIndex& placed);
// In one group: the member's own spot when it lies in that group (else false), else the group's first
// free spot, else its first "m." placeholder.
bool TrySetSpot(Groups& groups, std::string_view memberId, int groupIdx, SpotIndex& placed);
// One spot: true when the member holds exactly that spot, or when the spot is mutable and takes the id.
bool TrySetSpot(Groups& groups, std::string_view memberId, int groupIdx, int memberIdx);
// Without a group index anywhere; with both indices that one spot; with a group index only in that group.
// On failure both indices -1.
bool TrySetSpot(Groups& groups, std::string_view memberId, std::optional<int> groupIdx,
                std::optional<int> memberIdx, SpotIndex& placed);

// The room's capacity: the spot count of every group together.
int GetMaxMembers(const Groups& groups);

} // namespace Lumio::Shared::Models::RoomExtensions
