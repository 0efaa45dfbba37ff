/*
 * Prepares the damage receivers of a hero's body and works the joints with which its two hands
 * hold things. Setup builds the body, collects the controllers and marks which of them strike or
 * grab. AttachJoint first settles whether the new catch agrees with what the other hand holds,
 * then locks the joint, records the object and tells a held hero or chicken who lifts it.
 * DetachJoint undoes this and may toss the dropped hero. A joint is reused after a release, so the
 * has flags, not the joint pointers, tell whether a hand holds.
 */
#include "hero/BodyParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/BodyPartController.h"
#include "hero/ChickenRegistry.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Character {

using PhysicsUtility::BodyOrgan;
using PhysicsUtility::InteractableObject;

namespace {

LiftedByInfo* HeroLiftedBy(Hero& hero) {
    StatusHandler* status = hero.Status();
    // The pointer leads into the status handler itself, so callers use it at once and do not keep
    // it. Null means there is no handler, and the lift is then not recorded.
    return status != nullptr ? &status->LiftedBy : nullptr;
}

bool HeroIsUnconscious(Hero& hero) {
    StatusHandler* status = hero.Status();
    // A hero without a status handler counts as conscious and is not tossed when dropped.
    return status != nullptr && status->GetHealthState() == HealthState::Unconscious;
}

} // namespace

BodyParts::~BodyParts() = default;

std::uint8_t BodyParts::TeamOf(const Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? character->TeamID() : 0;
}

void BodyParts::Setup(Hero* owner, Engine::Transform* physicsParent) {
    hero = owner;
    Initialize(physicsParent);
    // The search has to follow Initialize, which builds the body under physicsParent.
    const std::vector<BodyPartController*> controllers =
        physicsParent != nullptr
            ? physicsParent->gameObject()->GetComponentsInChildren<BodyPartController>(true)
            : std::vector<BodyPartController*>{};
    Controllers.assign(controllers.begin(), controllers.end());
    // Every part of one hero gets the same group id, taken from the owner's transform, so parts
    // can be told to belong together; without an owner it is 0.
    const std::int32_t group = owner != nullptr ? owner->transform()->GetInstanceID() : 0;
    for (BodyPartController* controller : controllers) {
        const BodyOrgan organ = controller->Organ();
        controller->takeDamage = organ == BodyOrgan::Head || organ == BodyOrgan::LeftHand ||
                                 organ == BodyOrgan::RightHand || organ == BodyOrgan::LeftKnee ||
                                 organ == BodyOrgan::RightKnee;
        controller->grabCheck = organ == BodyOrgan::LeftHand || organ == BodyOrgan::RightHand;
        controller->hero = owner;
        controller->groupId = group;
    }
}

Engine::ConfigurableJoint* BodyParts::CreateJoint(HandSide side, Engine::GameObject* handObject) {
    auto* joint = handObject->AddComponent<Engine::ConfigurableJoint>();
    joint->SetEnablePreprocessing(false);
    joint->SetProjectionDistance(0.1f);
    joint->SetProjectionAngle(180.0f);
    // The hand and the body it holds do not collide with each other while joined, so overlapping
    // shapes do not push against the lock.
    joint->SetEnableCollision(false);
    joint->SetBreakForce(GrabBreakForce);
    joint->SetBreakTorque(GrabBreakForce);
    joint->SetProjectionMode(Engine::JointProjectionMode::PositionAndRotation);
    // With all motions locked, the held body follows the hand's position and rotation as if it
    // were one piece with it.
    joint->SetAllMotions(Engine::ConfigurableJointMotion::Locked);
    if (side == HandSide::Left) {
        leftGrabJoint = joint;
    } else {
        rightGrabJoint = joint;
    }
    return joint;
}

bool BodyParts::IsEnemyBodyPart(InteractableObject* held) const {
    auto* part = dynamic_cast<BodyPartController*>(held);
    if (part == nullptr || part->hero.Get() == nullptr || hero.Get() == nullptr) {
        return false;
    }
    const std::uint8_t own = TeamOf(*hero.Get());
    // A hero without a team has no enemies here. With own team 2, a part of a hero of team 3 or of
    // team 0 is an enemy's, and one of team 2 is not.
    return own != 0 && TeamOf(*part->hero.Get()) != own;
}

void BodyParts::AttachJoint(HandSide side, Engine::GameObject* handObject, Engine::Rigidbody* rigidBody,
                            InteractableObject* interactable) {
    const bool left = side == HandSide::Left;
    const bool otherHolds = left ? hasRightGrabJoint : hasLeftGrabJoint;
    const HandSide other = left ? HandSide::Right : HandSide::Left;
    InteractableObject* held = left ? rightGrabObject.Get() : leftGrabObject.Get();
    // The new catch must agree with the other hand before anything of this hand changes, so a
    // refusal by return leaves this hand as it was. Two bodies without interactables may be held
    // together. An interactable makes the other hand drop a plain body, and a plain body is
    // refused while the other hand holds an interactable.
    if (otherHolds) {
        if (interactable != nullptr && held == nullptr) {
            DetachJoint(other);
        } else if (interactable == nullptr && held != nullptr) {
            return;
        } else if (interactable != nullptr && held != nullptr) {
            auto* newPart = dynamic_cast<BodyPartController*>(interactable);
            auto* heldPart = dynamic_cast<BodyPartController*>(held);
            const bool sameHero = newPart != nullptr && heldPart != nullptr && newPart->hero.Get() == heldPart->hero.Get();
            if (IsEnemyBodyPart(interactable)) {
                // One enemy at a time, held with both hands.
                if (heldPart == nullptr || !sameHero) {
                    DetachJoint(other);
                }
            } else if (IsEnemyBodyPart(held)) {
                if (newPart == nullptr || !sameHero) {
                    return;
                }
            } else if (newPart == nullptr) {
                // Between objects that are no enemy parts the higher priority wins. With 1 held
                // and 2 new the other hand lets go, with 3 held and 2 new the catch is refused,
                // and with equal values both hands hold. A new part of a hero who is no enemy
                // skips this comparison.
                if (held->priority < interactable->priority) {
                    DetachJoint(other);
                } else if (held->priority > interactable->priority) {
                    return;
                }
            }
        }
    }

    if (side == HandSide::Left || side == HandSide::Right) {
        Engine::ConfigurableJoint* joint = left ? leftGrabJoint.Get() : rightGrabJoint.Get();
        if (joint == nullptr) {
            joint = CreateJoint(side, handObject);
        }
        (left ? hasLeftGrabJoint : hasRightGrabJoint) = true;
        joint->SetConnectedBody(rigidBody);
        (left ? leftGrabObject : rightGrabObject) = interactable;
        joint->SetAnchor(Engine::Vector3::zero);
        // A joint used before was left free by DetachJoint, so it has to be locked again.
        joint->SetAllMotions(Engine::ConfigurableJointMotion::Locked);
    }

    // By the rules above the other hand now holds nothing or another plain body, so clearing both
    // components loses no record. Such a catch ends here without raising OnJointAttached.
    if (interactable == nullptr) {
        leftGrabComponent = nullptr;
        rightGrabComponent = nullptr;
        return;
    }
    Engine::Component* component = nullptr;
    if (auto* part = dynamic_cast<BodyPartController*>(interactable)) {
        if (Hero* holdee = part->hero.Get()) {
            if (LiftedByInfo* lifted = HeroLiftedBy(*holdee)) {
                lifted->SetPickedUpBy(hero.Get(), side);
            }
        }
        component = part;
    } else if (IChicken* chicken = ChickenRegistry::Find(interactable->InstanceID)) {
        chicken->LiftedBy().SetPickedUpBy(hero.Get(), side);
        component = chicken->ChickenComponent();
    } else if (rigidBody != nullptr) {
        component = rigidBody->transform();
    }
    if (side == HandSide::Left) {
        leftGrabComponent = component;
    } else if (side == HandSide::Right) {
        rightGrabComponent = component;
    }
    // The event comes last, so listeners find the joint, the object, the component and the lift
    // record already in place.
    SharedUtility::Tools::SafeInvoke(OnJointAttached, hero.Get(), side, interactable);
}

void BodyParts::DetachJoint(HandSide side) {
    const bool left = side == HandSide::Left;
    // Releasing an empty hand does nothing, which lets AttachJoint and ReleaseAll call this
    // freely.
    if (!(left ? hasLeftGrabJoint : hasRightGrabJoint)) {
        return;
    }
    // The object is read before its reference is cleared, because the dropped hero or chicken
    // still has to be told below.
    InteractableObject* held = left ? leftGrabObject.Get() : rightGrabObject.Get();
    (left ? hasLeftGrabJoint : hasRightGrabJoint) = false;
    (left ? leftGrabObject : rightGrabObject) = nullptr;
    if (Engine::ConfigurableJoint* joint = left ? leftGrabJoint.Get() : rightGrabJoint.Get()) {
        joint->SetConnectedBody(nullptr);
        // A joint without a connected body is tied to the world, so leaving the motions locked
        // would fix the hand in place.
        joint->SetAllMotions(Engine::ConfigurableJointMotion::Free);
    }
    if (held != nullptr) {
        auto* part = BodyPartController::Spawned.Find(held->transform());
        // The lookup goes by transform; the comparison makes sure that the held object is that
        // controller and not another interactable on the same transform.
        if (part != nullptr && part == held) {
            Hero* holdee = part->hero.Get();
            if (holdee != nullptr) {
                if (LiftedByInfo* lifted = HeroLiftedBy(*holdee)) {
                    lifted->SetDroppedBy(hero.Get(), side);
                }
                TossIfUnconscious(*holdee);
            }
        } else if (IChicken* chicken = ChickenRegistry::Find(held->InstanceID)) {
            chicken->LiftedBy().SetDroppedBy(hero.Get(), side);
        }
    }
    if (side == HandSide::Left) {
        leftGrabComponent = nullptr;
    } else if (side == HandSide::Right) {
        rightGrabComponent = nullptr;
    }
}

void BodyParts::TossIfUnconscious(Hero& holdee) {
    if (!HeroIsUnconscious(holdee)) {
        return;
    }
    BodyParts* other = &holdee.Body;
    if (other->Breast.rigid == nullptr || Breast.trans == nullptr) {
        return;
    }
    const Engine::Vector3 from = Breast.trans->position();
    const Engine::Vector3 to = other->Breast.trans->position();
    // The height difference is ignored and a small fixed lift used instead. An offset of (3, 0, 4)
    // gives a direction of about (0.6, 0.02, 0.8) and an impulse of about (240, 8, 320). If one
    // breast is right above the other, the lift alone remains and the whole impulse goes up.
    const Engine::Vector3 direction = Engine::Vector3(to.x - from.x, 0.1f, to.z - from.z).Normalized();
    other->Breast.rigid->AddForce(direction * DropTossImpulse, Engine::ForceMode::Impulse);
}

void BodyParts::ReleaseAll() {
    DetachJoint(HandSide::Left);
    DetachJoint(HandSide::Right);
}

} // namespace Vorn::Character
