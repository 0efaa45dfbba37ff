/*
 * Checks and completes group ids and picks the settings a new team or room group gets. WithPrefix
 * builds the full id and passes it through IsValidIdText, so both use the same length and
 * character limits. Nothing here keeps state; refused input comes back as false or an empty
 * optional.
 */
#include "backend/groups/GroupRules.h"

#include <algorithm>

namespace Lumio::Backend::Groups {

bool IsValidIdText(std::string_view text) {
    if (text.empty() || text.size() > kMaxIdLength) {
        return false;
    }
    return std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7F; });
}

std::optional<GroupKind> KindOf(std::string_view groupId) {
    if (groupId.starts_with(kTeamPrefix)) {
        return GroupKind::Team;
    }
    if (groupId.starts_with(kRoomPrefix)) {
        return GroupKind::Room;
    }
    return std::nullopt;
}

std::optional<std::string> WithPrefix(const std::optional<std::string>& id, std::string_view prefix) {
    if (!id || id->empty()) {
        return std::nullopt;
    }
    std::string full = id->starts_with(prefix) ? *id : std::string(prefix) + *id;
    // The length limit counts the prefix: with "T:" an unprefixed id may have at most 62
    // characters. An id that is just the prefix is refused too, since its size 2 is not above 2.
    if (full.size() <= prefix.size() || !IsValidIdText(full)) {
        return std::nullopt;
    }
    return full;
}

Shared::Messages::GroupSettings
TeamSettings(const std::optional<Shared::Messages::GroupSettings>& requested) {
    Shared::Messages::GroupSettings settings;
    settings.kickMembersOnDisconnect = false;
    settings.destroyGroupWhenEmpty = true;
    settings.maxMembers = kTeamMaxMembers;
    settings.trimInboxCount = kDefaultTrimInbox;
    if (requested) {
        settings.kickMembersOnDisconnect = requested->kickMembersOnDisconnect;
        if (requested->maxMembers > 0) {
            // A request can lower the team size but not raise it: 2 gives 2, 10 gives 3, and 0 or
            // less keeps 3.
            settings.maxMembers = std::min(requested->maxMembers, kTeamMaxMembers);
        }
        if (requested->trimInboxCount > 0) {
            settings.trimInboxCount = std::min(requested->trimInboxCount, kMaxTrimInbox);
        }
    }
    return settings;
}

Shared::Messages::GroupSettings RoomGroupSettings(std::int32_t capacity) {
    Shared::Messages::GroupSettings settings;
    settings.kickMembersOnDisconnect = true;
    settings.destroyGroupWhenEmpty = true;
    settings.maxMembers = capacity;
    settings.trimInboxCount = kDefaultTrimInbox;
    return settings;
}

} // namespace Lumio::Backend::Groups
