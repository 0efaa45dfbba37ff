#pragma once
// The authority's snapshot of one participant's inventory, on the same object as its player record:
// heroes with levels and trophies, paint weapons, key counts. The hero's level properties come from it.
// Bots use a subclass with generated data.

#include "engine/core/Ref.h"
#include "models/InventoryHero.h"
#include "models/InventoryPaintWeapon.h"
#include "netplay/NetworkObject.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Gameplay {

class PlayerData;

class PlayerBackendData : public Networking::NetworkObject<PlayerBackendData> {
    ENGINE_TYPE("Vorn.Gameplay.PlayerBackendData")
public:
    using InventoryHero = Lumio::Shared::Models::InventoryHero;
    using InventoryPaintWeapon = Lumio::Shared::Models::InventoryPaintWeapon;

    PlayerBackendData();
    PlayerBackendData& operator=(const PlayerBackendData& other);

    PlayerData* Player();
    virtual bool IsAI() const { return false; }
    /// Authority: fills the snapshot from the participant's backend data. Without a source for it the
    /// record stays unfetched (and so never ready), logged.
    virtual void Fetch();
    /// Bots take invented levels and trophies for their generated snapshot; other snapshots ignore them.
    virtual void SetFakeProfile(int /*heroLvl*/, int /*paintWeaponLvl*/, int /*heroTrophies*/) {}
    /// Authority: the participant's data cannot be read, so the record can never be ready. Logged once as
    /// an error; on a dedicated server the player is then disconnected with UnreadableReason (in the next
    /// frame, as this may run inside the record's own spawn).
    void Unreadable(const std::string& detail);
    static constexpr const char* UnreadableReason = "The server cannot read your player record";
    /// Fills the snapshot, then updates the record's hero properties and readiness.
    void SetDataManually(const std::string& playerName, std::int32_t keyTokens, std::int32_t keyBoosters,
                         const std::optional<std::vector<InventoryHero>>& heroes,
                         const std::optional<std::vector<InventoryPaintWeapon>>& paintWeapons);

    bool IsFetched = false;
    std::int32_t KeyTokens = 0;
    std::int32_t KeyBoosters = 0;
    std::int32_t TotalTrophies = 0;
    /// One entry per catalog hero id, locked (level -1) until filled.
    std::vector<InventoryHero> Heroes;
    std::vector<InventoryPaintWeapon> PaintWeapons;
    /// Ids of the skins, costumes and paint-weapon skins the participant owns; filled by Fetch.
    std::set<std::string> OwnedItems;
    /// The optional actions the participant has unlocked; filled by Fetch.
    std::vector<std::string> UnlockedActions;

    /// The character template of the record's hero when it is unlocked, else of the first unlocked hero;
    /// null without an unlocked hero or a template for it.
    Networking::NetworkCharacter* CharacterTemplate();

    /// The entry of a hero id, or null.
    const InventoryHero* FindHero(const std::string& heroId) const;

private:
    Engine::Ref<PlayerData> m_Player;
};

} // namespace Vorn::Gameplay
