#pragma once
// Where a straight-line yoyo goes: for each flagged axis a from and a to coordinate, the other axes kept
// from the object's pose. Coordinates are in the parent's space (world space without a parent).

#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Engine {
class Transform;
}

namespace Vorn::Gameplay {

struct YoyoMoveSettings {
    enum class Axis : std::int32_t { None = 0, X = 2, Y = 4, Z = 8 };

    Axis axis = Axis::None;
    float fromX = 0.0f;
    float fromY = 0.0f;
    float fromZ = 0.0f;
    float toX = 0.0f;
    float toY = 0.0f;
    float toZ = 0.0f;

    bool HasX() const { return Has(Axis::X); }
    bool HasY() const { return Has(Axis::Y); }
    bool HasZ() const { return Has(Axis::Z); }

    /// The object's position with the flagged axes replaced by x, y, z, in world space.
    Engine::Vector3 Convert(const Engine::Transform& transform, float x, float y, float z) const;
    Engine::Vector3 GetStartPosition(const Engine::Transform& transform) const;
    Engine::Vector3 GetEndPosition(const Engine::Transform& transform) const;
    /// The linear blend of the from and to values at t, converted.
    Engine::Vector3 GetPosition(const Engine::Transform& transform, float t) const;

    static const Engine::FieldTable& DesignerFields();

private:
    bool Has(Axis flag) const {
        return (static_cast<std::int32_t>(axis) & static_cast<std::int32_t>(flag)) != 0;
    }
};

const Engine::EnumTable& DescribeEnum(YoyoMoveSettings::Axis);

constexpr YoyoMoveSettings::Axis operator|(YoyoMoveSettings::Axis a, YoyoMoveSettings::Axis b) {
    return static_cast<YoyoMoveSettings::Axis>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace Vorn::Gameplay
