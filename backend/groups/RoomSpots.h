#pragma once

// What the room requests do to a room's spots. Every index from a request is checked against the room
// (RoomExtensions) before it is used; a refused change leaves the room as it was, since the caller saves
// the room only on success. A room member always holds exactly one spot.

#include "backend/core/Failure.h"
#include "models/RoomModel.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Backend::Groups {

inline constexpr std::size_t kMaxRoomGroups = 8;
inline constexpr std::size_t kMaxSpotsPerGroup = 8;
inline constexpr std::size_t kMaxRoomSpots = 16;
inline constexpr std::size_t kMaxPlaceholderLength = 40;

using RoomGroups = std::optional<std::vector<Shared::Models::RoomMemberGroup>>;

// A bot's spot id as the leader may write it: "m." or "i." and a short printable name.
bool IsPlaceholderId(std::string_view id);

// Between 1 and kMaxRoomGroups groups of 1 to kMaxSpotsPerGroup spots, kMaxRoomSpots at most in all.
std::optional<Failure> CheckShape(const std::vector<std::size_t>& spotsPerGroup);

// A new room's layout: its shape, placeholders only besides the creator, and the creator in a spot (the
// first free one, else over a "m." placeholder, when the request did not place it).
std::optional<Failure> PrepareLayout(RoomGroups& groups, const std::string& creatorId);

// The user ids standing in the room's spots, in spot order.
std::vector<std::string> UsersOf(const Shared::Models::RoomModel& room);

// A joining user's spot: the wanted spot or group when given (an index outside the room or a group
// without place falls back to any spot when `fallbackToAnyGroup`), else anywhere.
std::optional<Failure> PlaceJoiner(Shared::Models::RoomModel& room, const std::string& userId,
                                   std::optional<std::uint8_t> groupIdx,
                                   std::optional<std::uint8_t> memberIdx, bool fallbackToAnyGroup);

// A member moves: to one spot (free, or any but a fixed placeholder with `swap`, whose holder then takes
// the member's old spot), or to the first free spot of a group (with `swap`, else over its first "m.").
std::optional<Failure> TakeSpot(Shared::Models::RoomModel& room, const std::string& userId,
                                std::uint8_t groupIdx, std::optional<std::uint8_t> memberIdx, bool swap);

// New spot counts per group: spots that remain keep what they hold; users whose spots went are placed
// again (free spots first, then over "m." placeholders); refused when they do not fit.
std::optional<Failure> Reshape(Shared::Models::RoomModel& room,
                               const std::vector<std::int32_t>& spotsPerGroup);

// The leader writes one spot: nil or empty frees it, a placeholder id puts a bot there, a member's id
// moves that member there. A spot held by a user is never overwritten (a member leaves by a kick).
std::optional<Failure> SetSpot(Shared::Models::RoomModel& room, std::uint8_t groupIdx, std::uint8_t memberIdx,
                               const std::optional<std::string>& spotId,
                               const std::function<bool(const std::string&)>& isMember);

// Frees every spot the user holds; true when there was one.
bool FreeSpotsOf(Shared::Models::RoomModel& room, const std::string& userId);

} // namespace Lumio::Backend::Groups
