#pragma once
// The local player's own choices and identity on this device: the backend player id, the mail address,
// the ticket and match ids of the moment, the selected hero with its skins and costume, the selected
// paint weapon with its skin, and the emotes switched off. Selections and the mail address are kept
// enciphered; the player id and the disabled emotes plain; the ticket and match ids in memory only.
// Changes are told through the events (raised with SafeInvoke). Main thread.

#include "engine/core/ClassEvent.h"
#include "foundation/storage/LocalDataSources.h"
#include "foundation/storage/SecurePersistentString.h"
#include "models/InventoryHero.h"
#include "models/InventoryPaintWeapon.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Game {

class LocalData {
public:
    LocalData() = delete;

    using Hero = Lumio::Shared::Models::InventoryHero;
    using PaintWeapon = Lumio::Shared::Models::InventoryPaintWeapon;

    static Engine::ClassEvent<const Hero&> OnHeroChanged;
    static Engine::ClassEvent<const PaintWeapon&> OnPaintWeaponChanged;
    static Engine::ClassEvent<std::string, std::string> OnPaintWeaponSkinChanged;
    static Engine::ClassEvent<std::string, std::string> OnCostumeChanged;
    static Engine::ClassEvent<std::string, std::vector<std::string>> OnSkinsChanged;

    /// The mail address, enciphered under "email_secure"; a plain "email" of earlier builds moves over.
    static const SharedUtility::SecurePersistentString Email;
    static std::optional<std::string> TicketID;
    static std::optional<std::string> MatchID;
    static std::set<std::string> DisabledEmotes;

    /// The readers of the layers above; installed at start.
    static LocalDataSources& Sources();

    /// The cached id, else "player_id" of the store (empty when absent).
    static std::string PlayerID();
    /// Nothing clears the id (sign-out).
    static void SetPlayerID(const std::optional<std::string>& playerId);

    static std::optional<std::string> HeroId();
    static std::optional<std::string> PaintWeaponId();
    /// Refused for a locked hero or the one already selected.
    static void SetHero(const Hero& hero);
    /// Null deletes the selection without an event.
    static void SetPaintWeapon(const PaintWeapon* paintWeapon);

    static std::vector<std::string> GetSkins(std::string_view heroId);
    static void SetSkins(std::string_view heroId, const std::vector<std::string>& value);
    static std::string GetCostume(std::string_view heroId, std::string_view defaultValue = {});
    static void SetCostume(std::string_view heroId, std::string_view costumeId);
    static std::string GetPaintWeaponSkin(std::string_view paintWeaponId, std::string_view defaultValue = {});
    static void SetPaintWeaponSkin(std::string_view paintWeaponId, std::string_view skinId);

    static void SaveDisabledEmotes();
    static void LoadDisabledEmotes();

    /// The ragdoll actions unlocked on the trophy road, in their fixed order; empty before sign-in.
    static std::vector<std::string> SelectedRagdollActions();
    /// The same for any player: the actions whose trophy-road item, if the road has one, needs no more than
    /// the player's highest claimed trophies. The match authority checks players' choices with it.
    static std::vector<std::string> RagdollActionsUnlockedAt(std::int32_t maxRewardClaimedTrophies);
    /// "platform", "version" and "language", sent with the sign-in request.
    static std::map<std::string, std::string> GetPlayerVariables();

    /// Forgets the cached player id (a new process in tests).
    static void ResetCache();
};

} // namespace Vorn::Game
