#pragma once
// Templates the weapon parts make at run time, named by their paths in the built-in resources: a weapon
// controller, and the texture-painting kit's sphere painter (the roller and the trail painter hold one).

#include "engine/paintkit/PaintTool.h"
#include "foundation/assets/ResourceReference.h"
#include "paint/weapons/WeaponController.h"

namespace Vorn::Gameplay::Weapons {

struct WeaponControllerResource : SharedUtility::ResourceReference<WeaponController> {
    using ResourceReference::ResourceReference;
};

struct TalPaintSphereResource : SharedUtility::ResourceReference<Engine::PaintSphere> {
    using ResourceReference::ResourceReference;
};

} // namespace Vorn::Gameplay::Weapons
