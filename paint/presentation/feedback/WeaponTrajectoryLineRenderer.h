#pragma once
// Draws the predicted trajectory as a line through its points, shown exactly while the weapon is Active.

#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "paint/weapons/WeaponTrajectoryRenderer.h"

namespace Vorn::Gameplay::Weapons {

class WeaponTrajectoryLineRenderer : public WeaponTrajectoryRenderer {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponTrajectoryLineRenderer")
public:
    void RenderTrajectory(WeaponTrajectory& trajectory) override;
    void OnWeaponStateChange(std::uint16_t newState) override;

    Engine::Ref<Engine::LineRenderer> lineRenderer;

protected:
    void OnCreate() override;
};

} // namespace Vorn::Gameplay::Weapons
