/*
 * Turns per-axis coordinates into world positions. The start, end and blended getters differ only
 * in the coordinates they pass to Convert, which overwrites the flagged axes of the object's
 * present position. Nothing is cached, so the same call can give another result once the object
 * has moved along an unflagged axis.
 */
#include "match/arena/YoyoMoveSettings.h"

#include "engine/core/Transform.h"

namespace Vorn::Gameplay {

const Engine::EnumTable& DescribeEnum(YoyoMoveSettings::Axis) {
    // Each axis is its own bit, so X and Z together are 10.
    static const Engine::EnumTable table{{{"None", 0}, {"X", 2}, {"Y", 4}, {"Z", 8}}, true};
    return table;
}

const Engine::FieldTable& YoyoMoveSettings::DesignerFields() {
    using S = YoyoMoveSettings;
    static const auto table = Engine::FieldTable()
                                  .Field("axis", &S::axis)
                                  .Field("fromX", &S::fromX)
                                  .Field("fromY", &S::fromY)
                                  .Field("fromZ", &S::fromZ)
                                  .Field("toX", &S::toX)
                                  .Field("toY", &S::toY)
                                  .Field("toZ", &S::toZ);
    return table;
}

Engine::Vector3 YoyoMoveSettings::Convert(const Engine::Transform& transform, float x, float y,
                                          float z) const {
    const Engine::Transform* parent = transform.parent();
    // The local position pairs with TransformPoint below. With X and Z flagged, a position of (1,
    // 2, 3) and the values x 5 and z 0 give (5, 2, 0) before the parent's transform is applied.
    Engine::Vector3 position = parent != nullptr ? transform.localPosition() : transform.position();
    if (HasX()) {
        position.x = x;
    }
    if (HasY()) {
        position.y = y;
    }
    if (HasZ()) {
        position.z = z;
    }
    return parent != nullptr ? parent->TransformPoint(position) : position;
}

Engine::Vector3 YoyoMoveSettings::GetStartPosition(const Engine::Transform& transform) const {
    return Convert(transform, fromX, fromY, fromZ);
}

Engine::Vector3 YoyoMoveSettings::GetEndPosition(const Engine::Transform& transform) const {
    return Convert(transform, toX, toY, toZ);
}

Engine::Vector3 YoyoMoveSettings::GetPosition(const Engine::Transform& transform, float t) const {
    // t is not clamped: from 0 to 4, a t of 0.5 gives 2 and 1.5 gives 6.
    const auto blend = [t](float from, float to) { return from + (to - from) * t; };
    return Convert(transform, blend(fromX, toX), blend(fromY, toY), blend(fromZ, toZ));
}

} // namespace Vorn::Gameplay
