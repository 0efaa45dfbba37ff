#pragma once

// The backend's rules for groups: the two kinds and their id prefixes, the settings each kind gets, the
// bounds on what a client may send, and the error answers the client reads as GroupErrorCode.

#include "backend/core/Failure.h"
#include "lumio/schema/GroupErrorCode.h"
#include "lumio/schema/GroupMessages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumio::Backend::Groups {

enum class GroupKind : std::int32_t {
    Team = 0,
    Room = 1,
};

inline constexpr std::string_view kTeamPrefix = "T:";
inline constexpr std::string_view kRoomPrefix = "R:";

// A team is a party of friends: three, as the lobby shows it.
inline constexpr std::int32_t kTeamMaxMembers = 3;
// Chat lines kept per group, and the most a creator may ask for.
inline constexpr std::int32_t kDefaultTrimInbox = 50;
inline constexpr std::int32_t kMaxTrimInbox = 100;

inline constexpr std::size_t kMaxIdLength = 64;
// A generated id's prefix taken from the requested name.
inline constexpr std::size_t kMaxNamePrefixLength = 32;
inline constexpr std::size_t kMaxStatusBytes = 4096;
// A group message is one id-prefixed record: a uint16 type id and an int32 length before its body.
inline constexpr std::size_t kMinMessageBytes = 6;
inline constexpr std::size_t kMaxMessageBytes = 2048;
inline constexpr std::size_t kMaxMessagesPerPush = 8;
// Member ids a status fetch may name.
inline constexpr std::size_t kMaxNamedMembers = 64;

inline Failure GroupError(Shared::Queries::GroupErrorCode code, std::string message) {
    return Failure{static_cast<std::int32_t>(code), std::move(message)};
}

// Printable ASCII without spaces, 1 to kMaxIdLength characters.
bool IsValidIdText(std::string_view text);

// The kind an id's prefix names; none for any other id.
std::optional<GroupKind> KindOf(std::string_view groupId);

// The id with `prefix` in front when it lacks it; none when the id is missing, empty or unusable.
std::optional<std::string> WithPrefix(const std::optional<std::string>& id, std::string_view prefix);

// A team's settings: the backend's, narrowed by what the creator asked for (a smaller team, a shorter
// chat history, kicking on disconnect). An empty team is always removed.
Shared::Messages::GroupSettings TeamSettings(const std::optional<Shared::Messages::GroupSettings>& requested);

// A room's group: as many members as the room has spots; a member who disconnects leaves the room.
Shared::Messages::GroupSettings RoomGroupSettings(std::int32_t capacity);

} // namespace Lumio::Backend::Groups
