#pragma once
// The fourteen render bones of one hero skeleton and its bones root, in the order every list of them
// uses (pose targets, render rig, afterimages): pelvis, left femur, left knee, right femur, right knee,
// middle, breast, head, left shoulder, left arm, left hand, right shoulder, right arm, right hand.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "hero/InteractableObject.h"

#include <array>
#include <cstddef>

namespace Vorn::Character {

struct HeroBones {
    static constexpr std::size_t Count = 14;

    Engine::Ref<Engine::Transform> bonesRoot;
    Engine::Ref<Engine::Transform> pelvis, leftFemur, leftKnee, rightFemur, rightKnee, middle, breast, head,
        leftShoulder, leftArm, leftHand, rightShoulder, rightArm, rightHand;

    /// The fourteen bones in order (null where missing).
    std::array<Engine::Transform*, Count> All() const;
    /// The bone slots in order, for filling them.
    std::array<Engine::Ref<Engine::Transform>*, Count> Slots();
    /// Finds the fourteen bones under root by exact name (depth-first); a missing one stays null.
    void FindBones(Engine::Transform* root);
    /// The render bone of one organ; none for the feet, the anchors, None and combinations.
    Engine::Transform* GetBodyPart(PhysicsUtility::BodyOrgan organ) const;
};

} // namespace Vorn::Character
