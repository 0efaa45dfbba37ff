#pragma once
// Contacts of one step, per pair of colliders (internal).

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

#include <vector>

namespace Engine::Detail {

struct EventRecord {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    std::vector<ContactPoint> points; // normals point from b towards a
    Vector3 impulse;                  // applied to a
    Vector3 velocityA;
    Vector3 velocityB;
};

} // namespace Engine::Detail
