#pragma once
// The hub of a weapon's shooting status: the status component holds the latest status and raises it, and
// the shooters, aim-following parts and the canopy hear it in ascending WeaponStatusOrder. A listener that
// is an engine object and was destroyed is dropped at the next raise; one that throws is logged and the
// rest still hear the update (the shooters come last and must not miss a shot). Main thread.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "paint/weapons/IWeaponStatusUpdateListener.h"
#include "paint/weapons/Weapon.h"

#include <vector>

namespace Vorn::Gameplay::Weapons {

class WeaponStatus : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponStatus")
public:
    struct Entry {
        IWeaponStatusUpdateListener* listener = nullptr;
        /// The listener's engine object, when it is one.
        Engine::Ref<Engine::Object> life;
        bool watched = false;

        bool IsEmpty() const { return listener == nullptr || (watched && life == nullptr); }
    };

    /// Whether the weapon is in its focused, aimed mode.
    virtual bool IsFocusing() const = 0;
    /// Joins once, keeping the list sorted highest order first.
    virtual void AddListener(IWeaponStatusUpdateListener* listener);
    virtual void RemoveListener(IWeaponStatusUpdateListener* listener);
    /// Walks the list from its end (lowest order first), dropping empty entries.
    virtual void RaiseOnStatusUpdated();

    const std::vector<Entry>& Listeners() const { return listeners_; }

private:
    std::vector<Entry> listeners_;
};

} // namespace Vorn::Gameplay::Weapons
