/*
 * Builds and orders the list of listeners that a shooter tells of its shots. Collect offers a
 * weapon's controllers to TryAdd, which filters them, and then PruneAndSort restores the telling
 * order. After a bare TryAdd the caller has to sort, since the new entry simply goes to the back.
 */
#include "paint/weapons/ShooterListeners.h"

#include "paint/weapons/IWeaponController.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponController.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

bool ShooterListeners::TryAdd(IWeaponController* controller, const WeaponProjectileOriginProvider* muzzle) {
    auto* listener = dynamic_cast<IProjectileListenerComponent*>(controller);
    if (listener == nullptr || listener->IsDestroyed() || muzzle == nullptr ||
        !listener->IsListening(muzzle->weaponIndex)) {
        return false;
    }
    const bool known = std::any_of(entries_.begin(), entries_.end(),
                                   [listener](const Entry& entry) { return entry.listener == listener; });
    if (known) {
        return false;
    }
    Entry entry;
    entry.listener = listener;
    // Only an engine object can be watched through a Ref; for other listeners IsGone relies on
    // IsDestroyed(), which needs the pointer to stay valid.
    if (auto* object = dynamic_cast<Engine::Object*>(listener)) {
        entry.life = object;
        entry.watched = true;
    }
    entries_.push_back(std::move(entry));
    return true;
}

bool ShooterListeners::Collect(const Weapon* owner, const WeaponProjectileOriginProvider* muzzle) {
    bool added = false;
    if (owner != nullptr) {
        for (const Engine::Ref<WeaponController>& controller : owner->Controllers()) {
            // TryAdd stands before the || so that it runs for each controller even once added is
            // true.
            added = TryAdd(controller.Get(), muzzle) || added;
        }
    }
    PruneAndSort();
    return added;
}

void ShooterListeners::Remove(IWeaponController* controller) {
    auto* listener = dynamic_cast<IProjectileListenerComponent*>(controller);
    std::erase_if(entries_, [listener](const Entry& entry) { return entry.listener == listener; });
}

void ShooterListeners::PruneAndSort() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.IsGone(); });
    // Orders 0, 5, 2 become 5, 2, 0, so Tell, walking from the back, calls 0, 2, 5; among equals
    // the later added hears first.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.listener->ListenerOrder() > b.listener->ListenerOrder();
    });
}

} // namespace Vorn::Gameplay::Weapons
