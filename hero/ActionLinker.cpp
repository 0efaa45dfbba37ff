/*
 * Turns state changes of the kick, throw and dash actions into delays on other actions. Subscribe
 * looks the three up in the movement and adds a handler to each one found, and Unsubscribe takes
 * the handlers off through the same stored pointers. The handlers fetch punch and grab from the
 * movement at the moment of the event, and test for null because any action may be absent.
 */
#include "hero/ActionLinker.h"

#include "engine/core/Time.h"
#include "hero/DashAction.h"
#include "hero/GrabAction.h"
#include "hero/Hero.h"
#include "hero/JumpKickAction.h"
#include "hero/Movement.h"
#include "hero/PunchAction.h"
#include "hero/ThrowAction.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"

namespace Vorn::Character {

// The order matters: Unsubscribe needs the old pointers, which Subscribe overwrites. Reversed,
// handlers would stay on replaced actions. The old actions must still exist at this point, since
// they are dereferenced.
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
    throwing = movement->GetAction<ThrowAction>();
    if (throwing != nullptr) {
        throwing->IsThrowing.OnChanged.Add(Engine::Action<bool>::Bind<&ActionLinker::OnThrowChanged>(this));
    }
    dashing = movement->GetAction<DashAction>();
    if (dashing != nullptr) {
        dashing->IsDashing.OnChanged.Add(Engine::Action<bool>::Bind<&ActionLinker::OnDashChanged>(this));
    }
}

void ActionLinker::Unsubscribe() {
    if (kicking != nullptr) {
        // The action is bound afresh, so Remove finds the handler by its method and object; both
        // must match those used in Subscribe.
        kicking->IsKicking.OnChanged.Remove(Engine::Action<bool>::Bind<&ActionLinker::OnKickChanged>(this));
    }
    if (throwing != nullptr) {
        throwing->IsThrowing.OnChanged.Remove(
            Engine::Action<bool>::Bind<&ActionLinker::OnThrowChanged>(this));
    }
    if (dashing != nullptr) {
        dashing->IsDashing.OnChanged.Remove(Engine::Action<bool>::Bind<&ActionLinker::OnDashChanged>(this));
    }
    // Cleared pointers make a repeated call harmless, as when Destroy follows an earlier
    // Unsubscribe.
    kicking = nullptr;
    throwing = nullptr;
    dashing = nullptr;
}

// Only the start of a kick counts: one that begins at time 10 holds the punch until 10.5, and its
// end changes nothing.
void ActionLinker::OnKickChanged(bool value) {
    if (value && movement->punching != nullptr) {
        movement->punching->DelayUntil(Engine::Time::time() + 0.5f);
    }
}

void ActionLinker::OnThrowChanged(bool value) {
    if (!value) {
        return;
    }
    // One end time is shared by all three actions: a throw at time 20 holds them until 21.
    const float until = Engine::Time::time() + 1.0f;
    if (kicking != nullptr) {
        kicking->DelayUntil(until);
    }
    if (movement->punching != nullptr) {
        movement->punching->DelayUntil(until);
    }
    if (movement->grabbing != nullptr) {
        movement->grabbing->DelayUntil(until);
    }
    // A human's client resets its controls; a bot has no client.
    Networking::NetworkCharacter* net = hero->Character();
    const Networking::IPlayerData* record = net != nullptr ? net->Data() : nullptr;
    if (record == nullptr || record->IsBot()) {
        return;
    }
    // The cast gives null for a missing player or one of another type, and then no reset is sent.
    if (auto* player = dynamic_cast<Networking::NetworkPlayer*>(record->NetPlayer())) {
        player->TargetRpcResetClientInput();
    }
}

void ActionLinker::OnDashChanged(bool value) {
    if (value && kicking != nullptr && dashing != nullptr) {
        // The delay takes the timeline's end as a game time, like the other delays here, so it
        // follows the dash's own length.
        kicking->DelayUntil(dashing->Timeline().max);
    }
}

} // namespace Vorn::Character
