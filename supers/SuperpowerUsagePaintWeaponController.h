#pragma once
// In the paint mode a hero carries a paint weapon beside its Super; this controller, on a Super's
// template, keeps the two apart: it may refuse the Super while the weapon shoots, always refuses it while
// the hero swims in paint, and may keep the weapon off while the Super runs. Until the weapon is found it
// refuses; with no weapon after 2 s, or outside the paint mode, it removes itself. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "hero/ISuperpowerUsageController.h"
#include "hero/Superpower.h"

namespace Vorn::Gameplay::Super {

class IPaintWeapon;

class SuperpowerUsagePaintWeaponController : public Engine::Behaviour,
                                             public Character::ISuperpowerUsageController {
    ENGINE_TYPE("Vorn.Gameplay.Super.SuperpowerUsagePaintWeaponController")
public:
    SuperpowerUsagePaintWeaponController() = default;
    SuperpowerUsagePaintWeaponController& operator=(const SuperpowerUsagePaintWeaponController& other);

    bool CanActivateSuperpower() override;
    bool IsReady() const { return isReady; }
    /// The weapon found, or null.
    IPaintWeapon* Weapon() const;

    Engine::Ref<Character::Superpower> super;
    bool whenUsingWeaponForbidSuper = false;
    bool whenSuperIsUsedDisableWeapon = false;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine StartUp();
    IPaintWeapon* FindWeapon() const;

    Engine::Ref<Engine::Component> weapon;
    bool isReady = false;
};

} // namespace Vorn::Gameplay::Super
