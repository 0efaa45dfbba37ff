/*
 * Events and polling share the work. Health changes, spawns and destructions rebuild the two hero
 * lists, and the rebuild starts or stops the timer; FixedUpdate tests distances only when that
 * timer is due. A successful check acts on the teammate solely by extending a deadline in its
 * StatusHandler, so the effect runs out by itself once checks stop succeeding. Destroy has to run
 * before the object goes away, since the subscriptions are bound to its address.
 */
#include "hero/ReviveTeammatesAction.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/BodyPart.h"
#include "hero/Hero.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <limits>

namespace Vorn::Character {

namespace {

// Doubles as the "off" value of nextCheckTime: game time stays below it, so FixedUpdate returns at
// once.
constexpr float NoCheck = std::numeric_limits<float>::max();
// Squared to compare distances without a square root: 2.25 here, and breasts exactly 1.5 apart are
// out of reach.
constexpr float ReachSquared = 1.5f * 1.5f;
constexpr float CheckInterval = 0.1f;
constexpr float RecentKnockOut = 1.0f;
// Longer than CheckInterval, so successive checks overlap: one at 12.0 extends the revive to 12.5,
// the next at about 12.1 to 12.6.
constexpr float KeepReviving = 0.5f;

using HeroEvent = Engine::Action<Hero*>;

Networking::IPlayerData* RecordOf(const Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr ? character->Data() : nullptr;
}

HealthState StateOf(const Hero& hero) {
    StatusHandler* status = hero.Status();
    // A hero without a status handler counts as healthy, so such an enemy still guards.
    return status != nullptr ? status->GetHealthState() : HealthState::Healthy;
}

// The body's breast stands in for the replicated pose until clients see poses.
bool BreastsWithinReach(Hero& a, Hero& b) {
    if (a.Body.Breast.trans == nullptr || b.Body.Breast.trans == nullptr) {
        return false;
    }
    return (a.Body.Breast.trans->position() - b.Body.Breast.trans->position()).SqrMagnitude() < ReachSquared;
}

} // namespace

ReviveTeammatesAction::ReviveTeammatesAction(Hero& owner) : RagdollAction(owner), nextCheckTime(NoCheck) {
    if (!owner.IsActive()) {
        // With an inactive owner nothing is subscribed, and Destroy then has nothing to undo.
        return;
    }
    IMatchForHero::Get().Subscribe(*this, MatchEvents::HealthStateChange);
    Hero::OnSpawned.Add(HeroEvent::Bind<&ReviveTeammatesAction::OnHeroListChanged>(this));
    Hero::OnDestroyed.Add(HeroEvent::Bind<&ReviveTeammatesAction::OnHeroListChanged>(this));
    subscribed_ = true;
    // Heroes that spawned earlier raise no event for this new object, so the lists are filled once
    // directly.
    UpdateHeroReferences();
}

void ReviveTeammatesAction::Destroy() {
    if (!subscribed_) {
        return;
    }
    IMatchForHero::Get().Unsubscribe(*this);
    Hero::OnSpawned.Remove(HeroEvent::Bind<&ReviveTeammatesAction::OnHeroListChanged>(this));
    Hero::OnDestroyed.Remove(HeroEvent::Bind<&ReviveTeammatesAction::OnHeroListChanged>(this));
    subscribed_ = false;
}

void ReviveTeammatesAction::OnHealthStateChange(Networking::NetworkCharacter*, HealthState) {
    UpdateHeroReferences();
}

void ReviveTeammatesAction::OnHeroListChanged(Hero*) {
    UpdateHeroReferences();
}

void ReviveTeammatesAction::UpdateHeroReferences() {
    KOTeammates.clear();
    HealthyEnemies.clear();
    Networking::IPlayerData* own = RecordOf(*hero);
    if (own != nullptr) {
        for (Hero* other : Hero::Spawned) {
            Networking::IPlayerData* record = other != nullptr && other != hero ? RecordOf(*other) : nullptr;
            if (record == nullptr) {
                continue;
            }
            const HealthState state = StateOf(*other);
            if (record->TeamID() != own->TeamID() && state == HealthState::Healthy) {
                HealthyEnemies.push_back(other);
            } else if (record->TeamID() == own->TeamID() && state == HealthState::Unconscious) {
                KOTeammates.push_back(other);
            }
        }
    }
    if (KOTeammates.empty()) {
        // Only a stopped timer is started below; a running one keeps its time, so frequent
        // rebuilds cannot bring the next check forward.
        nextCheckTime = NoCheck;
    } else if (nextCheckTime == NoCheck) {
        nextCheckTime = Engine::Time::time();
    }
}

void ReviveTeammatesAction::FixedUpdate() {
    const float now = Engine::Time::time();
    if (now < nextCheckTime) {
        return;
    }
    nextCheckTime = now + CheckInterval;
    auto inReach = std::find_if(KOTeammates.begin(), KOTeammates.end(),
                                [this](Hero* teammate) { return BreastsWithinReach(*hero, *teammate); });
    if (inReach == KOTeammates.end()) {
        return;
    }
    Hero& teammate = **inReach;
    const RagdollState* state = teammate.Movement.ragdoll;
    // A teammate whose state changed at 20.0 is left alone until 21.0.
    if (state == nullptr || now - state->stateChangeTimestamp < RecentKnockOut) {
        return;
    }
    const bool guarded = std::any_of(HealthyEnemies.begin(), HealthyEnemies.end(), [&teammate](Hero* enemy) {
        // The list was filtered at its last rebuild; the state is read again so that an enemy no
        // longer healthy does not guard.
        return StateOf(*enemy) == HealthState::Healthy && BreastsWithinReach(*enemy, teammate);
    });
    StatusHandler* status = teammate.Status();
    if (guarded || status == nullptr) {
        return;
    }
    // Taking the maximum keeps a later deadline that is already set, so this never shortens a
    // running revive.
    status->beingRevivedByTeammateUntil = std::max(status->beingRevivedByTeammateUntil, now + KeepReviving);
}

} // namespace Vorn::Character
