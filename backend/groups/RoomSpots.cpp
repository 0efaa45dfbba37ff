/*
 * Checks and rearranges the spots of a room model in memory; storing the result and telling the
 * members is left to the callers. A spot is empty, holds a user or holds a placeholder, told apart
 * by its id, and the functions keep a user in one spot by moving ids and not copying them. Those
 * that can refuse return a failure, or nothing on success. New layouts and reshaped ones pass the
 * same CheckShape limits.
 */
#include "backend/groups/RoomSpots.h"

#include "backend/groups/GroupRules.h"
#include "lumio/schema/RoomExtensions.h"

#include <numeric>
#include <utility>

namespace Lumio::Backend::Groups {

namespace {

namespace RX = Shared::Models::RoomExtensions;
using Shared::Models::RoomMember;
using Shared::Models::RoomMemberGroup;
using Shared::Models::RoomModel;
using Shared::Queries::GroupErrorCode;

Failure BadRequest(std::string message) {
    return GroupError(GroupErrorCode::BadRequest, std::move(message));
}

Failure Forbidden(std::string message) {
    return GroupError(GroupErrorCode::Forbidden, std::move(message));
}

// Only for indices RX::GetMember has found inside the room.
RoomMember& At(RoomGroups& groups, const RX::SpotIndex& spot) {
    return (*(*groups)[static_cast<std::size_t>(spot.groupIdx)]
                 .members)[static_cast<std::size_t>(spot.memberIdx)];
}

// Only the ids change places, so exchanging with an empty spot is a plain move that leaves the old
// spot empty.
void Exchange(RoomGroups& groups, const RX::SpotIndex& a, const RX::SpotIndex& b) {
    std::swap(At(groups, a).id, At(groups, b).id);
}

// Empty spots are ruled out explicitly, so that callers can prefer them and fall back to
// placeholders.
bool IsMutablePlaceholder(const RoomMember& member) {
    return RX::IsMutable(member) && !RX::IsEmpty(member);
}

// The first spot of the group that passes `accepts`, or -1.
template <class Accepts>
int FirstIn(const RoomMemberGroup& group, Accepts accepts) {
    if (!group.members) {
        return -1;
    }
    for (std::size_t i = 0; i < group.members->size(); ++i) {
        if (accepts((*group.members)[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

// The prefix alone is not enough: at least one more character must follow, and the length limit
// counts the prefix too.
bool IsPlaceholderId(std::string_view id) {
    const bool prefixed =
        id.starts_with(RoomMember::MUTABLE_PREFIX) || id.starts_with(RoomMember::IMMUTABLE_PREFIX);
    return prefixed && id.size() > RoomMember::MUTABLE_PREFIX.size() && id.size() <= kMaxPlaceholderLength &&
           IsValidIdText(id);
}

std::optional<Failure> CheckShape(const std::vector<std::size_t>& spotsPerGroup) {
    if (spotsPerGroup.empty() || spotsPerGroup.size() > kMaxRoomGroups) {
        return BadRequest("A room has 1 to " + std::to_string(kMaxRoomGroups) + " groups");
    }
    for (const std::size_t spots : spotsPerGroup) {
        if (spots == 0 || spots > kMaxSpotsPerGroup) {
            return BadRequest("A room group has 1 to " + std::to_string(kMaxSpotsPerGroup) + " spots");
        }
    }
    // Each count is already bounded at this point, so the sum cannot overflow.
    if (std::accumulate(spotsPerGroup.begin(), spotsPerGroup.end(), std::size_t{0}) > kMaxRoomSpots) {
        return BadRequest("A room has at most " + std::to_string(kMaxRoomSpots) + " spots");
    }
    return std::nullopt;
}

std::optional<Failure> PrepareLayout(RoomGroups& groups, const std::string& creatorId) {
    if (!groups) {
        return BadRequest("A room needs its groups");
    }
    std::vector<std::size_t> shape;
    for (const RoomMemberGroup& group : *groups) {
        // A group without a member list counts as zero spots and is refused by CheckShape. The
        // loop further down relies on that when it dereferences the list unchecked.
        shape.push_back(group.members ? group.members->size() : 0);
    }
    if (auto failure = CheckShape(shape)) {
        return failure;
    }
    bool placed = false;
    for (RoomMemberGroup& group : *groups) {
        for (RoomMember& spot : *group.members) {
            if (RX::IsEmpty(spot)) {
                spot.Clear();
            } else if (RX::IsUser(spot)) {
                // Refuses other users and also a second spot for the creator, so nobody can be put
                // into a room without joining it.
                if (placed || *spot.id != creatorId) {
                    return Forbidden("Only the creator stands in a new room");
                }
                placed = true;
            } else if (!IsPlaceholderId(*spot.id)) {
                return BadRequest("A placeholder id is too long or not printable");
            }
        }
    }
    RX::SpotIndex spot;
    // Reached with the creator still unplaced when the client sent only empty spots and
    // placeholders; the room then needs a place for its creator or it is not made.
    if (!placed && !RX::TrySetSpot(groups, creatorId, spot)) {
        return GroupError(GroupErrorCode::MemberLimitReached, "The room has no spot for its creator");
    }
    return std::nullopt;
}

// Lists the users group by group in spot order, skipping empty spots and placeholders. A room
// without groups gives an empty list.
std::vector<std::string> UsersOf(const RoomModel& room) {
    std::vector<std::string> users;
    if (!room.groups) {
        return users;
    }
    for (const RoomMemberGroup& group : *room.groups) {
        for (const RoomMember& spot : group.members.value_or(std::vector<RoomMember>{})) {
            if (RX::IsUser(spot)) {
                users.push_back(*spot.id);
            }
        }
    }
    return users;
}

std::optional<Failure> PlaceJoiner(RoomModel& room, const std::string& userId,
                                   std::optional<std::uint8_t> groupIdx,
                                   std::optional<std::uint8_t> memberIdx, bool fallbackToAnyGroup) {
    std::optional<int> group = groupIdx ? std::optional<int>(*groupIdx) : std::nullopt;
    // A spot index means something only within a group, so it is ignored when no group is named.
    std::optional<int> member = group && memberIdx ? std::optional<int>(*memberIdx) : std::nullopt;
    if (group) {
        // With two groups, a wanted group 2 is outside the room. It is refused, or with the
        // fallback the wish is dropped and the player is placed as if none had been made.
        const bool inRoom = member ? RX::GetMember(room.groups, *group, *member) != nullptr
                                   : room.groups && static_cast<std::size_t>(*group) < room.groups->size();
        if (!inRoom) {
            if (!fallbackToAnyGroup) {
                return BadRequest("The wanted spot is outside the room");
            }
            group.reset();
            member.reset();
        }
    }
    RX::SpotIndex placed;
    if (RX::TrySetSpot(room.groups, userId, group, member, placed)) {
        return std::nullopt;
    }
    // Reached when the wanted group or spot exists but could not be taken. Without a wanted group
    // the first try was already unrestricted, so it is not repeated.
    if (group && fallbackToAnyGroup && RX::TrySetSpot(room.groups, userId, placed)) {
        return std::nullopt;
    }
    return GroupError(GroupErrorCode::MemberLimitReached, "The room has no place");
}

// Moves a user who already stands in the room, either to an exact spot or to any suitable one in a
// group. On success without a change, the user was already where it asked to be.
std::optional<Failure> TakeSpot(RoomModel& room, const std::string& userId, std::uint8_t groupIdx,
                                std::optional<std::uint8_t> memberIdx, bool swap) {
    RX::SpotIndex own;
    if (!RX::TryGetSpot(room.groups, userId, own)) {
        return GroupError(GroupErrorCode::MemberDoesNotExist, "The member holds no spot in this room");
    }
    const int group = groupIdx;
    if (!room.groups || static_cast<std::size_t>(group) >= room.groups->size()) {
        return BadRequest("The group is outside the room");
    }
    if (memberIdx) {
        const RoomMember* target = RX::GetMember(room.groups, group, *memberIdx);
        if (target == nullptr) {
            return BadRequest("The spot is outside the room");
        }
        const RX::SpotIndex wanted{group, *memberIdx};
        if (wanted == own) {
            return std::nullopt;
        }
        // A placeholder that is not mutable stays where it is, even when a swap is asked for.
        if (!RX::IsMutable(*target) && !RX::IsUser(*target)) {
            return Forbidden("The spot is fixed");
        }
        if (!swap && !RX::IsEmpty(*target)) {
            return Forbidden("The spot is taken");
        }
        // The user at group 0, spot 1 who swaps with the holder of group 1, spot 0 ends up there,
        // and the holder in group 0, spot 1.
        Exchange(room.groups, own, wanted);
        return std::nullopt;
    }
    if (group == own.groupIdx) {
        return std::nullopt;
    }
    const RoomMemberGroup& target = (*room.groups)[static_cast<std::size_t>(group)];
    int spot = FirstIn(target, [](const RoomMember& member) { return RX::IsEmpty(member); });
    // Empty spots come first. Only when there is none does a swap push out a mutable placeholder,
    // which moves to the user's old spot; without an exact spot, other users are not displaced.
    if (spot < 0 && swap) {
        spot = FirstIn(target, IsMutablePlaceholder);
    }
    if (spot < 0) {
        return GroupError(GroupErrorCode::MemberLimitReached, "The group has no free spot");
    }
    Exchange(room.groups, own, RX::SpotIndex{group, spot});
    return std::nullopt;
}

// Builds the new layout aside and replaces the old one only at the end, so a failure leaves the
// room untouched.
std::optional<Failure> Reshape(RoomModel& room, const std::vector<std::int32_t>& spotsPerGroup) {
    std::vector<std::size_t> shape;
    for (const std::int32_t spots : spotsPerGroup) {
        if (spots <= 0) {
            return BadRequest("A room group has at least one spot");
        }
        shape.push_back(static_cast<std::size_t>(spots));
    }
    if (auto failure = CheckShape(shape)) {
        return failure;
    }
    RoomGroups reshaped(std::in_place);
    for (const std::size_t spots : shape) {
        reshaped->emplace_back(spots);
    }
    std::vector<std::string> displaced;
    if (room.groups) {
        for (std::size_t g = 0; g < room.groups->size(); ++g) {
            const auto& spots = (*room.groups)[g].members;
            for (std::size_t m = 0; spots && m < spots->size(); ++m) {
                const RoomMember& spot = (*spots)[m];
                // Spots that exist in both layouts keep their content. Going from 3 spots to 2 in
                // a group, spots 0 and 1 are copied; a user in spot 2 is seated anew and a
                // placeholder there is dropped.
                if (g < shape.size() && m < shape[g]) {
                    (*(*reshaped)[g].members)[m] = spot;
                } else if (RX::IsUser(spot)) {
                    displaced.push_back(*spot.id);
                }
            }
        }
    }
    // Runs after all the copying, so a displaced user cannot take the place of someone who keeps
    // theirs.
    for (const std::string& user : displaced) {
        RX::SpotIndex placed;
        if (!RX::TrySetSpot(reshaped, user, placed)) {
            return GroupError(GroupErrorCode::MemberLimitReached,
                              "The members do not fit into the new groups");
        }
    }
    room.groups = std::move(reshaped);
    return std::nullopt;
}

std::optional<Failure> SetSpot(RoomModel& room, std::uint8_t groupIdx, std::uint8_t memberIdx,
                               const std::optional<std::string>& spotId,
                               const std::function<bool(const std::string&)>& isMember) {
    const RoomMember* target = RX::GetMember(room.groups, groupIdx, memberIdx);
    if (target == nullptr) {
        return BadRequest("The spot is outside the room");
    }
    const std::string wanted = spotId.value_or("");
    // A spot held by a user is never overwritten. Naming the same user again succeeds without a
    // change, so a repeated request does no harm.
    if (RX::IsUser(*target)) {
        if (*target->id == wanted) {
            return std::nullopt;
        }
        return Forbidden("A member's spot is freed only by a kick");
    }
    const RX::SpotIndex spot{groupIdx, memberIdx};
    if (wanted.empty()) {
        At(room.groups, spot).Clear();
        return std::nullopt;
    }
    if (wanted.starts_with(RoomMember::MUTABLE_PREFIX) || wanted.starts_with(RoomMember::IMMUTABLE_PREFIX)) {
        if (!IsPlaceholderId(wanted)) {
            return BadRequest("A placeholder id is too long or not printable");
        }
        At(room.groups, spot).Set(wanted);
        return std::nullopt;
    }
    if (!isMember(wanted)) {
        return GroupError(GroupErrorCode::MemberDoesNotExist, "Only a member of the room takes a spot");
    }
    // Freeing comes first: done after the Set, it would clear the new spot as well. The member
    // thus moves and never stands in two spots.
    FreeSpotsOf(room, wanted);
    At(room.groups, spot).Set(wanted);
    return std::nullopt;
}

// Goes through all the spots without stopping at the first match, and tells whether anything was
// cleared.
bool FreeSpotsOf(RoomModel& room, const std::string& userId) {
    bool freed = false;
    if (!room.groups) {
        return freed;
    }
    for (RoomMemberGroup& group : *room.groups) {
        if (!group.members) {
            continue;
        }
        for (RoomMember& spot : *group.members) {
            if (spot.id && *spot.id == userId) {
                spot.Clear();
                freed = true;
            }
        }
    }
    return freed;
}

} // namespace Lumio::Backend::Groups
