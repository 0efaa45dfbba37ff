#pragma once
// Geometry a nav mesh is built from: world-space triangles of one area.
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    /// Three indices per triangle, clockwise seen from the side the triangle faces (the engine's winding).
    std::vector<std::int32_t> indices;
    /// Area of the walkable triangles (0 walkable, 1 not walkable, 2 jump, up to 15).
    int area = 0;
};

} // namespace Engine
