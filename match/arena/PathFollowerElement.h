#pragma once
// What a path follower moves and how each trip's direction is chosen: designer data of the follower.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Engine {
class Transform;
}

namespace Vorn::Gameplay {

enum class FollowDirection : std::int32_t {
    Forward = 0,
    Backward = 1,
    /// Reversed on a draw of 0..99 above 50.
    Random = 2,
};
const Engine::EnumTable& DescribeEnum(FollowDirection);

/// One moved part of a follower.
struct PathFollowerElement {
    Engine::Ref<Engine::Transform> transform;
    /// Metres ahead of the follower's own distance, in the direction of travel (negative: behind).
    float deltaDistance = 0.0f;
    /// Euler degrees applied after the path's rotation.
    Engine::Vector3 rotationOffset;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay
