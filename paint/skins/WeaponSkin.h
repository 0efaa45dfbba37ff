#pragma once
// The root of a weapon skin model: hands the weapon's attachment points and states to its parts. However
// the skin's object goes, its parts go first: placed parts no longer sit under it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "paint/skins/WeaponSkinElement.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::Weapons {

class WeaponSkin : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSkin")
public:
    static const Engine::FieldTable& DesignerFields();

    /// Each part's Check, in order.
    void Check(const WeaponSkinElement::Targets& targets);
    /// Each part's, in order.
    virtual void OnWeaponStateChange(std::uint16_t newState);
    /// The parts' Destroy, then the skin's object.
    void Destroy();

    std::vector<Engine::Ref<WeaponSkinElement>> elements;

protected:
    void OnDestroy() override;

private:
    void DestroyElements();
};

} // namespace Vorn::Gameplay::Weapons
