#include "hero/ActionLinker.h"

#include "engine/core/Time.h"
#include "hero/DashAction.h"
#include "hero/JumpKickAction.h"
#include "hero/Movement.h"
#include "hero/PunchAction.h"

namespace Vorn::Character {

void ActionLinker::OnModulesChanged() {
    Unsubscribe();
    Subscribe();
}

void ActionLinker::Destroy() {
    Unsubscribe();
}

void ActionLinker::Subscribe() {
    kicking = movement->GetAction<JumpKickAction>();
    if (kicking != nullptr) {
        kicking->IsKicking.OnChanged.Add(Engine::Action<bool>::Bind<&ActionLinker::OnKickChanged>(this));
    }
    dashing = movement->GetAction<DashAction>();
    if (dashing != nullptr) {
        dashing->IsDashing.OnChanged.Add(Engine::Action<bool>::Bind<&ActionLinker::OnDashChanged>(this));
    }
}

void ActionLinker::Unsubscribe() {
    if (kicking != nullptr) {
        kicking->IsKicking.OnChanged.Remove(Engine::Action<bool>::Bind<&ActionLinker::OnKickChanged>(this));
    }
    if (dashing != nullptr) {
        dashing->IsDashing.OnChanged.Remove(Engine::Action<bool>::Bind<&ActionLinker::OnDashChanged>(this));
    }
    kicking = nullptr;
    throwing = nullptr;
    dashing = nullptr;
}

void ActionLinker::OnKickChanged(bool value) {
    if (value && movement->punching != nullptr) {
        movement->punching->DelayUntil(Engine::Time::time() + 0.5f);
    }
}

void ActionLinker::OnDashChanged(bool value) {
    if (value && kicking != nullptr && dashing != nullptr) {
        kicking->DelayUntil(dashing->Timeline().max);
    }
}

} // namespace Vorn::Character
