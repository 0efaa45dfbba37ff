#pragma once

// The three change-tracked status records: a user's presence shown to friends (feed publication) and a
// member's status in a team or a room group (member status bytes). Every setter stores its value and
// raises IsUpdated only when the value really changes, so the owner republishes only real changes; setters
// return the record so that they chain. IsUpdated never travels.

#include "lumio/schema/GamePayloadMessages.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Custom {

namespace StatusDetail {

// Stores `value` when it differs from `stored`; true when it did. Texts compare ordinally, nil != "".
template <class T, class U>
bool Assign(T& stored, U&& value) {
    if (stored == value) {
        return false;
    }
    stored = std::forward<U>(value);
    return true;
}

using IntMap = std::map<std::string, std::int32_t>;

// Sets the entry when the key is absent or holds another value.
bool SetEntry(std::optional<IntMap>& map, const std::string& key, std::int32_t value);
// Removes the entry when present.
bool RemoveEntry(std::optional<IntMap>& map, const std::string& key);

} // namespace StatusDetail

class PlayerStatusMessage final : public Message {
public:
    LUMIO_MESSAGE("Lumio.Custom.PlayerStatusMessage")
    // No invitations or friend popups wanted.
    bool doNotDisturb = false;
    GameState gameState = GameState::Unset;
    GroupState groupState = GroupState::Idle;
    // Members of the current team or room, and its capacity (3 for a team, the room's spots).
    std::uint8_t groupMemberCount = 0;
    std::uint8_t maxGroupMemberCount = 0;

    bool IsUpdated = false;

    PlayerStatusMessage& SetDoNotDisturb(bool value);
    PlayerStatusMessage& SetGameState(GameState value);
    // Outside a team the member count drops to 0; the caller sets a room's count afterwards.
    PlayerStatusMessage& SetGroupState(GroupState value);
    PlayerStatusMessage& SetGroupMemberCount(std::uint8_t value);
    PlayerStatusMessage& SetMaxGroupMemberCount(std::uint8_t value);
    void OnPublished() { IsUpdated = false; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("doNotDisturb", self.doNotDisturb, Utility::Key(0));
        visit("gameState", self.gameState, Utility::Key(1));
        visit("groupState", self.groupState, Utility::Key(2));
        visit("groupMemberCount", self.groupMemberCount, Utility::Key(3));
        visit("maxGroupMemberCount", self.maxGroupMemberCount, Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

// What a team member and a room member both show of themselves; each record fixes its own keys.
template <class Derived>
class MemberStatusBase : public Message {
public:
    std::optional<std::string> playerName;
    // Of the selected hero.
    std::int32_t heroLevel = 0;
    std::int32_t heroTrophies = 0;
    std::optional<std::string> heroId;
    std::optional<std::string> costumeId;
    std::optional<std::string> paintWeaponId;
    std::optional<std::string> paintWeaponSkinId;

    bool IsUpdated = false;

    Derived& SetPlayerName(std::optional<std::string> value) { return Track(playerName, std::move(value)); }
    Derived& SetHeroLevel(std::int32_t value) { return Track(heroLevel, value); }
    Derived& SetHeroTrophies(std::int32_t value) { return Track(heroTrophies, value); }
    Derived& SetHeroId(std::optional<std::string> value) { return Track(heroId, std::move(value)); }
    Derived& SetCostumeId(std::optional<std::string> value) { return Track(costumeId, std::move(value)); }
    Derived& SetPaintWeaponId(std::optional<std::string> value) {
        return Track(paintWeaponId, std::move(value));
    }
    Derived& SetPaintWeaponSkinId(std::optional<std::string> value) {
        return Track(paintWeaponSkinId, std::move(value));
    }
    void OnPublished() { IsUpdated = false; }

protected:
    template <class T, class U>
    Derived& Track(T& stored, U&& value) {
        Mark(StatusDetail::Assign(stored, std::forward<U>(value)));
        return static_cast<Derived&>(*this);
    }
    Derived& Mark(bool changed) {
        IsUpdated = IsUpdated || changed;
        return static_cast<Derived&>(*this);
    }
};

class TeamMemberStatusMessage final : public MemberStatusBase<TeamMemberStatusMessage> {
public:
    LUMIO_MESSAGE("Lumio.Custom.TeamMemberStatusMessage")
    bool ImReady = false;
    // "lvl", and per region "<region>-ping" (milliseconds) and "<region>-ping-proximity" (0 = nearest).
    std::optional<StatusDetail::IntMap> matchmakerIntArgs = StatusDetail::IntMap{};
    // Of the selected hero.
    std::optional<std::vector<std::string>> skinIds = std::vector<std::string>{};
    std::optional<std::set<std::string>> selectedModeIds = std::set<std::string>{};

    TeamMemberStatusMessage& SetReady(bool value) { return Track(ImReady, value); }
    TeamMemberStatusMessage& SetMatchmakerArg(const std::string& key, std::int32_t value) {
        return Mark(StatusDetail::SetEntry(matchmakerIntArgs, key, value));
    }
    TeamMemberStatusMessage& RemoveMatchmakerArg(const std::string& key) {
        return Mark(StatusDetail::RemoveEntry(matchmakerIntArgs, key));
    }
    // Stores its own copy.
    TeamMemberStatusMessage& SetSkinIds(std::optional<std::vector<std::string>> skins) {
        return Track(skinIds, std::move(skins));
    }
    // Compared as sets; nil empties the stored set.
    TeamMemberStatusMessage& SetSelectedModeIds(const std::optional<std::set<std::string>>& modeIds);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("playerName", self.playerName, Utility::Key(0));
        visit("heroLevel", self.heroLevel, Utility::Key(1));
        visit("heroTrophies", self.heroTrophies, Utility::Key(2));
        visit("heroId", self.heroId, Utility::Key(3));
        visit("ImReady", self.ImReady, Utility::Key(4));
        visit("matchmakerIntArgs", self.matchmakerIntArgs, Utility::Key(5));
        visit("skinIds", self.skinIds, Utility::Key(6));
        visit("selectedModeIds", self.selectedModeIds, Utility::Key(7));
        visit("costumeId", self.costumeId, Utility::Key(8));
        visit("paintWeaponId", self.paintWeaponId, Utility::Key(9));
        visit("paintWeaponSkinId", self.paintWeaponSkinId, Utility::Key(10));
    }
    LUMIO_VISIT_FIELDS
};

class RoomMemberStatusMessage final : public MemberStatusBase<RoomMemberStatusMessage> {
public:
    LUMIO_MESSAGE("Lumio.Custom.RoomMemberStatusMessage")
    // Per region "<region>-ping", round-trip milliseconds.
    std::optional<StatusDetail::IntMap> pingValues = StatusDetail::IntMap{};

    RoomMemberStatusMessage& SetPingValue(const std::string& key, std::int32_t value) {
        return Mark(StatusDetail::SetEntry(pingValues, key, value));
    }
    RoomMemberStatusMessage& RemovePingValue(const std::string& key) {
        return Mark(StatusDetail::RemoveEntry(pingValues, key));
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("playerName", self.playerName, Utility::Key(0));
        visit("heroLevel", self.heroLevel, Utility::Key(1));
        visit("heroTrophies", self.heroTrophies, Utility::Key(2));
        visit("heroId", self.heroId, Utility::Key(3));
        visit("costumeId", self.costumeId, Utility::Key(4));
        visit("pingValues", self.pingValues, Utility::Key(5));
        visit("paintWeaponId", self.paintWeaponId, Utility::Key(6));
        visit("paintWeaponSkinId", self.paintWeaponSkinId, Utility::Key(7));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Custom
