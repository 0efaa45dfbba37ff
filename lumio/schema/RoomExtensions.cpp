/*
 * Finds, reads and fills the spots of a room, working directly on the nested optional arrays the
 * caller passes in and keeping no state. Index lookups go through SpotsOf and SpotAt, which do the
 * bounds checks, while lookups by id scan the groups in TryGetSpot. Each way of placing a member
 * starts with TryGetSpot, so an id that already holds a spot is not written a second time. Only
 * then is a spot chosen and its id overwritten in place.
 */
#include "lumio/schema/RoomExtensions.h"

#include <cstddef>
#include <string>
#include <type_traits>

namespace Lumio::Shared::Models::RoomExtensions {

namespace {

// The group's spots, const or not as the groups are; null for an index outside the room or a group
// without a spot list.
template <class GroupsRef>
auto* SpotsOf(GroupsRef& groups, int groupIdx) {
    using Spots = std::conditional_t<std::is_const_v<GroupsRef>, const std::vector<RoomMember>,
                                     std::vector<RoomMember>>;
    // The null test has to come first, because the size is read through the optional. With two
    // groups, indices 0 and 1 pass and 2 is already outside.
    if (!groups || groupIdx < 0 || static_cast<std::size_t>(groupIdx) >= groups->size()) {
        return static_cast<Spots*>(nullptr);
    }
    // Taken by reference, so the returned pointer leads into the room itself and a write through
    // it changes the room. It dangles once the group array reallocates or the list is reset.
    auto& members = (*groups)[static_cast<std::size_t>(groupIdx)].members;
    return members ? &*members : static_cast<Spots*>(nullptr);
}

// Adds the spot's own bounds check to SpotsOf and keeps its constness: const groups give a pointer
// to a const spot.
template <class GroupsRef>
auto* SpotAt(GroupsRef& groups, int groupIdx, int memberIdx) {
    auto* spots = SpotsOf(groups, groupIdx);
    using Spot = std::remove_pointer_t<decltype(spots->data())>;
    if (spots == nullptr || memberIdx < 0 || static_cast<std::size_t>(memberIdx) >= spots->size()) {
        return static_cast<Spot*>(nullptr);
    }
    return &(*spots)[static_cast<std::size_t>(memberIdx)];
}

// The first spot of the group that passes `accepts`, or -1.
template <class Accepts>
int FindInGroup(const std::vector<RoomMember>& spots, Accepts accepts) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (accepts(spots[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A nil id is no placeholder, while an id that consists of the prefix alone is one.
bool IsMutablePlaceholder(const RoomMember& member) {
    return member.id && member.id->starts_with(RoomMember::MUTABLE_PREFIX);
}

// Writes the id into the group's first free spot, else its first "m." placeholder; the spot index or -1.
int PlaceInGroup(std::vector<RoomMember>& spots, std::string_view memberId) {
    // Two full passes, so a free spot wins even behind a placeholder: for "m.1", nil the result is
    // 1, not 0. Callers must already know that memberId holds no spot, as this is not checked
    // here.
    int index = FindInGroup(spots, IsEmpty);
    if (index < 0) {
        index = FindInGroup(spots, IsMutablePlaceholder);
    }
    if (index >= 0) {
        // Only the id is replaced; the spot's other fields stay as they were.
        spots[static_cast<std::size_t>(index)].id = std::string(memberId);
    }
    return index;
}

} // namespace

bool IsEmpty(const RoomMember& member) {
    return !member.id || member.id->empty();
}

bool IsMutable(const RoomMember& member) {
    return IsEmpty(member) || IsMutablePlaceholder(member);
}

// The empty test runs first so that the id is known to be set when its prefix is read.
bool IsUser(const RoomMember& member) {
    return !IsEmpty(member) && !IsMutablePlaceholder(member) &&
           !member.id->starts_with(RoomMember::IMMUTABLE_PREFIX);
}

const RoomMember* GetMember(const Groups& groups, int groupIdx, int memberIdx) {
    return SpotAt(groups, groupIdx, memberIdx);
}

const RoomMember* GetMember(const Groups& groups, std::string_view memberId) {
    SpotIndex spot;
    return TryGetSpot(groups, memberId, spot) ? GetMember(groups, spot.groupIdx, spot.memberIdx) : nullptr;
}

bool TryGetSpot(const Groups& groups, std::string_view memberId, SpotIndex& spot) {
    // Cleared before any search, so each failing return leaves both indices at -1, even if the
    // caller reuses an old SpotIndex.
    spot = {};
    if (!groups) {
        return false;
    }
    for (std::size_t g = 0; g < groups->size(); ++g) {
        const auto& members = (*groups)[g].members;
        if (!members) {
            continue;
        }
        // Comparing an optional with a text is false when the optional is nil, so a nil id matches
        // no memberId.
        const int m = FindInGroup(*members, [&](const RoomMember& member) { return member.id == memberId; });
        if (m >= 0) {
            spot = {static_cast<int>(g), m};
            return true;
        }
    }
    return false;
}

bool TrySetSpot(Groups& groups, std::string_view memberId, SpotIndex& placed) {
    // A miss also resets placed, which is why the failing returns below don't touch it.
    if (TryGetSpot(groups, memberId, placed)) {
        return true;
    }
    if (!groups) {
        return false;
    }
    // Every free spot of the room before any placeholder: a user displaces a bot only in a full room.
    for (const auto accepts : {IsEmpty, IsMutablePlaceholder}) {
        // The whole room is searched for one kind of spot before the next kind is tried. With
        // group 0 holding "m.1" and group 1 a nil id, the first pass places the member at {1, 0}.
        for (std::size_t g = 0; g < groups->size(); ++g) {
            auto& members = (*groups)[g].members;
            const int m = members ? FindInGroup(*members, accepts) : -1;
            if (m >= 0) {
                (*members)[static_cast<std::size_t>(m)].id = std::string(memberId);
                placed = {static_cast<int>(g), m};
                return true;
            }
        }
    }
    return false;
}

bool TrySetSpot(Groups& groups, std::string_view memberId, int groupIdx, SpotIndex& placed) {
    SpotIndex held;
    if (TryGetSpot(groups, memberId, held)) {
        // A member held in another group is refused, not moved, and placed goes back to -1
        // although a spot was found.
        placed = held.groupIdx == groupIdx ? held : SpotIndex{};
        return held.groupIdx == groupIdx;
    }
    placed = {};
    std::vector<RoomMember>* spots = SpotsOf(groups, groupIdx);
    const int m = spots != nullptr ? PlaceInGroup(*spots, memberId) : -1;
    if (m < 0) {
        return false;
    }
    placed = {groupIdx, m};
    return true;
}

bool TrySetSpot(Groups& groups, std::string_view memberId, int groupIdx, int memberIdx) {
    SpotIndex held;
    if (TryGetSpot(groups, memberId, held)) {
        return held == SpotIndex{groupIdx, memberIdx};
    }
    RoomMember* spot = SpotAt(groups, groupIdx, memberIdx);
    // A spot held by another user or by an "i." placeholder fails here, and so does an index
    // outside the room.
    if (spot == nullptr || !IsMutable(*spot)) {
        return false;
    }
    spot->id = std::string(memberId);
    return true;
}

bool TrySetSpot(Groups& groups, std::string_view memberId, std::optional<int> groupIdx,
                std::optional<int> memberIdx, SpotIndex& placed) {
    // A memberIdx given without a groupIdx is ignored.
    if (!groupIdx) {
        return TrySetSpot(groups, memberId, placed);
    }
    if (!memberIdx) {
        return TrySetSpot(groups, memberId, *groupIdx, placed);
    }
    const bool set = TrySetSpot(groups, memberId, *groupIdx, *memberIdx);
    // The one-spot form only returns success or failure, so the place is put together here from
    // the requested indices.
    placed = set ? SpotIndex{*groupIdx, *memberIdx} : SpotIndex{};
    return set;
}

int GetMaxMembers(const Groups& groups) {
    int capacity = 0;
    if (groups) {
        for (const auto& group : *groups) {
            // Free, reserved and taken spots all count; a group with a nil list adds 0, so lists
            // of 3, nil and 2 give 5.
            capacity += group.members ? static_cast<int>(group.members->size()) : 0;
        }
    }
    return capacity;
}

} // namespace Lumio::Shared::Models::RoomExtensions
