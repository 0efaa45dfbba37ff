/*
 * Resolves where a surfacing position ends up by walking the registry of spawned overrides.
 * TryOverride is the static entry: it asks each candidate's virtual ShouldOverridePosition, by
 * default the volume test, and takes the point from the virtual OverridePosition of the first
 * match. The line variant changes only that second step.
 */
#include "paint/swim/PaintSwimExitOverride.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& PaintSwimExitOverride::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("volume", &PaintSwimExitOverride::volume);
    return table;
}

bool PaintSwimExitOverride::IsInside(const Engine::Vector3& position) const {
    return volume.IsInside(*transform(), position);
}

bool PaintSwimExitOverride::TryOverride(const Engine::Vector3& position, Engine::Vector3& result) {
    for (const PaintSwimExitOverride* candidate : Spawned) {
        if (candidate != nullptr && candidate->ShouldOverridePosition(position)) {
            result = candidate->OverridePosition(position);
            return true;
        }
    }
    // The result is written on both paths, so a caller can use it without testing the return
    // value.
    result = position;
    return false;
}

const Engine::FieldTable& PaintSwimExitOverridePointOnLine::DesignerFields() {
    static const auto table = Engine::FieldTable(&PaintSwimExitOverride::DesignerFields())
                                  .Field("linePointA", &PaintSwimExitOverridePointOnLine::linePointA)
                                  .Field("linePointB", &PaintSwimExitOverridePointOnLine::linePointB);
    return table;
}

Engine::Vector3 PaintSwimExitOverridePointOnLine::OverridePosition(const Engine::Vector3& position) const {
    const Engine::Vector3 ab = linePointB - linePointA;
    const float lengthSqr = ab.SqrMagnitude();
    // Coinciding end points would make the division below 0 / 0.
    if (lengthSqr <= 0.0f) {
        return linePointA;
    }
    // Share of the way from A to B, not yet limited. With A (0,0,0), B (4,0,0) and position
    // (1,3,0) it is 4 / 16 = 0.25, giving (1,0,0); at x = 6 it is 1.5 and B is returned.
    const float t = Engine::Vector3::Dot(position - linePointA, ab) / lengthSqr;
    if (t < 0.0f) {
        return linePointA;
    }
    if (t > 1.0f) {
        return linePointB;
    }
    return linePointA + ab * t;
}

} // namespace Vorn::Gameplay::Weapons
