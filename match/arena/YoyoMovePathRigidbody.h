#pragma once
// A yoyo that carries its body along a Bezier path: the output is the fraction of the path's length
// (wrapping round past the end), and each physics step the body's velocity points at that spot.

#include "engine/core/Ref.h"
#include "engine/curves/PathCreator.h"
#include "match/arena/YoyoRigidbody.h"

namespace Vorn::Gameplay {

class YoyoMovePathRigidbody : public YoyoRigidbody {
    ENGINE_TYPE("Vorn.Gameplay.YoyoMovePathRigidbody")
public:
    float velocityMultiplier = 20.0f;
    Engine::Ref<Engine::PathCreator> path;

    static const Engine::FieldTable& DesignerFields();

protected:
    void PhysicsStep() override;
};

} // namespace Vorn::Gameplay
