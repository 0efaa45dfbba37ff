/*
 * Runs four springs as one orientation: the setters write one field of every spring, and Update
 * steps them all with the shared stiffness and damping.
 */
#include "menu/scenes/SpringQuaternion.h"

namespace Vorn::Game::Menu {

void SpringQuaternion::SetValue(const Engine::Quaternion& q) {
    x.value = q.x;
    y.value = q.y;
    z.value = q.z;
    w.value = q.w;
}

void SpringQuaternion::SetVelocity(const Engine::Vector4& v) {
    x.velocity = v.x;
    y.velocity = v.y;
    z.velocity = v.z;
    w.velocity = v.w;
}

void SpringQuaternion::SetTargetValue(const Engine::Quaternion& q) {
    x.targetValue = q.x;
    y.targetValue = q.y;
    z.targetValue = q.z;
    w.targetValue = q.w;
}

void SpringQuaternion::Reset(const Engine::Quaternion& q) {
    SetTargetValue(q);
    SetValue(q);
    SetVelocity({0.0f, 0.0f, 0.0f, 0.0f});
}

void SpringQuaternion::Update() {
    // q and -q are the same orientation; velocities are left as they are.
    if (Engine::Quaternion::Dot(Value(), TargetValue()) < 0.0f) {
        // Flipping the value leaves the target as the caller set it. From rest at (0, 0, 0, 1)
        // with target (0, 0, 0, -1) the dot is -1; the value flips onto the target and nothing
        // turns.
        for (Spring* s : {&x, &y, &z, &w}) {
            s->value = -s->value;
        }
    }
    for (Spring* s : {&x, &y, &z, &w}) {
        s->Update(stiffness, damping);
    }
}

} // namespace Vorn::Game::Menu
