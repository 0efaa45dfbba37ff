/*
 * Shows the picture and held amount of one item and redraws them when its inventory container
 * reports a change. The target comes from the designer fields at start or from SetTarget, and in
 * both cases Listen picks the container by the item's class and hooks Refresh to it. Adding and
 * removing both find that container through the current target, so the two must run against the
 * same target to pair up. Refresh takes no data from the listener: it reads the amount from the
 * inventory on each call.
 */
#include "progression/rewards/AutonomeInventoryItemVisualizer.h"

#include "models/GD.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::TheoreticalItem;
using Networking::LumioManager;
using Networking::ShouldRaise;

// Copies the target but touches no listener; Start and SetTarget do the subscribing.
AutonomeInventoryItemVisualizer&
AutonomeInventoryItemVisualizer::operator=(const AutonomeInventoryItemVisualizer& other) {
    BasicUniversalVisualizer::operator=(other);
    target = other.target;
    targetId = other.targetId;
    targetItemClass = other.targetItemClass;
    return *this;
}

const Engine::FieldTable& AutonomeInventoryItemVisualizer::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&BasicUniversalVisualizer::DesignerFields())
            .Field("targetId", &AutonomeInventoryItemVisualizer::targetId)
            .Field("targetItemClass", &AutonomeInventoryItemVisualizer::targetItemClass);
    return table;
}

void AutonomeInventoryItemVisualizer::Start() {
    // A target already set in code wins over the designer's id.
    if (!target && !targetId.empty()) {
        target = TheoreticalItem(targetId, targetItemClass);
    }
    if (target) {
        Subscribe();
        Refresh();
    }
}

void AutonomeInventoryItemVisualizer::OnDestroy() {
    Unsubscribe();
}

void AutonomeInventoryItemVisualizer::SetTarget(TheoreticalItem item) {
    // Must run before the assignment, because Listen looks the container up through target. Done
    // afterwards, a change from a card to a skin would try to remove the listener from Skins and
    // leave the old one on Cards.
    Unsubscribe();
    target = std::move(item);
    Subscribe();
    Refresh();
}

void AutonomeInventoryItemVisualizer::Subscribe() {
    // Removing first keeps a repeated call for the same target, as when Start follows SetTarget,
    // from adding the listener twice.
    Unsubscribe();
    Listen(true);
}

void AutonomeInventoryItemVisualizer::Unsubscribe() {
    Listen(false);
}

void AutonomeInventoryItemVisualizer::Listen(bool add) {
    if (!target || !LumioManager::HasInstanceCheck()) {
        return;
    }
    auto& inventory = LumioManager::Inst()->Inventory;
    const auto refresh = Engine::Action<>::Bind<&AutonomeInventoryItemVisualizer::Refresh>(this);
    const auto apply = [&](auto& container) {
        if (add) {
            container.AddListener(refresh, ShouldRaise::IfNonDefaultValue);
        } else {
            container.RemoveListener(refresh);
        }
    };
    // An item of a class not named below gets no listener, so its count changes only when Refresh
    // is called directly.
    const std::string& itemClass = target->itemClass;
    if (itemClass == "hero") {
        apply(inventory.Heroes);
    } else if (itemClass == "card") {
        apply(inventory.Cards);
    } else if (itemClass == "chest") {
        apply(inventory.Chests);
    } else if (itemClass == "booster") {
        apply(inventory.Boosters);
    } else if (itemClass == "emote") {
        apply(inventory.Emotes);
    } else if (itemClass == "skin") {
        apply(inventory.Skins);
    } else if (itemClass == "costume") {
        apply(inventory.Costumes);
    } else if (itemClass == "paint_weapon") {
        apply(inventory.PaintWeapons);
    } else if (itemClass == "paint_weapon_skin") {
        apply(inventory.PaintWeaponSkins);
    } else if (itemClass == "currency") {
        // Here the class alone does not settle the container: each currency has its own balance,
        // found by the target's id.
        if (auto* balance = inventory.GetCurrency(GD::CurrencyFromString(target->id))) {
            apply(*balance);
        }
    }
}

void AutonomeInventoryItemVisualizer::Refresh() {
    if (target) {
        SetPicture(target->id);
        const auto held = LumioManager::HasInstanceCheck()
                              ? LumioManager::Inst()->Inventory.GetItemAmount(target->id, target->itemClass)
                              : 0;
        SetCount(static_cast<float>(held));
    }
    RaiseUpdated();
}

std::optional<std::string> AutonomeInventoryItemVisualizer::ItemId() const {
    return target ? std::optional<std::string>(target->id) : std::nullopt;
}

} // namespace Vorn::Game::Menu
