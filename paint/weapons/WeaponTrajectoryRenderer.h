#pragma once
// The base of the parts that draw a weapon's predicted trajectory. The trajectory creates them from
// their templates and calls RenderTrajectory after each prediction; a renderer exists only where a
// networking client runs (it removes itself when created elsewhere).

#include "foundation/assets/ResourceReference.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Gameplay::Weapons {

class WeaponTrajectory;

class WeaponTrajectoryRenderer : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponTrajectoryRenderer")
public:
    /// Draws the points (and hits) of the latest prediction.
    virtual void RenderTrajectory(WeaponTrajectory& trajectory) = 0;

protected:
    /// Removes the component unless a networking client runs here, else calls OnCreate.
    void Awake() override;
    /// The creation step of a renderer that stays.
    virtual void OnCreate() {}
};

struct WeaponTrajectoryRendererResource : SharedUtility::ResourceReference<WeaponTrajectoryRenderer> {
    using ResourceReference::ResourceReference;
};

} // namespace Vorn::Gameplay::Weapons
