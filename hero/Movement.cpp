/*
 * Owns the hero's modules and steps them in each frame and physics step. The ragdoll, control and
 * linker modules go first, then the actions by ascending ExecutionOrder, which run only while the
 * hero is in control. Losing control resets everything once. Changes to the action list end in
 * OnModulesChanged, which sorts it again and informs the modules, the body parts and the
 * listeners. The named slots are plain pointers to actions that the list owns.
 */
#include "hero/Movement.h"

#include "engine/core/Time.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/ActionLinker.h"
#include "hero/BodyPart.h"
#include "hero/BodyPartController.h"
#include "hero/ControlState.h"
#include "hero/FallAction.h"
#include "hero/GrabAction.h"
#include "hero/HeadbuttAction.h"
#include "hero/Hero.h"
#include "hero/JumpAction.h"
#include "hero/PunchAction.h"
#include "hero/RagdollState.h"
#include "hero/WalkAction.h"

#include <algorithm>

namespace Vorn::Character {
namespace {

/// Makes one of the standard actions and appends it to the list, returning it for its named slot.
template <class T>
T* Append(std::vector<std::unique_ptr<RagdollAction>>& actions, Hero& owner) {
    auto action = std::make_unique<T>(owner);
    // Taken before the move, which empties the unique_ptr. The action itself stays at its address
    // when the list grows or is sorted.
    T* made = action.get();
    actions.push_back(std::move(action));
    return made;
}

} // namespace

// Defined here, where the module headers are included, because destroying unique_ptr members needs
// complete types.
Movement::Movement() = default;
Movement::~Movement() = default;

void Movement::SetUp(Hero& owner) {
    hero = &owner;
    // The other modules read the ragdoll state at construction.
    ragdollState = std::make_unique<RagdollState>(owner);
    ragdoll = ragdollState.get();
    controlState = std::make_unique<ControlState>(owner);
    control = controlState.get();
    linkerModule = std::make_unique<ActionLinker>(owner);
    linker = linkerModule.get();
    // This order does not decide the running order; OnModulesChanged sorts the list, and only
    // actions with equal ExecutionOrder keep it.
    walking = Append<WalkAction>(actions_, owner);
    jumping = Append<JumpAction>(actions_, owner);
    punching = Append<PunchAction>(actions_, owner);
    grabbing = Append<GrabAction>(actions_, owner);
    falling = Append<FallAction>(actions_, owner);
    headbutting = Append<HeadbuttAction>(actions_, owner);
    OnModulesChanged();
}

std::vector<MovementModule*> Movement::FixedModules() const {
    std::vector<MovementModule*> modules;
    for (MovementModule* module :
         {static_cast<MovementModule*>(ragdoll), static_cast<MovementModule*>(control),
          static_cast<MovementModule*>(linker)}) {
        if (module != nullptr) {
            modules.push_back(module);
        }
    }
    return modules;
}

std::vector<RagdollAction*> Movement::Actions() const {
    std::vector<RagdollAction*> list;
    list.reserve(actions_.size());
    for (const auto& action : actions_) {
        list.push_back(action.get());
    }
    return list;
}

template <class Step>
void Movement::Run(Step step) {
    if (hero == nullptr || !hero->IsActive() || ragdoll == nullptr) {
        return;
    }
    for (MovementModule* module : FixedModules()) {
        step(*module);
    }
    // Read after the fixed modules have stepped, so a knock-out they set in this step already
    // holds back the actions.
    const HeroState state = ragdoll->State();
    const bool inControl =
        state != HeroState::Unconscious && state != HeroState::Dead && disableUntil < Engine::Time::time();
    if (inControl) {
        areComponentsAlreadyReset = false;
        // A step may change the list: walk a snapshot.
        for (RagdollAction* action : Actions()) {
            step(*action);
        }
        return;
    }
    // Update and FixedUpdate share this flag, so whichever first sees the loss of control does the
    // reset and the other skips it. The next step in control arms it again.
    if (!areComponentsAlreadyReset) {
        for (MovementModule* module : FixedModules()) {
            module->Reset();
        }
        for (RagdollAction* action : Actions()) {
            action->Reset();
        }
        areComponentsAlreadyReset = true;
    }
}

void Movement::Update() {
    Run([](MovementModule& module) { module.Update(); });
}

void Movement::FixedUpdate() {
    Run([](MovementModule& module) { module.FixedUpdate(); });
}

void Movement::OnDestroy() {
    for (MovementModule* module : FixedModules()) {
        module->Destroy();
    }
    for (RagdollAction* action : Actions()) {
        action->Destroy();
    }
}

// Takes ownership and appends; the named slots are not touched, so an action added here is reached
// through the list. Null is ignored.
void Movement::AddAction(std::unique_ptr<RagdollAction> value) {
    if (value == nullptr) {
        return;
    }
    actions_.push_back(std::move(value));
    OnModulesChanged();
}

void Movement::AddActions(std::vector<std::unique_ptr<RagdollAction>> values) {
    for (auto& value : values) {
        if (value != nullptr) {
            actions_.push_back(std::move(value));
        }
    }
    // One notification covers the whole batch, so listeners do not see it half added.
    OnModulesChanged();
}

// Deletes the action on return if the list owns it, so the caller's pointer must not be used
// afterwards.
void Movement::RemoveAction(RagdollAction* action) {
    if (action == nullptr) {
        return;
    }
    action->Destroy();
    // Slots are emptied before anyone is notified, so modules that look up their neighbours again
    // find null rather than the removed action.
    walking = action == static_cast<RagdollAction*>(walking) ? nullptr : walking;
    falling = action == static_cast<RagdollAction*>(falling) ? nullptr : falling;
    jumping = action == static_cast<RagdollAction*>(jumping) ? nullptr : jumping;
    headbutting = action == static_cast<RagdollAction*>(headbutting) ? nullptr : headbutting;
    punching = action == static_cast<RagdollAction*>(punching) ? nullptr : punching;
    grabbing = action == static_cast<RagdollAction*>(grabbing) ? nullptr : grabbing;
    auto found =
        std::find_if(actions_.begin(), actions_.end(),
                     [action](const std::unique_ptr<RagdollAction>& entry) { return entry.get() == action; });
    if (found == actions_.end()) {
        OnModulesChanged();
        return;
    }
    // Kept alive until the listeners have heard of the change.
    std::unique_ptr<RagdollAction> removed = std::move(*found);
    actions_.erase(found);
    OnModulesChanged();
}

void Movement::OnModulesChanged() {
    // Lower orders run first: the jump kick at 30 comes before the jump at 70. The stable sort
    // keeps equal orders in the sequence they were added.
    std::stable_sort(actions_.begin(), actions_.end(),
                     [](const std::unique_ptr<RagdollAction>& a, const std::unique_ptr<RagdollAction>& b) {
                         return a->ExecutionOrder() < b->ExecutionOrder();
                     });
    // Modules hear of the change first, then the body-part controllers, and outside listeners
    // last, when the hero's own parts have already been told.
    for (MovementModule* module : FixedModules()) {
        module->OnModulesChanged();
    }
    for (RagdollAction* action : Actions()) {
        action->OnModulesChanged();
    }
    if (hero != nullptr) {
        for (BodyPart* part : hero->Body.All) {
            if (part != nullptr && part->controller != nullptr) {
                part->controller->OnHeroMovementModulesChanged();
            }
        }
    }
    SharedUtility::Tools::SafeInvoke(OnActionsUpdated, this);
}

void Movement::DisableUntil(float time) {
    // A block can only be extended: after 12.0, a call with 10.0 leaves it at 12.0.
    disableUntil = std::max(disableUntil, time);
}

} // namespace Vorn::Character
