#pragma once
// Keeps the team and room status records carrying the player's local selections (hero, its skins and
// costume, paint weapon and its skin), keeps those selections valid when the inventory changes, tells
// the player which timed items expired, and after a quick restart rejoins the team or room the player
// was in. Works only through the events it listens to; expects LumioManager to exist when it is made, and
// an object kept across scene loads. Main thread.

#include "foundation/core/MonoSingleton.h"
#include "lumio/schema/MemberStatusMessages.h"
#include "models/InventoryHero.h"
#include "models/InventoryItem.h"
#include "models/InventoryPaintWeapon.h"
#include "online/LinkedGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking {

class LumioLinker : public SharedUtility::MonoSingleton<LumioLinker> {
    ENGINE_TYPE("Vorn.Networking.LumioLinker")
public:
    using Hero = Lumio::Shared::Models::InventoryHero;
    using PaintWeapon = Lumio::Shared::Models::InventoryPaintWeapon;
    using Item = Lumio::Shared::Models::InventoryItem;

    // A restart this long after the stored state no longer rejoins.
    static constexpr std::int64_t RejoinWindowMs = 120'000;

    static inline LinkedGroup<Lumio::Custom::TeamMemberStatusMessage> Team;
    static inline LinkedGroup<Lumio::Custom::RoomMemberStatusMessage> Room;

    // The expired items already reported in this run, by instance id.
    static inline std::vector<Item> PreviouslyExpiredItems;

    LumioLinker() = default;
    LumioLinker& operator=(const LumioLinker& other) {
        MonoSingleton<LumioLinker>::operator=(other);
        return *this;
    }

    bool tryRejoin = true;

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnHeroesUpdated(const std::vector<std::shared_ptr<Hero>>& heroes);
    void OnPaintWeaponsUpdated(const std::vector<std::shared_ptr<PaintWeapon>>& weapons);
    void OnExpiredItemsUpdated(const std::vector<Item>& items);
    void OnHeroChanged(const Hero& hero);
    void OnSkinsChanged(std::string heroId, std::vector<std::string> skinIds);
    void OnCostumeChanged(std::string heroId, std::string costumeId);
    void OnPaintWeaponChanged(const PaintWeapon& weapon);
    void OnPaintWeaponSkinChanged(std::string weaponId, std::string skinId);
    void OnReady(const bool& ready);
    void SubscribeSelections(bool add);

    bool awoke_ = false;
    bool listeningReady_ = false;
};

} // namespace Vorn::Networking
