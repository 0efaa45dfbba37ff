#pragma once
// Grabs an object, a chicken or a knocked-out hero's body and carries it to a point: walks to it, tries
// to lift it a few times, then walks to the destination holding Lift, and lets go there (or when it gets
// stuck, times out or loses the target). The work runs in a routine on the controller's object. Runs on
// the authority.

#include "bots/AI_Module.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Vorn::PhysicsUtility {
class InteractableObject;
}

namespace Vorn::Character {
class BodyPartController;
}

namespace Vorn::Gameplay {

class AI_Controller;
class ChickenObject;

class AI_Relocate : public AI_Module<AI_Controller> {
public:
    enum class RelocateState { Idle = 0, Chasing = 1, Relocating = 2 };

    RelocateState State = RelocateState::Idle;
    /// An interactable object, a chicken, or a body part controller of a hero.
    Engine::Ref<Engine::Component> Target;
    Engine::Vector3 Destination;

    /// Starts carrying `target` to `destination`; a none target cancels any carrying (the walk is left
    /// alone). A target whose object is inactive is refused.
    void Relocate(Engine::Component* target, const Engine::Vector3& destination);
    /// Ends any relocation: drops the follow target, the destination and what the hero holds.
    void Break();

    /// Whether a hand holds a body part of the target's hero (left hand first); the held part.
    bool GetLiftedBodyPart(Character::BodyPartController*& part) const;
    /// Whether a hand holds the target chicken.
    bool GetLiftedChicken(ChickenObject*& chicken) const;
    /// Whether a hand holds the target object.
    bool GetLiftedInteractableObject(PhysicsUtility::InteractableObject*& object) const;

private:
    Engine::Routine Run();
    bool HoldsTarget() const;
    /// Where the target is: a chicken's body moves while its record stays where it was spawned.
    Engine::Transform* TargetPlace() const;
    void SetLift(bool held) const;
    void StopRoutine();

    Engine::Coroutine current;
};

} // namespace Vorn::Gameplay
