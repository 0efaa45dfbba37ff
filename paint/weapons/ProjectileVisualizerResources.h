#pragma once
// Projectile looks by their resource paths; the client shooter's list holds bullet looks.

#include "foundation/assets/ResourceReference.h"
#include "paint/weapons/BulletProjectileVisualizer.h"
#include "paint/weapons/ProjectileVisualizer.h"

#include <vector>

namespace Vorn::Gameplay::Weapons {

struct ProjectileVisualizerResource : SharedUtility::ResourceReference<ProjectileVisualizer> {
    using ResourceReference::ResourceReference;
};

struct BulletProjectileVisualizerResource : SharedUtility::ResourceReference<BulletProjectileVisualizer> {
    using ResourceReference::ResourceReference;
};

} // namespace Vorn::Gameplay::Weapons
