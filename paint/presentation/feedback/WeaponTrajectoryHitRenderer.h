#pragma once
// Marks one predicted hit (hitIndex) of the trajectory: placed at the hit point plus positionOffset, turned
// to the surface, then by rotationOffset and by the spin accumulated from constantRotation. Hidden while
// the path has no such hit and whenever the weapon leaves Active, until the next drawing.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "paint/weapons/WeaponTrajectoryRenderer.h"

namespace Vorn::Gameplay::Weapons {

class WeaponTrajectoryHitRenderer : public WeaponTrajectoryRenderer {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponTrajectoryHitRenderer")
public:
    static const Engine::FieldTable& DesignerFields();
    WeaponTrajectoryHitRenderer& operator=(const WeaponTrajectoryHitRenderer& other);

    void OnUpdate() override;
    /// The trajectory must list its hits (a hit container); any other kind throws std::bad_cast.
    void RenderTrajectory(WeaponTrajectory& trajectory) override;
    void OnWeaponStateChange(std::uint16_t newState) override;

    int hitIndex = 0;
    Engine::Vector3 positionOffset;
    Engine::Quaternion rotationOffset = Engine::Quaternion::identity;
    Engine::Vector3 constantRotation;
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::Renderer> rend;
    Engine::Vector3 rotateValue;

protected:
    void OnCreate() override;
};

} // namespace Vorn::Gameplay::Weapons
