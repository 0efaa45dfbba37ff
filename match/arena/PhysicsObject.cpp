/*
 * Looks up the rigid body once at creation and writes only the flagged settings into it, so a body
 * keeps its own value where a flag is off.
 */
#include "match/arena/PhysicsObject.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& PhysicsObject::DesignerFields() {
    using P = PhysicsObject;
    static const auto table = Engine::FieldTable()
                                  .Field("setCenterOfMass", &P::setCenterOfMass)
                                  .Field("centerOfMass", &P::centerOfMass)
                                  .Field("setSleepThreshold", &P::setSleepThreshold)
                                  .Field("sleepThreshold", &P::sleepThreshold);
    return table;
}

void PhysicsObject::Awake() {
    // A subclass that overrides Awake has to call this one, or rigid stays empty; even then it
    // must allow for an empty reference.
    rigid = GetComponent<Engine::Rigidbody>();
    Engine::Rigidbody* body = rigid.Get();
    if (body == nullptr) {
        return;
    }
    if (setCenterOfMass) {
        body->SetCenterOfMass(centerOfMass);
    }
    if (setSleepThreshold) {
        body->SetSleepThreshold(sleepThreshold);
    }
}

} // namespace Vorn::Gameplay
