#pragma once
// A hero's body: the humanoid parts with their damage receivers set up for the hero, and the two hand
// joints with which it holds objects, other heroes and chickens, with the rules for what a hand may take
// while the other holds something.

#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "hero/HandSide.h"
#include "hero/HumanoidBodyParts.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Component;
class ConfigurableJoint;
class GameObject;
} // namespace Engine

namespace Vorn::Character {

class Hero;

class BodyParts : public HumanoidBodyParts {
public:
    /// Hero, hand, what the hand took (or null).
    static inline Engine::ClassEvent<Hero*, HandSide, PhysicsUtility::InteractableObject*> OnJointAttached;

    static constexpr float GrabBreakForce = 530000.0f;
    static constexpr float DropTossImpulse = 400.0f;

    ~BodyParts() override;

    Engine::Ref<Hero> hero;
    /// The hero's physical scale.
    float scale = 1.0f;

    bool hasLeftGrabJoint = false;
    Engine::Ref<Engine::ConfigurableJoint> leftGrabJoint;
    Engine::Ref<PhysicsUtility::InteractableObject> leftGrabObject;
    Engine::Ref<Engine::Component> leftGrabComponent;
    bool hasRightGrabJoint = false;
    Engine::Ref<Engine::ConfigurableJoint> rightGrabJoint;
    Engine::Ref<PhysicsUtility::InteractableObject> rightGrabObject;
    Engine::Ref<Engine::Component> rightGrabComponent;

    /// The damage receivers of the parts, as the physics hierarchy had them at set-up.
    std::vector<Engine::Ref<BodyPartController>> Controllers;

    /// The hero's team id (0 without a networked character); heroes of one non-zero team are friends.
    static std::uint8_t TeamOf(const Hero& hero);

    /// Builds the body under physicsParent and sets its damage receivers up for the hero; once.
    virtual void Setup(Hero* owner, Engine::Transform* physicsParent);

    /// The hand catches rigidBody (with its interactable, or none).
    void AttachJoint(HandSide side, Engine::GameObject* handObject, Engine::Rigidbody* rigidBody,
                     PhysicsUtility::InteractableObject* interactable);
    /// Releases a hand (Left the left, anything else the right).
    void DetachJoint(HandSide side);
    Engine::ConfigurableJoint* CreateJoint(HandSide side, Engine::GameObject* handObject);
    /// Releases both hands, left first (the hero goes away).
    void ReleaseAll();

private:
    bool IsEnemyBodyPart(PhysicsUtility::InteractableObject* held) const;
    /// A dropped unconscious hero is tossed away from this one and slightly up.
    void TossIfUnconscious(Hero& holdee);
};

} // namespace Vorn::Character
