#pragma once
// One part of a weapon skin: shown only in the weapon states it lists, placed by its kind when the skin
// is laid over the weapon. Destroying the part goes through Destroy, as a placed part no longer sits
// under its skin's object.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {
class FieldTable;
}

namespace Vorn::Gameplay::Weapons {

class WeaponSkinTarget;

class WeaponSkinElement : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSkinElement")
public:
    using Targets = std::vector<Engine::Ref<WeaponSkinTarget>>;

    static const Engine::FieldTable& DesignerFields();

    /// Places the part on the weapon's attachment points.
    virtual void Check(const Targets& targets) = 0;
    /// Shows the part's object exactly in its listed states.
    virtual void OnWeaponStateChange(std::uint16_t newState);
    /// Destroys the part's object.
    virtual void Destroy();

    /// Weapon states in which the part shows; Active by default.
    std::vector<std::uint16_t> targetStates{1};
};

} // namespace Vorn::Gameplay::Weapons
