/*
 * Linear searches and a bounds merge over boxes held by value. The searches return pointers into
 * the caller's array, so a result lasts only as long as that array is neither destroyed nor
 * reallocated. The merge returns its corners by value.
 */
#include "foundation/gameplay/VolumeExtension.h"

#include "engine/core/Log.h"

namespace Vorn::Gameplay::VolumeExtension {

using Engine::Vector3;

const BoxVolume* FindBoxThatContains(std::span<const BoxVolume> volumes, const Vector3& position) {
    for (const BoxVolume& box : volumes) {
        if (box.IsInside(position)) {
            return &box;
        }
    }
    return nullptr;
}

const BoxVolume* FindNearest(std::span<const BoxVolume> volumes, const Vector3& position) {
    const BoxVolume* nearest = nullptr;
    // Strictly smaller only: ties keep the earlier box, and an infinite or NaN distance never wins.
    float best = 3.4028235e38f;
    for (const BoxVolume& box : volumes) {
        // Squared distances sort in the same order as real ones, so no square root is needed.
        const float distance = (box.Center() - position).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = &box;
        }
    }
    return nearest;
}

std::pair<Vector3, Vector3> GetBoundingBoxThatContainsVolumes(std::span<const BoxVolume> volumes) {
    if (volumes.empty()) {
        Engine::Debug::LogError("Error, volumes array is rmpty");
        return {Vector3::zero, Vector3::zero};
    }
    // Seeding from the first box keeps the origin out of the result: spans 2..3 and 5..6 give
    // 2..6, not 0..6.
    Vector3 min = volumes.front().min;
    Vector3 max = volumes.front().max;
    for (const BoxVolume& box : volumes.subspan(1)) {
        min = Vector3::Min(min, box.min);
        max = Vector3::Max(max, box.max);
    }
    return {min, max};
}

} // namespace Vorn::Gameplay::VolumeExtension
