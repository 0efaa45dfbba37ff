#pragma once
// The projectile listeners one muzzle's shooter tells of its shots: the weapon's controllers that listen to
// the muzzle's barrel, kept highest order first and told from the back, so the lowest order hears first. A
// listener that goes is dropped when next met. Shared by the headless and the client shooters, which must
// tell the same listeners in the same order. Main thread.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "paint/weapons/ProjectileListeners.h"

#include <cstddef>
#include <vector>

namespace Vorn::Gameplay::Weapons {

class IWeaponController;
class Weapon;
class WeaponProjectileOriginProvider;

class ShooterListeners {
public:
    struct Entry {
        IProjectileListenerComponent* listener = nullptr;
        Engine::Ref<Engine::Object> life; // the listener's engine object, when it is one
        bool watched = false;
        bool IsGone() const {
            return listener == nullptr || (watched && life == nullptr) || listener->IsDestroyed();
        }
    };

    /// Adds a controller that listens to the muzzle's barrel and is not known yet; true when added
    /// (unsorted).
    bool TryAdd(IWeaponController* controller, const WeaponProjectileOriginProvider* muzzle);
    /// Adds every such controller of the weapon; true when any was added. Sorted after.
    bool Collect(const Weapon* owner, const WeaponProjectileOriginProvider* muzzle);
    void Remove(IWeaponController* controller);
    /// Drops the listeners that went and sorts the rest, highest order first.
    void PruneAndSort();
    void Clear() { entries_.clear(); }

    /// Calls `call` with each listener, lowest order first.
    template <class Call>
    void Tell(Call&& call) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (i >= entries_.size()) {
                continue;
            }
            if (entries_[i].IsGone()) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            call(*entries_[i].listener);
        }
    }

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace Vorn::Gameplay::Weapons
