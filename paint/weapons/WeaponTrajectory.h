#pragma once
// What the locally controlled hero's weapon shows of a shot it would fire now: a fixed number of points
// along the path, which the renderers made from rendererResources draw. It exists only where a networking
// client runs and, with localClientOnly, only for the hero controlled here. While the weapon is Active and
// its hero Healthy it predicts the path every frame, then every renderer draws it. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "paint/weapons/WeaponController.h"
#include "paint/weapons/WeaponTrajectoryRenderer.h"

#include <vector>

namespace Vorn::Gameplay::Weapons {

class WeaponTrajectory : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponTrajectory")
public:
    static const Engine::FieldTable& DesignerFields();
    WeaponTrajectory& operator=(const WeaponTrajectory& other);

    /// Allocates the points and creates the renderers (or logs their absence and goes).
    void OnReady() override;
    void OnUpdate() override;
    /// Fills `positions` with the path of a shot fired now.
    virtual void PredictTrajectory(std::vector<Engine::Vector3>& positions) = 0;

    bool localClientOnly = true;
    int positionCount = 8;
    std::vector<Engine::Vector3> Positions;
    std::vector<WeaponTrajectoryRendererResource> rendererResources;
    std::vector<Engine::Ref<WeaponTrajectoryRenderer>> renderers;

protected:
    /// Removes the component unless a networking client runs here.
    void Awake() override;
    /// Called once the points and renderers exist.
    virtual void OnCreate() {}
};

} // namespace Vorn::Gameplay::Weapons
