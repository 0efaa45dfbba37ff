/*
 * Decides which puller, if any, takes hold of what enters the trigger. OnEntered looks the
 * collider's transform up first among the spawned body parts and then among the spawned
 * interactables, so a body part is never handled as a loose object. Both branches choose a puller
 * with Nearest and hand it the target through StartPulling. The busy state lives in the pullers
 * themselves and is read afresh on each entry.
 */
#include "match/arena/PullInteractableObjects.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "hero/BodyPartController.h"
#include "hero/Hero.h"
#include "hero/InteractableObject.h"
#include "match/arena/KinematicObjectPuller.h"

namespace Vorn::Gameplay {

namespace {

using PhysicsUtility::BodyOrgan;

/// The part a hero is dragged by for the organ that touched; none for an organ outside both sets.
Character::BodyPart* PulledBy(Character::Hero& hero, BodyOrgan organ) {
    switch (organ) {
    case BodyOrgan::None:
    case BodyOrgan::Empty:
    case BodyOrgan::Pelvis:
    case BodyOrgan::LeftFemur:
    case BodyOrgan::LeftKnee:
    case BodyOrgan::LeftFoot:
    case BodyOrgan::RightFemur:
    case BodyOrgan::RightKnee:
    case BodyOrgan::RightFoot:
    case BodyOrgan::Anchor:
    case BodyOrgan::AnchorSphere:
        return &hero.Body.Pelvis;
    case BodyOrgan::Middle:
    case BodyOrgan::Breast:
    case BodyOrgan::Head:
    case BodyOrgan::LeftShoulder:
    case BodyOrgan::LeftArm:
    case BodyOrgan::LeftHand:
    case BodyOrgan::RightShoulder:
    case BodyOrgan::RightArm:
    case BodyOrgan::RightHand:
        return &hero.Body.Head;
    }
    return nullptr;
}

} // namespace

const Engine::FieldTable& PullInteractableObjects::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("pullers", &PullInteractableObjects::pullers);
    return table;
}

PullInteractableObjects& PullInteractableObjects::operator=(const PullInteractableObjects& other) {
    Behaviour::operator=(other);
    pullers = other.pullers;
    return *this;
}

void PullInteractableObjects::OnTriggerEnter(Engine::Collider* other) {
    OnEntered(other);
}

void PullInteractableObjects::OnEntered(Engine::Collider* other) {
    // The lookups below use the collider's own transform as the key, so a collider on a child of a
    // registered object finds nothing.
    Engine::Transform* touched = other != nullptr ? other->transform() : nullptr;
    if (touched == nullptr) {
        return;
    }
    if (Character::BodyPartController* part = Character::BodyPartController::Spawned.Find(touched)) {
        Character::Hero* hero = part->hero.Get();
        // A puller busy with a loose object blocks a hero just as one busy with another hero does.
        if (hero == nullptr || AnyPulling()) {
            return;
        }
        // AnyPulling has just ruled out busy pullers, so there is no need to ask for idle ones.
        // Distance is measured from the part that touched, not from the part dragged: a left hand
        // picks the puller nearest to the hand, which then drags the head.
        KinematicObjectPuller* puller = Nearest(touched->position(), false);
        Character::BodyPart* grip = PulledBy(*hero, part->Organ());
        if (puller != nullptr && grip != nullptr && grip->controller != nullptr) {
            puller->StartPulling(*grip->controller);
        }
        return;
    }
    PhysicsUtility::InteractableObject* object = PhysicsUtility::InteractableObject::Spawned.Find(touched);
    if (object == nullptr) {
        return;
    }
    // An object already being dragged can enter again, for instance with a second collider;
    // without this check an idle puller would take hold of it too.
    for (const Engine::Ref<KinematicObjectPuller>& entry : pullers) {
        const KinematicObjectPuller* puller = entry.Get();
        if (puller != nullptr && puller->IsPulling && puller->ConnectedInteractableObject.Get() == object) {
            return;
        }
    }
    if (KinematicObjectPuller* puller = Nearest(touched->position(), true)) {
        puller->StartPulling(*object);
    }
}

// Returns null when the list is empty, its references are dead or, with idleOnly, every puller is
// busy. Squared distances give the same order without a square root: pullers 3 and 4 away compare
// as 9 and 16.
KinematicObjectPuller* PullInteractableObjects::Nearest(const Engine::Vector3& position,
                                                        bool idleOnly) const {
    KinematicObjectPuller* nearest = nullptr;
    float best = 0.0f;
    for (const Engine::Ref<KinematicObjectPuller>& entry : pullers) {
        KinematicObjectPuller* puller = entry.Get();
        if (puller == nullptr || (idleOnly && puller->IsPulling)) {
            continue;
        }
        const float distance = (puller->transform()->position() - position).SqrMagnitude();
        // The null test lets the first candidate set `best`, whose starting 0 is not a real
        // distance; the strict comparison keeps the earlier of two equal ones.
        if (nearest == nullptr || distance < best) {
            nearest = puller;
            best = distance;
        }
    }
    return nearest;
}

bool PullInteractableObjects::AnyPulling() const {
    for (const Engine::Ref<KinematicObjectPuller>& entry : pullers) {
        if (entry && entry->IsPulling) {
            return true;
        }
    }
    return false;
}

} // namespace Vorn::Gameplay
