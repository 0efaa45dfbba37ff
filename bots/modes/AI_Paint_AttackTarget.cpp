/*
 * Runs the paint bot's attack on one enemy at a time. Either TryStart makes sure the weapon is
 * active and a target is chosen, enters the state, and then Begin sets the end time and launches
 * the movement routine. From there two things run side by side: OnUpdate feeds the aim and presses
 * the hit input, while the routine picks one move after another. OnUpdate decides when the attack
 * is over, and Finish stops the routine. The tuning comes from the held weapon's settings.
 */
#include "bots/modes/AI_Paint_AttackTarget.h"

#include "bots/BotHeroes.h"
#include "bots/modes/AI_PaintBehaviour.h"
#include "bots/modes/BotStateQueries.h"
#include "bots/modes/PaintBotRules.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "hero/AimDriver.h"
#include "hero/Hero.h"

#include <vector>

namespace Vorn::Gameplay {

using Character::Hero;

// Range is not tested here, so an enemy who leaves the distance band stays the target until he is
// no longer healthy or the attack ends.
bool AI_Paint_AttackTarget::HeroHitTarget::IsValid() const {
    const Hero* alive = hero.Get();
    return alive != nullptr && BotStateQueries::HealthStateOf(*alive) == Character::HealthState::Healthy;
}

Engine::Vector3 AI_Paint_AttackTarget::HeroHitTarget::Position() const {
    // Falls back to the pelvis when no organ was chosen or its transform is gone.
    if (const Engine::Transform* organ = targetOrgan.Get()) {
        return organ->position();
    }
    const Hero* alive = hero.Get();
    return alive != nullptr ? BotStateQueries::PelvisOf(*alive) : Engine::Vector3::zero;
}

namespace {

// Can change the weapon: one that is not active yet is asked to become so, and the answer decides.
bool WeaponActive(IBotPaintWeapon* weapon) {
    return weapon != nullptr &&
           (weapon->State() == IBotPaintWeapon::Active || weapon->TrySetState(IBotPaintWeapon::Active));
}

} // namespace

bool AI_Paint_AttackTarget::InBand(const Hero& other) const {
    const Hero* own = Manager()->hero.Get();
    const Weapons::AiSettings* settings = Behaviour->WeaponSettings();
    if (own == nullptr || settings == nullptr) {
        return false;
    }
    const float distanceSqr =
        (BotStateQueries::PelvisOf(other) - BotStateQueries::PelvisOf(*own)).SqrMagnitude();
    // The band is checked on the squared pelvis-to-pelvis distance, so no root is needed.
    return settings->attack.targeting.distance.InRangeSqr(distanceSqr);
}

void AI_Paint_AttackTarget::SetTarget(Hero& hero) {
    const Weapons::AiSettings* settings = Behaviour->WeaponSettings();
    target.hero = &hero;
    target.targetOrgan = nullptr;
    if (settings != nullptr && settings->attack.targeting.organs.Count() > 0) {
        // A hero may lack the drawn body part; the organ then stays null and Position uses the
        // pelvis.
        if (Character::BodyPart* part = hero.Body.GetBodyPart(settings->attack.targeting.organs.Drop())) {
            target.targetOrgan = part->trans;
        }
    }
    hasTarget = true;
    // Resets the aim's velocity average, otherwise the jump from the old target to the new one
    // would be read as speed.
    Behaviour->aim->OnTargetChanged();
}

bool AI_Paint_AttackTarget::TryFindTarget() {
    // The old target is dropped first, so a failed search cannot leave it in use.
    hasTarget = false;
    target = {};
    AI_Controller* bot = Manager();
    Hero* own = bot->hero.Get();
    const Weapons::AiSettings* settings = Behaviour->WeaponSettings();
    if (own == nullptr || settings == nullptr) {
        return false;
    }
    if (settings->attack.targeting.useAimDriver && own->Targeting.Get() != nullptr) {
        // The hero's own aim target is preferred. It is matched to a hero by transform id, with 0
        // taken as no match.
        if (const auto* aimed = own->Targeting->Target(); aimed != nullptr && aimed->groupId != 0) {
            for (Hero* hero : Hero::Spawned) {
                if (hero != nullptr && hero != own && hero->transform()->GetInstanceID() == aimed->groupId &&
                    InBand(*hero)) {
                    SetTarget(*hero);
                    return true;
                }
            }
        }
    }
    // A copy keeps the count and the indexes valid for the whole loop.
    const std::vector<Hero*> heroes = Hero::Spawned;
    const int count = static_cast<int>(heroes.size());
    if (count == 0) {
        return false;
    }
    const std::uint8_t team = BotStateQueries::TeamOf(*own);
    // Starts at a random hero and wraps round: with four heroes and a start of 3, the order is 3,
    // 0, 1, 2. The loop does not stop at a match, so the last enemy in the band wins. With enemies
    // in range at 0 and 2, hero 2 is taken.
    const int start = Engine::Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        Hero* hero = heroes[static_cast<std::size_t>((start + i) % count)];
        // A knocked-out enemy is no target: it would win over a healthy one and end the attack at once.
        if (hero == nullptr || hero == own || BotStateQueries::TeamOf(*hero) == team ||
            BotHeroes::IsHidden(*hero) ||
            BotStateQueries::HealthStateOf(*hero) != Character::HealthState::Healthy) {
            continue;
        }
        if (InBand(*hero)) {
            SetTarget(*hero);
        }
    }
    return hasTarget;
}

void AI_Paint_AttackTarget::Begin() {
    const Weapons::AiSettings* settings = Behaviour->WeaponSettings();
    // Must be set before the routine starts, since Movement reads it in its first round. Without
    // settings the attack has no length and ends as soon as the clock moves on.
    endTime = Engine::Time::time() + (settings != nullptr ? settings->attack.duration.Random() : 0.0f);
    movement_ = Manager()->StartCoroutine(Movement());
}

bool AI_Paint_AttackTarget::TryStart() {
    // The weapon is checked first, so no target is searched for if it cannot be made active.
    if (!WeaponActive(Behaviour->Weapon()) || !TryFindTarget()) {
        return false;
    }
    Behaviour->SetState(this);
    Begin();
    return true;
}

bool AI_Paint_AttackTarget::TryStart(Hero* victim) {
    const Hero* own = Manager()->hero.Get();
    if (victim == nullptr || own == nullptr || victim == own ||
        BotStateQueries::TeamOf(*victim) == BotStateQueries::TeamOf(*own) || BotHeroes::IsHidden(*victim) ||
        !InBand(*victim)) {
        return false;
    }
    // Left until the victim has passed the other tests, as it may switch the weapon's state.
    if (!WeaponActive(Behaviour->Weapon())) {
        return false;
    }
    Behaviour->SetState(this);
    // The change of state may not have taken effect; without this test the target and routine
    // would be started for a state that is not running.
    if (Behaviour->State() != this) {
        return false;
    }
    SetTarget(*victim);
    Begin();
    return true;
}

void AI_Paint_AttackTarget::OnUpdate() {
    const Hero* hero = Manager()->hero.Get();
    // The attack goes on while the bot is armed and healthy, time remains and the target is still
    // valid; the first of these to fail ends it.
    if (hero != nullptr && Behaviour->Weapon() != nullptr &&
        BotStateQueries::HealthStateOf(*hero) == Character::HealthState::Healthy &&
        Engine::Time::time() <= endTime && hasTarget && target.IsValid()) {
        // Repeated on every update, which also keeps the shooter's aim from timing out to its idle
        // point.
        Behaviour->aim->UpdateTarget(target.Position());
        UpdateHitInput();
        return;
    }
    Behaviour->SetState(nullptr);
}

void AI_Paint_AttackTarget::Finish() {
    // The routine is stopped before the movement is cleared, or it could set a new destination
    // afterwards. Emptying the handle keeps a second Finish from stopping it again.
    if (movement_) {
        Manager()->StopCoroutine(movement_);
        movement_ = {};
    }
    Behaviour->StopMoving();
}

void AI_Paint_AttackTarget::UpdateHitInput() {
    const float now = Engine::Time::time();
    Hero* hero = Manager()->hero.Get();
    const Weapons::AiSettings* settings = Behaviour->WeaponSettings();
    if (now < nextHitTime || hero == nullptr || settings == nullptr) {
        return;
    }
    const Weapons::AiSettings::AttackHit& hit = settings->attack.hit;
    // A lucky roll makes the bot hold its fire for a while, so it does not shoot at a steady beat.
    if (hit.idleChance > 0.0f && PaintBotRules::Chance(hit.idleChance)) {
        nextHitTime = now + hit.idleDuration.Random();
        return;
    }
    // Measured from the breast to the aimed-at point, unlike the pelvis distance used to choose
    // the target.
    const float distanceSqr = (target.Position() - BotStateQueries::BreastOf(*hero)).SqrMagnitude();
    if (!hit.distance.InRangeSqr(distanceSqr)) {
        nextHitTime = now + hit.interval.Random();
        return;
    }
    const float press = hit.duration.Random();
    // The press counts towards the wait: a 0.4 s press and a 0.3 s interval put the next try 0.7 s
    // ahead, so presses do not overlap.
    nextHitTime = now + press + hit.interval.Random();
    const AI_Paint_AimController& aim = *Behaviour->aim;
    const PaintBotRules::AimError error =
        PaintBotRules::ErrorOf(aim.Direction(), aim.Origin(), aim.TargetAimPosition());
    // The next try is already scheduled, so a poor aim costs the bot the whole wait. Either angle
    // alone is enough to hold the shot.
    if (error.horizontal > hit.horizontalFOV || error.vertical > hit.verticalFOV) {
        return;
    }
    hero->Input().Hit.Press(press);
}

// Picks a move, waits until it is over, then picks the next. Returning here ends the moving but
// not the attack, which OnUpdate closes.
Engine::Routine AI_Paint_AttackTarget::Movement() {
    AI_PaintBehaviour* behaviour = Behaviour;
    AI_Controller* bot = Manager();
    behaviour->StopMoving();
    float waitUntil = 0.0f;
    for (;;) {
        // Read again in each round, because the weapon may have changed or gone while the routine
        // was waiting.
        const Weapons::AiSettings* settings = behaviour->WeaponSettings();
        if (settings == nullptr || Engine::Time::time() >= endTime) {
            co_return;
        }
        using Move = Weapons::AiSettings::Attack::Movement;
        const Move kind =
            settings->attack.movement.Count() > 0 ? settings->attack.movement.Drop() : Move::StandIdle;
        // Zero means no minimum time: such a move is over once the hero has no destination.
        waitUntil = 0.0f;
        switch (kind) {
        case Move::StandIdle:
            behaviour->StopMoving();
            // Standing takes a third of a drawn attack length: a draw of 6 s gives 2 s.
            waitUntil = Engine::Time::time() + settings->attack.duration.Random() / 3.0f;
            break;
        case Move::ChaseTarget:
            // If the target has no transform, nothing is set and the next round draws another
            // move.
            if (Engine::Transform* follow = target.Transform()) {
                bot->Movement.SetFollowTarget(follow);
                waitUntil = Engine::Time::time() + settings->attack.duration.Random();
            }
            break;
        case Move::ToRandomPoint:
            behaviour->WalkToRandomPoint();
            break;
        case Move::ToSwimArea:
            co_await behaviour->ToSwimArea(endTime);
            break;
        }
        // Guarantees a pause in each round. A move that set neither a destination nor a wait would
        // otherwise make the outer loop spin within one frame.
        co_await Engine::NextFrame{};
        for (;;) {
            // Both must hold, so a chase without a destination still lasts its drawn time and a
            // walk lasts until its destination is gone.
            if (!bot->Movement.HasDestination && Engine::Time::time() >= waitUntil) {
                break;
            }
            const Weapons::AiSettings* now = behaviour->WeaponSettings();
            bool refilled = false;
            // Ink is checked during the wait too, so a long move can be broken off for a refill.
            // Without settings the limit is 0, which ink at or above zero does not fall below.
            co_await behaviour->RefillWhenLow(now != nullptr ? now->attack.lowInkValue : 0.0f, endTime,
                                              refilled);
            // After a refill the move is judged again at once; otherwise half a second passes
            // between checks.
            if (!refilled) {
                co_await Engine::WaitForSeconds(0.5f);
            }
        }
    }
}

} // namespace Vorn::Gameplay
