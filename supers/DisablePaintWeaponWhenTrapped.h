#pragma once
// The paint mode's trap rule, on the authority: while a Super holds its hero trapped, the hero's paint
// weapon stays Idle, and it may not be switched back on until half a second after the last trapped frame.
// It sits on a trapping Super's per-target object below the hero, beside that object's ICanBeTrapped; on a
// client, outside the paint mode, or with no weapon for the hero within 2 s it removes itself. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "hero/Hero.h"

namespace Vorn::Gameplay::Super {

class ICanBeTrapped;
class IPaintWeapon;

class DisablePaintWeaponWhenTrapped : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Super.DisablePaintWeaponWhenTrapped")
public:
    /// How long past the trap the weapon stays off.
    static constexpr float OffAfterTrapSeconds = 0.5f;

    bool IsReady() const { return isReady; }
    /// The hero's weapon once found, else null.
    IPaintWeapon* Weapon() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Routine StartUp();

    Engine::Ref<Character::Hero> hero;
    Engine::Ref<Engine::Component> weapon;
    bool isReady = false;
    ICanBeTrapped* trappedController = nullptr; // a component of this object, which outlives neither
};

} // namespace Vorn::Gameplay::Super
