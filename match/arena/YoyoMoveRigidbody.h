#pragma once
// A yoyo that slides its body along a straight segment: each physics step while playing, the body's
// velocity points at the spot the output asks for, scaled by `velocityMultiplier`.

#include "match/arena/YoyoMoveSettings.h"
#include "match/arena/YoyoRigidbody.h"

namespace Vorn::Gameplay {

class YoyoMoveRigidbody : public YoyoRigidbody {
    ENGINE_TYPE("Vorn.Gameplay.YoyoMoveRigidbody")
public:
    float velocityMultiplier = 20.0f;
    YoyoMoveSettings settings;
    /// World positions of the segment's ends, from the pose at creation.
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void PhysicsStep() override;
};

} // namespace Vorn::Gameplay
