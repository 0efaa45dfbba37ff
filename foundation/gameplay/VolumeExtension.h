#pragma once
// Queries over arrays of volumes. The arrays hold volumes by value (scene settings' box lists) or by
// pointer; pointer elements must be present.

#include "foundation/gameplay/BoxVolume.h"
#include "foundation/gameplay/VolumeBase.h"

#include <span>
#include <type_traits>
#include <utility>

namespace Vorn::Gameplay::VolumeExtension {

namespace Detail {
template <class V>
const VolumeBase& AsVolume(const V& element) {
    if constexpr (std::is_pointer_v<V>) {
        return *element;
    } else {
        return element;
    }
}
} // namespace Detail

/// The first box, in array order, that contains the point; null when none does.
const BoxVolume* FindBoxThatContains(std::span<const BoxVolume> volumes, const Engine::Vector3& position);
/// The box whose centre is nearest to the point (the earlier one on a tie); null for an empty array.
const BoxVolume* FindNearest(std::span<const BoxVolume> volumes, const Engine::Vector3& position);
/// The smallest axis-aligned box (min corner, max corner) enclosing every box. An empty array logs
/// "Error, volumes array is rmpty" and answers two zero vectors.
std::pair<Engine::Vector3, Engine::Vector3>
GetBoundingBoxThatContainsVolumes(std::span<const BoxVolume> volumes);

/// Whether any volume, asked in order, contains the point (the walk stops at the first that does).
template <class Range>
bool IsInside(const Range& volumes, const Engine::Vector3& targetPos) {
    for (const auto& v : volumes) {
        if (Detail::AsVolume(v).IsInside(targetPos)) {
            return true;
        }
    }
    return false;
}

template <class Range>
bool IsInside(const Range& volumes, const Engine::Vector3& targetPos, float targetRadius) {
    for (const auto& v : volumes) {
        if (Detail::AsVolume(v).IsInside(targetPos, targetRadius)) {
            return true;
        }
    }
    return false;
}

template <class Range>
bool IsInside(const Range& volumes, const Engine::Vector3& targetPos, float targetRadius,
              float volumeThikness) {
    for (const auto& v : volumes) {
        if (Detail::AsVolume(v).IsInside(targetPos, targetRadius, volumeThikness)) {
            return true;
        }
    }
    return false;
}

template <class Range>
void DrawGizmos(const Range& volumes, float volumeThikness, float r, float g, float b, float a) {
    for (const auto& v : volumes) {
        Detail::AsVolume(v).DrawGizmos(volumeThikness, r, g, b, a);
    }
}

} // namespace Vorn::Gameplay::VolumeExtension
