#pragma once
// The base of props that drive their own rigid body: it finds the body on the same object when created
// and applies the designer's centre of mass and sleep threshold where their flags are set. The body may
// be missing (a prop placed without one); subclasses then only keep their timing.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Vorn::Gameplay {

class PhysicsObject : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PhysicsObject")
public:
    bool setCenterOfMass = false;
    Engine::Vector3 centerOfMass;
    bool setSleepThreshold = false;
    float sleepThreshold = 0.0001f;
    Engine::Ref<Engine::Rigidbody> rigid;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
};

} // namespace Vorn::Gameplay
