/*
 * Copies the trajectory's points into a line renderer found on the same object, and enables it by
 * weapon state. Without a line renderer both callbacks do nothing.
 */
#include "paint/presentation/feedback/WeaponTrajectoryLineRenderer.h"

#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponTrajectory.h"

#include <span>

namespace Vorn::Gameplay::Weapons {

void WeaponTrajectoryLineRenderer::OnCreate() {
    lineRenderer = GetComponent<Engine::LineRenderer>();
}

void WeaponTrajectoryLineRenderer::RenderTrajectory(WeaponTrajectory& trajectory) {
    Engine::LineRenderer* line = lineRenderer.Get();
    if (line == nullptr) {
        return;
    }
    // The count is set before the points because the line holds only as many points as its count
    // allows.
    if (line->positionCount() != trajectory.positionCount) {
        line->SetPositionCount(trajectory.positionCount);
    }
    line->SetPositions(std::span<const Engine::Vector3>(trajectory.Positions));
}

void WeaponTrajectoryLineRenderer::OnWeaponStateChange(std::uint16_t newState) {
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetEnabled(newState == Weapon::Active);
    }
}

} // namespace Vorn::Gameplay::Weapons
