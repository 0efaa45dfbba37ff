#pragma once
// A course path: what the race asks of one, whatever draws it. Distances are world lengths from the
// start; positions and rotations are in world space.

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Vorn::Gameplay {

class PathBase : public Engine::Behaviour {
public:
    virtual float Length() const = 0;
    virtual Engine::Vector3 GetPositionAtDistance(float distance) const = 0;
    /// The distance along the path of the point closest to the position.
    virtual float GetClosestDistance(const Engine::Vector3& position) const = 0;
    virtual Engine::Vector3 GetClosestPoint(const Engine::Vector3& position) const = 0;
    virtual Engine::Quaternion GetRotationAtDistance(float distance) const = 0;

protected:
    PathBase() = default;
    PathBase& operator=(const PathBase& other) {
        Behaviour::operator=(other);
        return *this;
    }
};

} // namespace Vorn::Gameplay
