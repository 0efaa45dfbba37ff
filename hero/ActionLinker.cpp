#include "hero/ActionLinker.h"

#include "hero/DashAction.h"
#include "hero/JumpKickAction.h"
#include "hero/Movement.h"

namespace Vorn::Character {

void ActionLinker::OnModulesChanged() {
    Unsubscribe();
    Subscribe();
}

void ActionLinker::Destroy() {
    Unsubscribe();
}

void ActionLinker::Subscribe() {
    // The kick's own handler (holding the punch back) comes with the punch action.
    kicking = movement->GetAction<JumpKickAction>();
    dashing = movement->GetAction<DashAction>();
    if (dashing != nullptr) {
        dashing->IsDashing.OnChanged.Add(Engine::Action<bool>::Bind<&ActionLinker::OnDashChanged>(this));
    }
}

void ActionLinker::Unsubscribe() {
    if (dashing != nullptr) {
        dashing->IsDashing.OnChanged.Remove(Engine::Action<bool>::Bind<&ActionLinker::OnDashChanged>(this));
    }
    kicking = nullptr;
    throwing = nullptr;
    dashing = nullptr;
}

void ActionLinker::OnDashChanged(bool value) {
    if (value && kicking != nullptr && dashing != nullptr) {
        kicking->DelayUntil(dashing->Timeline().max);
    }
}

} // namespace Vorn::Character
