#include "foundation/gameplay/ExponentialMovingVelocity.h"

#include "engine/core/Time.h"

namespace Vorn::PhysicsUtility {

using Engine::Vector3;

void ExponentialMovingVelocity::Update(const Vector3& position) {
    const float now = Engine::Time::time();
    if (!initialized_) {
        initialized_ = true;
        velocity_ = Vector3::zero;
    } else {
        const float dt = now - prevUpdateTime_;
        const Vector3 sample = (position - position_) / dt;
        const Vector3 diff = sample - velocity_;
        velocity_ += alpha * diff;
        var_ = (1.0f - alpha) * (var_ + alpha * Vector3::Scale(diff, diff));
    }
    position_ = position;
    prevUpdateTime_ = now;
}

void ExponentialMovingVelocity::Reset() {
    velocity_ = Vector3::zero;
    var_ = Vector3::zero;
    prevUpdateTime_ = 0.0f;
    initialized_ = false;
}

} // namespace Vorn::PhysicsUtility
