/*
 * Holds the change tracking behind the status setters: each one compares, stores and raises
 * IsUpdated, which stays up until OnPublished lowers it.
 */
#include "lumio/schema/MemberStatusMessages.h"

namespace Lumio::Custom {

namespace StatusDetail {

bool SetEntry(std::optional<IntMap>& map, const std::string& key, std::int32_t value) {
    if (!map) {
        // A status read with a nil map still takes new entries.
        map.emplace();
    }
    // try_emplace leaves an existing entry alone, so an old value is still there for Assign to
    // compare with.
    const auto [entry, inserted] = map->try_emplace(key, value);
    return inserted || Assign(entry->second, value);
}

bool RemoveEntry(std::optional<IntMap>& map, const std::string& key) {
    return map && map->erase(key) > 0;
}

} // namespace StatusDetail

PlayerStatusMessage& PlayerStatusMessage::SetDoNotDisturb(bool value) {
    // Assign must stand first: with IsUpdated in front, the short circuit would skip storing the
    // value once the flag is up.
    IsUpdated = StatusDetail::Assign(doNotDisturb, value) || IsUpdated;
    return *this;
}

PlayerStatusMessage& PlayerStatusMessage::SetGameState(GameState value) {
    IsUpdated = StatusDetail::Assign(gameState, value) || IsUpdated;
    return *this;
}

PlayerStatusMessage& PlayerStatusMessage::SetGroupState(GroupState value) {
    IsUpdated = StatusDetail::Assign(groupState, value) || IsUpdated;
    // Goes through the setter, so a count that drops to 0 raises the flag even when the group
    // state stayed the same.
    if (value != GroupState::InTeam) {
        SetGroupMemberCount(0);
    }
    return *this;
}

PlayerStatusMessage& PlayerStatusMessage::SetGroupMemberCount(std::uint8_t value) {
    IsUpdated = StatusDetail::Assign(groupMemberCount, value) || IsUpdated;
    return *this;
}

PlayerStatusMessage& PlayerStatusMessage::SetMaxGroupMemberCount(std::uint8_t value) {
    IsUpdated = StatusDetail::Assign(maxGroupMemberCount, value) || IsUpdated;
    return *this;
}

TeamMemberStatusMessage&
TeamMemberStatusMessage::SetSelectedModeIds(const std::optional<std::set<std::string>>& modeIds) {
    if (!modeIds) {
        if (selectedModeIds && !selectedModeIds->empty()) {
            selectedModeIds->clear();
            return Mark(true);
        }
        return *this;
    }
    // A stored nil and a given empty set count as the same, so the nil stays and nothing is
    // flagged.
    const bool same = selectedModeIds ? *selectedModeIds == *modeIds : modeIds->empty();
    if (!same) {
        selectedModeIds = *modeIds;
    }
    return Mark(!same);
}

} // namespace Lumio::Custom
