#pragma once
// Bakes an arena's paint grids from its colliders. A bake description (designer data beside the scene)
// gives, per grid object name, a box to sample, the lattice spacing, the steepest walkable slope, the
// headroom a point needs and boxes whose points take a tag. The scene's colliders alone are loaded
// through the engine (the game's other components need not be registered), and each box is sampled by
// rays cast straight down at every lattice column: every walkable face a ray meets becomes a point, so
// one grid can hold several levels (a floor and the platform over it). Main thread.

#include "engine/math/Vector3.h"
#include "models/utility/Result.h"
#include "paint/grid/PaintGridData.h"
#include "paint/grid/PaintTag.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Vorn::Tools::GridBaking {

struct TagBox {
    Gameplay::Painting::PaintTag tag = Gameplay::Painting::PaintTag::None;
    Engine::Vector3 min;
    Engine::Vector3 max;
};

struct GridBake {
    std::string name;
    Engine::Vector3 min;
    Engine::Vector3 max;
    float spacing = 0.5f;
    /// Faces steeper than this (degrees from up) are not walked on and get no points.
    float maxSlope = 45.0f;
    /// Free room a point needs above it; a face under a lower ceiling gets no points.
    float headroom = 0.5f;
    std::vector<TagBox> tags;
};

struct BakeDescription {
    /// The layers whose colliders are sampled.
    std::vector<std::string> layers;
    std::vector<GridBake> grids;
};

/// Reads a bake description; an error names the first entry that is wrong.
Lumio::Utility::Result<BakeDescription> ReadBakeDescription(const nlohmann::json& document);

/// Loads the colliders of a scene file (objects, transforms, layers and collider components only) as the
/// active scene named `sceneName`.
Lumio::Utility::Result<void> LoadSceneColliders(const std::string& sceneName, const std::string& sceneFile);

/// Samples one grid over the colliders of the active scene on the layers in `layerMask`.
Gameplay::Painting::PaintGridData SampleGrid(const GridBake& bake, std::int32_t layerMask);

} // namespace Vorn::Tools::GridBaking
