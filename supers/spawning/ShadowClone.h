#pragma once
// The shadow clone: the mirror clone's records, costs, ageing and end of life, but each use splits the
// copy off inside the owner's body, every part where the owner's is, with collisions between the two
// bodies switched off except at the owner's feet, so that it peels away; its bot fights on its own. It
// never fails for lack of room. Main thread.

#include "supers/spawning/MirrorClone.h"

#include <array>

namespace Vorn::Character {
class HumanoidBodyParts;
}

namespace Vorn::Gameplay::Super {

class ShadowClone : public MirrorClone {
    ENGINE_TYPE("Vorn.Gameplay.Super.ShadowClone")
public:
    /// The owner's parts a clone part does not collide with, in this order: all but the feet.
    static std::array<Character::BodyPart*, 16> IgnoredOwnerParts(Character::HumanoidBodyParts& owner);

    ShadowClone() = default;
    ShadowClone& operator=(const ShadowClone& other);

    static const Engine::FieldTable& DesignerFields();

    bool Spawn() override;

protected:
    std::shared_ptr<AI_BehaviourBase> MakeBehaviour() const override;
};

} // namespace Vorn::Gameplay::Super
