/*
 * Splits a copy off the owner by walking the two bodies' part lists side by side. Spawn takes a
 * free controller from the base class, creates the character at the owner's middle, then copies
 * each part's settings and switches off its collisions with the parts from IgnoredOwnerParts.
 */
#include "supers/spawning/ShadowClone.h"

#include "bots/clones/AI_ShadowCloneBehaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hero/Hero.h"
#include "hero/HumanoidBodyParts.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "supers/spawning/ShadowCloneController.h"

namespace Vorn::Gameplay::Super {

// The pointers lead into the owner's body and are valid only while it lives. A part not listed
// here keeps colliding with the clone.
std::array<Character::BodyPart*, 16> ShadowClone::IgnoredOwnerParts(Character::HumanoidBodyParts& owner) {
    return {&owner.Head,         &owner.Breast,        &owner.Middle,       &owner.Pelvis,
            &owner.LeftShoulder, &owner.LeftArm,       &owner.LeftHand,     &owner.LeftFemur,
            &owner.LeftKnee,     &owner.RightShoulder, &owner.RightArm,     &owner.RightHand,
            &owner.RightFemur,   &owner.RightKnee,     &owner.AnchorSphere, &owner.Anchor};
}

ShadowClone& ShadowClone::operator=(const ShadowClone& other) {
    MirrorClone::operator=(other);
    return *this;
}

const Engine::FieldTable& ShadowClone::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("recordEtalon", &ShadowClone::recordEtalon);
    return table;
}

std::shared_ptr<AI_BehaviourBase> ShadowClone::MakeBehaviour() const {
    return std::make_shared<AI_ShadowCloneBehaviour>();
}

// Both checks come before the spawn, so a missing controller or middle part leaves nothing behind.
bool ShadowClone::Spawn() {
    MirrorCloneController* free = FreeController();
    Character::Hero* owner = Hero();
    Engine::Transform* middle = owner != nullptr ? owner->Body.Middle.trans.Get() : nullptr;
    if (free == nullptr || middle == nullptr) {
        return false;
    }
    Networking::NetworkCharacter* character =
        SpawnCharacter(*free->Data(), middle->position(), middle->rotation());
    auto* clone = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    if (clone == nullptr) {
        return false;
    }
    const auto ignored = IgnoredOwnerParts(owner->Body);
    // One index reads both lists, so entry i must be the same part in each; an entry null on
    // either side is skipped.
    for (std::size_t i = 0; i < clone->Body.All.size(); ++i) {
        Character::BodyPart* from = owner->Body.All[i];
        Character::BodyPart* to = clone->Body.All[i];
        if (from == nullptr || to == nullptr) {
            continue;
        }
        // Done before the collider test, so a part without a collider still takes the owner's
        // settings.
        SetBodyPartSettings(*from, *to, Engine::Vector3{});
        Engine::Collider* cloned = to->coll.Get();
        if (cloned == nullptr) {
            continue;
        }
        // The feet are left out, so the two bodies push each other only there.
        for (Character::BodyPart* part : ignored) {
            if (Engine::Collider* own = part->coll.Get()) {
                Engine::Physics::IgnoreCollision(cloned, own);
            }
        }
    }
    if (!IsHeadless) {
        MirrorCloneController::MoveStatusDisplay(*owner, *clone);
    }
    return true;
}

} // namespace Vorn::Gameplay::Super
