#pragma once
// The trigger of a set of pullers: a hero's body part entering it has the nearest puller drag the hero
// by the pelvis or the head (one hero at a time for the whole set); a loose interactable entering it has
// the nearest idle puller drag it (several objects may be dragged at once, each by its own puller).

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class Collider;
}

namespace Vorn::Character {
class BodyPartController;
}

namespace Vorn::PhysicsUtility {
class InteractableObject;
}

namespace Vorn::Gameplay {

class KinematicObjectPuller;

class PullInteractableObjects : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PullInteractableObjects")
public:
    PullInteractableObjects() = default;
    PullInteractableObjects& operator=(const PullInteractableObjects& other);

    std::vector<Engine::Ref<KinematicObjectPuller>> pullers;

    /// What the trigger does with a collider that entered it.
    void OnEntered(Engine::Collider* other);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    /// The nearest puller to `position` (the first of equal ones), idle ones only when asked.
    KinematicObjectPuller* Nearest(const Engine::Vector3& position, bool idleOnly) const;
    bool AnyPulling() const;
};

} // namespace Vorn::Gameplay
