#pragma once
// A skin part that hangs on the weapon's attachment point of its `targetId`, placed once; hidden until
// then, and for good when the weapon has no such point.

#include "engine/math/Vector3.h"
#include "paint/skins/WeaponSkinElement.h"

#include <string>

namespace Vorn::Gameplay::Weapons {

class WeaponSkinTransformChild : public WeaponSkinElement {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSkinTransformChild")
public:
    static const Engine::FieldTable& DesignerFields();

    void Check(const Targets& targets) override;

    std::string targetId;
    Engine::Vector3 localPos = Engine::Vector3(0.0f, 0.0f, 0.0f);
    /// Euler angles in degrees.
    Engine::Vector3 localRot = Engine::Vector3(0.0f, 0.0f, 0.0f);
    Engine::Vector3 localScale = Engine::Vector3(1.0f, 1.0f, 1.0f);
    bool isAssigned = false;

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay::Weapons
