/*
 * Runs painting as two parallel strands that share the end time and team fixed at the start. The
 * per-frame update moves the aim from one unpainted point to the next and presses fire once the
 * aim has caught up. A coroutine meanwhile picks places to go, waits for arrival and refills ink
 * on the way. Finish stops the coroutine, which would otherwise go on steering the bot in its next
 * state.
 */
#include "bots/modes/AI_Paint_PaintTarget.h"

#include "bots/WalkPoint.h"
#include "bots/modes/AI_PaintBehaviour.h"
#include "bots/modes/BotStateQueries.h"
#include "bots/modes/PaintBotRules.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"

#include <iterator>

namespace Vorn::Gameplay {

using Character::Hero;

AI_Paint_PaintTarget::AI_Paint_PaintTarget(AI_PaintBehaviour* behaviour) : AI_State(behaviour) {
    kdFilter.team = BotPointFilter::TeamTest::NotEqual;
    kdFilter.limitNormal = true;
    kdFilter.maxAngle = MaxNormalAngle;
}

// Scales the walk direction by a drawn distance: direction (0, 0, 1) and distance 4 give a point 4
// units further along z. Without a hero, settings, control state or distances the result is `from`
// itself.
Engine::Vector3 AI_Paint_PaintTarget::PointAhead(const Engine::Vector3& from) const {
    const Hero* hero = Manager()->hero.Get();
    const Weapons::AiSettings* settings = Behaviour->WeaponSettings();
    if (hero == nullptr || settings == nullptr || hero->Movement.control == nullptr) {
        return from;
    }
    const float distance = settings->paint.targeting.distance.Count() > 0
                               ? settings->paint.targeting.distance.Drop().Random()
                               : 0.0f;
    return from + hero->Movement.control->direction * distance;
}

bool AI_Paint_PaintTarget::TryStart() {
    Behaviour->SetState(this);
    IBotPaintWeapon* weapon = Behaviour->Weapon();
    if (weapon == nullptr ||
        (weapon->State() != IBotPaintWeapon::Active && !weapon->TrySetState(IBotPaintWeapon::Active))) {
        return false;
    }
    const Hero* hero = Manager()->hero.Get();
    const Weapons::AiSettings* settings = Behaviour->WeaponSettings();
    teamId = BotStateQueries::TeamOf(*Manager());
    // Without settings the duration is 0, so the run ends as soon as the clock passes the present
    // moment.
    endTime = Engine::Time::time() + (settings != nullptr ? settings->paint.duration.Random() : 0.0f);
    // Movement returns once endTime has passed, so the new end time must be set before it starts;
    // a stale one would end it at once.
    movement_ = Manager()->StartCoroutine(Movement());
    if (hero != nullptr) {
        // Gives UpdateTargeting a first position to search from, since it normally continues from
        // the current aim target.
        Behaviour->aim->UpdateTarget(PointAhead(BotStateQueries::PelvisOf(*hero)));
        Behaviour->aim->OnTargetChanged();
    }
    return true;
}

void AI_Paint_PaintTarget::OnUpdate() {
    const Hero* hero = Manager()->hero.Get();
    if (hero != nullptr && Behaviour->Weapon() != nullptr &&
        BotStateQueries::HealthStateOf(*hero) == Character::HealthState::Healthy &&
        Engine::Time::time() <= endTime) {
        UpdateTargeting();
        UpdateHitInput();
        return;
    }
    Behaviour->SetState(nullptr);
}

void AI_Paint_PaintTarget::Finish() {
    // The coroutine goes first: if it were still running after StopMoving, it could set a new
    // destination. Clearing the handle keeps a second Finish from stopping it again.
    if (movement_) {
        Manager()->StopCoroutine(movement_);
        movement_ = {};
    }
    Behaviour->StopMoving();
}

void AI_Paint_PaintTarget::UpdateTargeting() {
    const Weapons::AiSettings* settings = Behaviour->WeaponSettings();
    const Hero* hero = Manager()->hero.Get();
    const float now = Engine::Time::time();
    if (settings == nullptr || hero == nullptr || settings->paint.targeting.disabled || now < nextAimTime) {
        return;
    }
    const Weapons::AiSettings::PaintTargeting& targeting = settings->paint.targeting;
    // Set before the search, so a search that finds nothing also waits a full refresh interval
    // instead of repeating each frame.
    nextAimTime = now + targeting.refresh.Random();
    AI_Paint_AimController& aim = *Behaviour->aim;
    kdFilter.teamId = teamId;
    // The filter works with squared distances: a spacing of 2 becomes 4. The spacing keeps the
    // search from returning the spot already aimed at, so the aim moves on.
    kdFilter.minDistanceSqr = targeting.spacing * targeting.spacing;
    // A surface facing the bot has a normal opposite to the aim. With the limit of 130 degrees,
    // surfaces turned up to 40 degrees past side-on are still admitted.
    kdFilter.worldNormal = aim.Direction() * -1.0f;
    Engine::Vector3 query = aim.TargetAimPosition();
    if (PaintBotRules::Chance(targeting.retargetChance)) {
        const Engine::Vector3 head = hero->Body.Head.trans != nullptr ? hero->Body.Head.trans->position()
                                                                      : BotStateQueries::BreastOf(*hero);
        // Now and then the search restarts ahead of the walk, so the aim does not stay with a
        // patch the bot is leaving.
        query = PointAhead(head);
    }
    Engine::Vector3 found;
    // When nothing is found the previous target stays, and firing continues to be judged against
    // it.
    if (Behaviour->grid->TryFindNearest(query, kdFilter, found)) {
        aim.UpdateTarget(found);
        aim.OnTargetChanged();
    }
}

void AI_Paint_PaintTarget::UpdateHitInput() {
    const Weapons::AiSettings* settings = Behaviour->WeaponSettings();
    Hero* hero = Manager()->hero.Get();
    const float now = Engine::Time::time();
    if (settings == nullptr || hero == nullptr || settings->paint.hit.disabled || now < nextHitTime) {
        return;
    }
    const AI_Paint_AimController& aim = *Behaviour->aim;
    const PaintBotRules::AimError error =
        PaintBotRules::ErrorOf(aim.Direction(), aim.Origin(), aim.TargetAimPosition());
    if (error.horizontal <= settings->paint.hit.horizontalFOV &&
        error.vertical <= settings->paint.hit.verticalFOV) {
        // The gap equals the press length: a press at 10.0 allows the next at 10.5, so a steady
        // aim gives back-to-back presses.
        nextHitTime = now + PressTime;
        hero->Input().Hit.Press(PressTime);
    }
}

namespace {

struct UnpaintedReach {
    float maxDistance;
    int count;
};

// Maps the sorted-search kinds to a distance limit and a number of candidates; 99999 is in
// practice no limit. False leaves `reach` untouched and tells the caller that the kind is not one
// of these.
bool ReachOf(Weapons::AiSettings::Paint::Movement kind, UnpaintedReach& reach) {
    using Move = Weapons::AiSettings::Paint::Movement;
    switch (kind) {
    case Move::ToUnpaintedAreaRandom3:
        reach = {99999.0f, 3};
        return true;
    case Move::ToNearbyUnpaintedArea:
        reach = {20.0f, 1};
        return true;
    case Move::ToNearbyUnpaintedAreaRandom3:
        reach = {20.0f, 3};
        return true;
    case Move::ToUnpaintedAreaRandom5:
        reach = {99999.0f, 5};
        return true;
    default:
        return false;
    }
}

} // namespace

// Each round draws one kind of move, starts it, then waits until the bot has no destination and
// any standing time is over. Settings are read again after each wait because they may have changed
// meanwhile.
Engine::Routine AI_Paint_PaintTarget::Movement() {
    AI_PaintBehaviour* behaviour = Behaviour;
    AI_Controller* bot = Manager();
    behaviour->StopMoving();
    float waitUntil = 0.0f;
    for (;;) {
        const Weapons::AiSettings* settings = behaviour->WeaponSettings();
        if (settings == nullptr || Engine::Time::time() >= endTime) {
            co_return;
        }
        using Move = Weapons::AiSettings::Paint::Movement;
        const Move kind =
            settings->paint.movement.Count() > 0 ? settings->paint.movement.Drop() : Move::StandIdle;
        waitUntil = 0.0f;
        UnpaintedReach reach{};
        if (kind == Move::StandIdle) {
            behaviour->StopMoving();
            // Standing takes a third of a drawn paint duration, so a draw of 9 seconds gives 3 and
            // leaves time for other moves. The walking kinds keep waitUntil at 0 and are held by
            // HasDestination alone.
            waitUntil = Engine::Time::time() + settings->paint.duration.Random() / 3.0f;
        } else if (kind == Move::ToRandomPoint) {
            behaviour->WalkToRandomPoint();
        } else if (kind == Move::ToSwimArea) {
            co_await behaviour->ToSwimArea(endTime);
        } else if (kind == Move::ToUnpaintedArea) {
            AI_WalkPointsPaintedInfo::Result best;
            if (AI_WalkPointsPaintedInfo::TryFindMaxUnpainted(teamId, best)) {
                bot->Movement.SetDestination(best.first->position);
            } else {
                behaviour->WalkToRandomPoint();
            }
        } else if (ReachOf(kind, reach)) {
            SortedWalkPoints.clear();
            const Hero* hero = bot->hero.Get();
            const int found = hero == nullptr ? 0
                                              : AI_WalkPointsPaintedInfo::FindUnpaintedSorted(
                                                    teamId, BotStateQueries::PelvisOf(*hero),
                                                    reach.maxDistance, reach.count, SortedWalkPoints);
            if (found > 0) {
                auto pick = SortedWalkPoints.begin();
                // A random choice among the candidates keeps bots from all heading for the same
                // spot. The list is stepped through with an iterator, so it must not be empty
                // here.
                std::advance(pick, Engine::Random::Range(0, static_cast<int>(SortedWalkPoints.size())));
                bot->Movement.SetDestination(pick->second.first->position);
            } else {
                // With no unpainted point in reach, any safe spot will do; with none of those
                // either, no destination is set and the next round draws again.
                const WalkPoint::List& spots = WalkPoint::OfType(WalkTargetType::SafeSpot);
                if (!spots.empty()) {
                    bot->Movement.SetDestination(spots[static_cast<std::size_t>(Engine::Random::Range(
                                                           0, static_cast<int>(spots.size())))]
                                                     ->position);
                }
            }
        }
        // Yields at least once per round. If no destination was set, the inner loop breaks at
        // once, and without this the outer loop could spin within a single frame.
        co_await Engine::NextFrame{};
        for (;;) {
            if (!bot->Movement.HasDestination && Engine::Time::time() >= waitUntil) {
                break;
            }
            const Weapons::AiSettings* now = behaviour->WeaponSettings();
            bool refilled = false;
            co_await behaviour->RefillWhenLow(now != nullptr ? now->paint.lowInkValue : 0.0f, endTime,
                                              refilled);
            if (!refilled) {
                // Polls twice a second, so a new move may begin up to half a second after arrival.
                // After a refill the wait is skipped and the conditions are checked at once, as
                // swimming has already used up time.
                co_await Engine::WaitForSeconds(0.5f);
            }
        }
    }
}

} // namespace Vorn::Gameplay
