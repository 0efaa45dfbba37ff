#pragma once
// Splat templates by their resource paths; the pool of resource objects makes the copies.

#include "foundation/assets/ResourceReference.h"
#include "paint/presentation/SplatMotion.h"
#include "paint/presentation/SplatVisualizer.h"

namespace Vorn::Gameplay::Presentation {

struct SplatVisualizerResource : SharedUtility::ResourceReference<SplatVisualizer> {
    using ResourceReference::ResourceReference;
};

struct SplatExplosionResource : SharedUtility::ResourceReference<SplatExplosion> {
    using ResourceReference::ResourceReference;
};

} // namespace Vorn::Gameplay::Presentation
