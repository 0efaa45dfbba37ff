/*
 * Copies the player's local choice of hero, weapon and cosmetics into the team and room status
 * records and has them published. Two streams feed it: selection events from LocalData, and the
 * inventory containers, whose handlers either refresh the records for a selection that is still
 * unlocked or select the first unlocked entry instead. The records are reached through the static
 * Team and Room hooks, which LumioManager fills and empties. OnAwake subscribes, Start waits for
 * readiness to try one rejoin, and OnDestroy undoes both.
 */
#include "online/LumioLinker.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/storage/LocalData.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "online/LastGameState.h"
#include "online/LumioManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <optional>

namespace Vorn::Networking {

namespace {

using Game::LocalData;
using Lumio::Custom::RoomMemberStatusMessage;
using Lumio::Custom::TeamMemberStatusMessage;

using Heroes = std::vector<std::shared_ptr<LumioLinker::Hero>>;
using Weapons = std::vector<std::shared_ptr<LumioLinker::PaintWeapon>>;
using Items = std::vector<LumioLinker::Item>;

// Local data spells "no costume" or "no skin" as an empty string, the status records as an absent
// value, so these ids pass through here before they are set.
std::optional<std::string> NoneWhenEmpty(std::string text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

// Applies the changes to one side's record and publishes it (nothing goes out when nothing changed).
template <class Status, class Change>
void Republish(const LinkedGroup<Status>& group, const Change& change) {
    // The hooks are unset until LumioManager::LinkGroups(true) has run and again after
    // LinkGroups(false); a selection changed in between is simply not recorded here.
    if (!group.myStatus) {
        return;
    }
    // The hook yields a pointer to the module's own record, so the change is made in place and
    // must come before the publish call that sends it.
    if (Status* status = group.myStatus()) {
        change(*status);
        if (group.publishMyStatus) {
            group.publishMyStatus();
        }
    }
}

// An unset hook counts as not being in a group.
template <class Group>
bool IsIn(const Group& group) {
    return group.isCurrent && group.isCurrent();
}

// Null entries are skipped and the first match wins. The returned pointer shares ownership, so the
// entry outlives a replacement of the list while a handler is still using it.
template <class Item>
std::shared_ptr<Item> Selected(const std::vector<std::shared_ptr<Item>>& items,
                               const std::optional<std::string>& id) {
    if (!id) {
        return nullptr;
    }
    for (const auto& item : items) {
        if (item && item->id == *id) {
            return item;
        }
    }
    return nullptr;
}

// The order of the list decides which entry becomes the replacement. A null result means nothing
// is unlocked, and the callers then leave the stored selection as it is.
template <class Item>
std::shared_ptr<Item> FirstUnlocked(const std::vector<std::shared_ptr<Item>>& items) {
    for (const auto& item : items) {
        if (item && item->IsUnlocked()) {
            return item;
        }
    }
    return nullptr;
}

// Falls back to the raw id when the catalog has no properties for the item, so the popup text
// still names something.
std::string DisplayName(const LumioLinker::Item& item) {
    const auto itemClass = Lumio::Shared::Models::GD::ItemClass::ExtractFromId(item.id);
    const auto properties = Lumio::Shared::Models::SharedCatalog::GetProperties(item.id, itemClass);
    return properties ? properties->displayName : item.id;
}

} // namespace

void LumioLinker::OnAwake() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        Engine::Debug::LogError("LumioLinker: LumioManager must exist before the linker");
        return;
    }
    // Set only once the manager is known to exist. Start and OnDestroy test it, so a linker that
    // gave up above neither listens nor tries to unsubscribe.
    awoke_ = true;
    // The selection events first: the containers' first run may change a selection, and the records must
    // hear of it.
    SubscribeSelections(false);
    // The removal just before keeps each handler registered once, even if it was already bound.
    SubscribeSelections(true);
    auto& inventory = manager->Inventory;
    inventory.Heroes.AddListener(Engine::Action<const Heroes&>::Bind<&LumioLinker::OnHeroesUpdated>(this),
                                 ShouldRaise::IfNonDefaultValue);
    inventory.PaintWeapons.AddListener(
        Engine::Action<const Weapons&>::Bind<&LumioLinker::OnPaintWeaponsUpdated>(this),
        ShouldRaise::IfNonDefaultValue);
    inventory.ExpiredItems.AddListener(
        Engine::Action<const Items&>::Bind<&LumioLinker::OnExpiredItemsUpdated>(this),
        ShouldRaise::IfNonDefaultValue);
}

void LumioLinker::Start() {
    if (!awoke_) {
        return;
    }
    if (LumioManager* manager = LumioManager::Inst()) {
        listeningReady_ = true;
        // If the manager is already ready, IfNonDefaultValue makes OnReady run during this call,
        // so a late start does not miss the rejoin.
        manager->IsReady.AddListener(Engine::Action<const bool&>::Bind<&LumioLinker::OnReady>(this),
                                     ShouldRaise::IfNonDefaultValue);
    }
}

void LumioLinker::OnDestroy() {
    MonoSingleton<LumioLinker>::OnDestroy();
    if (!awoke_) {
        return;
    }
    awoke_ = false;
    // These events belong to LocalData, not to the manager, so they are dropped before the manager
    // check; otherwise a linker outliving the manager would leave handlers bound to a dead object.
    SubscribeSelections(false);
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    auto* manager = LumioManager::Inst();
    auto& inventory = manager->Inventory;
    inventory.Heroes.RemoveListener(Engine::Action<const Heroes&>::Bind<&LumioLinker::OnHeroesUpdated>(this));
    inventory.PaintWeapons.RemoveListener(
        Engine::Action<const Weapons&>::Bind<&LumioLinker::OnPaintWeaponsUpdated>(this));
    inventory.ExpiredItems.RemoveListener(
        Engine::Action<const Items&>::Bind<&LumioLinker::OnExpiredItemsUpdated>(this));
    if (listeningReady_) {
        manager->IsReady.RemoveListener(Engine::Action<const bool&>::Bind<&LumioLinker::OnReady>(this));
    }
}

// The five handlers are bound anew on each call, so removal relies on a binding to the same method
// and object matching the earlier one. A new selection event has to be entered in both branches.
void LumioLinker::SubscribeSelections(bool add) {
    const auto hero = Engine::Action<const Hero&>::Bind<&LumioLinker::OnHeroChanged>(this);
    const auto skins =
        Engine::Action<std::string, std::vector<std::string>>::Bind<&LumioLinker::OnSkinsChanged>(this);
    const auto costume = Engine::Action<std::string, std::string>::Bind<&LumioLinker::OnCostumeChanged>(this);
    const auto weapon = Engine::Action<const PaintWeapon&>::Bind<&LumioLinker::OnPaintWeaponChanged>(this);
    const auto weaponSkin =
        Engine::Action<std::string, std::string>::Bind<&LumioLinker::OnPaintWeaponSkinChanged>(this);
    if (add) {
        LocalData::OnHeroChanged.Add(hero);
        LocalData::OnSkinsChanged.Add(skins);
        LocalData::OnCostumeChanged.Add(costume);
        LocalData::OnPaintWeaponChanged.Add(weapon);
        LocalData::OnPaintWeaponSkinChanged.Add(weaponSkin);
    } else {
        LocalData::OnHeroChanged.Remove(hero);
        LocalData::OnSkinsChanged.Remove(skins);
        LocalData::OnCostumeChanged.Remove(costume);
        LocalData::OnPaintWeaponChanged.Remove(weapon);
        LocalData::OnPaintWeaponSkinChanged.Remove(weaponSkin);
    }
}

// Skins and costume are read once, before either record is touched, so team and room get the same
// values. The team record also takes the skins and a matchmaker argument holding the level; the
// room record takes neither.
void LumioLinker::OnHeroChanged(const Hero& hero) {
    const std::vector<std::string> skins = LocalData::GetSkins(hero.id);
    const std::optional<std::string> costume = NoneWhenEmpty(LocalData::GetCostume(hero.id));
    Republish(Team, [&](TeamMemberStatusMessage& status) {
        status.SetHeroId(hero.id)
            .SetHeroLevel(hero.lvl)
            .SetMatchmakerArg("lvl", hero.lvl)
            .SetHeroTrophies(hero.trophy)
            .SetSkinIds(skins)
            .SetCostumeId(costume);
    });
    Republish(Room, [&](RoomMemberStatusMessage& status) {
        status.SetHeroId(hero.id).SetHeroLevel(hero.lvl).SetHeroTrophies(hero.trophy).SetCostumeId(costume);
    });
}

// Changes for a hero that is not selected are ignored, because OnHeroChanged reads that hero's
// skins once it is chosen.
void LumioLinker::OnSkinsChanged(std::string heroId, std::vector<std::string> skinIds) {
    if (LocalData::HeroId() != heroId) {
        return;
    }
    Republish(Team, [&](TeamMemberStatusMessage& status) { status.SetSkinIds(skinIds); });
}

void LumioLinker::OnCostumeChanged(std::string heroId, std::string costumeId) {
    if (LocalData::HeroId() != heroId) {
        return;
    }
    const auto costume = NoneWhenEmpty(costumeId);
    // The hero id goes out together with the costume, so the record can't pair the costume with
    // another hero.
    Republish(Team, [&](TeamMemberStatusMessage& status) { status.SetHeroId(heroId).SetCostumeId(costume); });
    Republish(Room, [&](RoomMemberStatusMessage& status) { status.SetHeroId(heroId).SetCostumeId(costume); });
}

void LumioLinker::OnPaintWeaponChanged(const PaintWeapon& weapon) {
    const auto skin = NoneWhenEmpty(LocalData::GetPaintWeaponSkin(weapon.id));
    Republish(Team, [&](TeamMemberStatusMessage& status) {
        status.SetPaintWeaponId(weapon.id).SetPaintWeaponSkinId(skin);
    });
    Republish(Room, [&](RoomMemberStatusMessage& status) {
        status.SetPaintWeaponId(weapon.id).SetPaintWeaponSkinId(skin);
    });
}

// Follows the costume rule: a skin set on an unselected weapon waits in local data until
// OnPaintWeaponChanged reads it.
void LumioLinker::OnPaintWeaponSkinChanged(std::string weaponId, std::string skinId) {
    if (LocalData::PaintWeaponId() != weaponId) {
        return;
    }
    const auto skin = NoneWhenEmpty(skinId);
    Republish(Team, [&](TeamMemberStatusMessage& status) {
        status.SetPaintWeaponId(weaponId).SetPaintWeaponSkinId(skin);
    });
    Republish(Room, [&](RoomMemberStatusMessage& status) {
        status.SetPaintWeaponId(weaponId).SetPaintWeaponSkinId(skin);
    });
}

// A selection that is still unlocked is not stored again, but its level and trophies may have
// changed, so the records are refreshed directly. Otherwise the first unlocked hero is stored, and
// the records follow through the LocalData event.
void LumioLinker::OnHeroesUpdated(const Heroes& heroes) {
    if (const auto selected = Selected(heroes, LocalData::HeroId()); selected && selected->IsUnlocked()) {
        OnHeroChanged(*selected);
    } else if (const auto first = FirstUnlocked(heroes)) {
        LocalData::SetHero(*first);
    }
}

void LumioLinker::OnPaintWeaponsUpdated(const Weapons& weapons) {
    if (const auto selected = Selected(weapons, LocalData::PaintWeaponId());
        selected && selected->IsUnlocked()) {
        OnPaintWeaponChanged(*selected);
    } else if (const auto first = FirstUnlocked(weapons)) {
        LocalData::SetPaintWeapon(first.get());
    }
}

// Builds one popup from the items not seen before in this run. The seen list is static, so it
// outlasts a single linker, and matching goes by instance id: two copies of the same item with
// different instance ids are both listed.
void LumioLinker::OnExpiredItemsUpdated(const Items& items) {
    if (items.empty()) {
        return;
    }
    Items fresh;
    for (const auto& item : items) {
        const bool reported =
            std::any_of(PreviouslyExpiredItems.begin(), PreviouslyExpiredItems.end(),
                        [&item](const Item& seen) { return seen.instanceId == item.instanceId; });
        if (!reported) {
            fresh.push_back(item);
            // Recording inside the loop also catches repeats within one batch: instances 1, 1, 2
            // give a fresh list of 1, 2.
            PreviouslyExpiredItems.push_back(item);
        }
    }
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (fresh.empty() || popup == nullptr || popup->IsOpen()) {
        return;
    }
    std::string text = UI::Localization::Translate("Expired Items: ");
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += "<color=#E00300>" + DisplayName(fresh[i]) + "</color>";
    }
    popup->AddTextValue(text).AddButton(UI::LoKeys::Ok, {}, UI::ButtonStyle::Default, true).Open();
}

// Tries to rejoin at most once per linker, as tryRejoin is cleared before the other checks. A
// group already joined by then takes precedence over the stored one.
void LumioLinker::OnReady(const bool& ready) {
    if (!ready || !tryRejoin) {
        return;
    }
    tryRejoin = false;
    if (IsIn(Team) || IsIn(Room)) {
        return;
    }
    const std::optional<LastGameState> state = LastGameState::Read();
    // The age must be below 120,000 ms: a state stored at 1,000,000 is used at 1,119,999 and
    // refused at 1,120,000.
    if (!state || Engine::Time::UtcNowMilliseconds() - state->utc >= RejoinWindowMs) {
        return;
    }
    // A stored team id wins over a room id; the room is tried only when no team was stored.
    if (!state->teamId.empty()) {
        if (Team.join) {
            Team.join(state->teamId);
        }
    } else if (!state->roomId.empty() && Room.join) {
        Room.join(state->roomId);
    }
}

} // namespace Vorn::Networking
