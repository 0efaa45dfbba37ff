#pragma once
// A path over the nav mesh: its corners from the start to the end (or to the nearest reachable point).
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

enum class NavMeshPathStatus {
    PathComplete = 0, ///< the path reaches the target
    PathPartial = 1,  ///< the target is unreachable; the path ends at the nearest reachable point
    PathInvalid = 2,  ///< no path (no mesh, or the start or the target is off the mesh)
};

struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    /// Copies at most `capacity` corners into `results`; answers how many were copied.
    int GetCornersNonAlloc(Vector3* results, int capacity) const {
        int count = 0;
        for (; count < capacity && count < static_cast<int>(corners.size()); ++count) {
            results[count] = corners[static_cast<std::size_t>(count)];
        }
        return count;
    }
};

} // namespace Engine
