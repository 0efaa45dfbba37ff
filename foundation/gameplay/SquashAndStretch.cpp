/*
 * Derives a velocity change from the positions of successive physics steps, turns it into a
 * smoothed squash vector and writes that as the object's scale. Awake must run first, since it
 * fetches the transforms and the starting position.
 */
#include "foundation/gameplay/SquashAndStretch.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Vorn::Components {

using Engine::Quaternion;
using Engine::Vector3;

const Engine::FieldTable& SquashAndStretch::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("childRenderer", &SquashAndStretch::childRenderer)
                                  .Field("scaleFactor", &SquashAndStretch::scaleFactor)
                                  .Field("scaleSpeed", &SquashAndStretch::scaleSpeed)
                                  .Field("scaleClamp", &SquashAndStretch::scaleClamp);
    return table;
}

void SquashAndStretch::Awake() {
    trans = transform();
    childTrans = childRenderer ? childRenderer->transform() : nullptr;
    if (childTrans) {
        childTrans->SetLocalPosition(Vector3::zero);
    }
    // Without this the first step would measure a jump from the default position.
    prevPosition = trans->position();
}

void SquashAndStretch::FixedUpdate() {
    const float dt = Engine::Time::fixedDeltaTime();
    const Vector3 position = trans->position();
    prevVelocity = velocity;
    velocity = (position - prevPosition) / dt;
    acceleration = velocity - prevVelocity;
    prevPosition = position;

    const Vector3& a = acceleration;
    // Each axis loses half the sum of the other two: (2, 0, 0) becomes (2, -1, -1). From rest with
    // the default settings the vector moves to (0.2, -0.1, -0.1), giving a scale of (0.92, 1.04,
    // 1.04).
    Vector3 raw(a.x - (a.y + a.z) / 2.0f, a.y - (a.x + a.z) / 2.0f, a.z - (a.x + a.y) / 2.0f);
    for (int axis = 0; axis < 3; ++axis) {
        raw[axis] = Engine::Mathf::Clamp(raw[axis], -scaleClamp, scaleClamp);
    }
    squashStretchVector += (raw - squashStretchVector) * Engine::Mathf::Clamp(scaleSpeed, 0.0f, 1.0f);

    // Read before the parent is turned, because that turns the child too; it is written back
    // below.
    const Quaternion childRotation = childTrans ? childTrans->rotation() : Quaternion::identity;
    trans->SetRotation(Quaternion::identity);
    trans->SetLocalScale(Vector3::one - squashStretchVector * scaleFactor);
    if (childTrans) {
        childTrans->SetRotation(childRotation);
    }
}

} // namespace Vorn::Components
