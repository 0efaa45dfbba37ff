#pragma once
// Keeps a presentation object on a hero bone at an offset that grows with the hero's size (pieces on a
// hero's renderer, the local player's direction pointer). Main thread.

#include "engine/core/Ref.h"
#include "foundation/gameplay/FollowTarget.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class FollowHeroBone : public Components::FollowTarget {
    ENGINE_TYPE("Vorn.Gameplay.FollowHeroBone")
public:
    FollowHeroBone() = default;
    FollowHeroBone& operator=(const FollowHeroBone& other);

    /// The follower's own search, then the hero on this object or above it.
    void FindTarget() override;
    Character::Hero* Hero() const;

    static const Engine::FieldTable& DesignerFields() { return FollowTarget::DesignerFields(); }

protected:
    void Start() override { FollowTarget::Start(); }
    void LateUpdate() override;

private:
    Engine::Ref<Character::Hero> hero;
};

} // namespace Vorn::Gameplay
