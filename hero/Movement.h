#pragma once
// The host of a hero's movement modules: the three fixed modules (ragdoll state, control state, action
// linker) and the action list kept in execution order. The steps run only where the hero is simulated;
// while the hero is unconscious, dead or disabled only the fixed modules run, and every module is reset
// once per loss of control.

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vorn::Character {

class Hero;
class MovementModule;
class RagdollAction;
class RagdollState;
class ControlState;
class ActionLinker;
class WalkAction;
class PunchAction;
class GrabAction;
class HeadbuttAction;
class JumpAction;
class FallAction;

class Movement {
public:
    Movement();
    ~Movement();
    Movement(const Movement&) = delete;
    Movement& operator=(const Movement&) = delete;

    /// Creates the fixed modules and the standard actions that exist.
    void SetUp(Hero& hero);
    void Update();
    void FixedUpdate();
    /// Destroys the fixed modules, then every action in list order.
    void OnDestroy();

    /// The host owns the action from here on.
    void AddAction(std::unique_ptr<RagdollAction> value);
    void AddActions(std::vector<std::unique_ptr<RagdollAction>> values);
    /// Destroys the action first, then drops it from the list.
    void RemoveAction(RagdollAction* action);

    template <class T>
    T* GetAction() const {
        for (const auto& action : actions_) {
            if (auto* found = dynamic_cast<T*>(action.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    bool TryGetAction(T*& action) const {
        action = GetAction<T>();
        return action != nullptr;
    }
    /// In execution order.
    std::vector<RagdollAction*> Actions() const;

    /// Re-sorts the list and tells every module, the body parts and the listeners.
    void OnModulesChanged();

    /// Extends the disable period; never shortens it.
    void DisableUntil(float time);
    /// Whether the walk reports ground contact; without a walk, never.
    bool IsOnGround() const { return groundContact && groundContact(); }

    /// Installed by the walk action.
    std::function<bool()> groundContact;

    Hero* hero = nullptr;
    std::unique_ptr<RagdollState> ragdollState;
    std::unique_ptr<ControlState> controlState;
    std::unique_ptr<ActionLinker> linkerModule;
    RagdollState* ragdoll = nullptr;
    ControlState* control = nullptr;
    ActionLinker* linker = nullptr;

    // The standard actions, null until their modules exist.
    WalkAction* walking = nullptr;
    PunchAction* punching = nullptr;
    GrabAction* grabbing = nullptr;
    HeadbuttAction* headbutting = nullptr;
    JumpAction* jumping = nullptr;
    FallAction* falling = nullptr;

    Engine::Event<Movement*> OnActionsUpdated;
    bool areComponentsAlreadyReset = false;
    /// Game time until which no action runs.
    float disableUntil = 0.0f;

private:
    template <class Step>
    void Run(Step step);
    std::vector<MovementModule*> FixedModules() const;

    std::vector<std::unique_ptr<RagdollAction>> actions_;
};

} // namespace Vorn::Character
