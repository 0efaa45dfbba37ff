#pragma once
// The base of every movement module of a hero: a per-frame and a per-physics-step step that read the
// hero's input and drive its body, a reset on each loss of control, a hook after every change of the
// action list, and a destroy when it leaves the hero. Lower ExecutionOrder runs first.

#include "engine/core/Ref.h"

#include <algorithm>

namespace Vorn::Networking {
class NetworkCharacter;
namespace Input {
class InputState;
}
} // namespace Vorn::Networking

namespace Vorn::Character {

class BodyParts;
class Hero;
class Movement;
class RagdollState;

class MovementModule {
public:
    /// Takes the host's ragdoll state as it stands: the host creates that one first.
    explicit MovementModule(Hero& hero);
    virtual ~MovementModule() = default;
    MovementModule(const MovementModule&) = delete;
    MovementModule& operator=(const MovementModule&) = delete;

    virtual int ExecutionOrder() const { return 0; }
    virtual void Update() = 0;
    virtual void FixedUpdate() = 0;
    /// Once per loss of control.
    virtual void Reset() {}
    virtual void OnModulesChanged() {}
    virtual void Destroy() {}

    /// The hero's body parts.
    BodyParts& Body() const;

protected:
    Hero* hero;
    Engine::Ref<Networking::NetworkCharacter> character;
    Movement* movement;
    RagdollState* ragdoll;
    Networking::Input::InputState* input;
};

/// An entry of the hero's action list.
class RagdollAction : public MovementModule {
public:
    using MovementModule::MovementModule;
};

/// An action that others can hold back until a game time; a delay is only ever extended.
class RagdollBreakableAction : public RagdollAction {
public:
    using RagdollAction::RagdollAction;

    void DelayUntil(float time) { delayUntil = std::max(delayUntil, time); }

    float delayUntil = 0.0f;
};

} // namespace Vorn::Character
