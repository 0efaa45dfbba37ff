/*
 * Refilling has two stages, each a routine with its own time limit: walk to own paint by
 * pathfinding, then swim by direct move input. Both look up points through the behaviour's grid
 * module, with the hero's current team written into the filter before each lookup. The swim stage
 * clears the walking destination first, because direct steering gives way to one. Hero and weapon
 * are fetched again after each wait, since either may be gone by then.
 */
#include "bots/modes/AI_Paint_SwimController.h"

#include "bots/modes/AI_PaintBehaviour.h"
#include "bots/modes/BotStateQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"

#include <algorithm>

namespace Vorn::Gameplay {

namespace {

// How near a new own-paint point must lie to the last goal to count as the same (squared).
constexpr float SameGoalSqr = 0.5f;
// A swimmer has reached its goal within this (squared).
constexpr float SwimGoalReachedSqr = 0.2f;
// Swim goals lie farther than this from the head.
constexpr float SwimGoalMinDistance = 0.5f;
constexpr float SwimWander = 2.5f;
constexpr float StateRetry = 0.25f;

Engine::Vector3 HeadOf(const Character::Hero& hero) {
    return hero.Body.Head.trans != nullptr ? hero.Body.Head.trans->position()
                                           : BotStateQueries::BreastOf(hero);
}

} // namespace

std::uint8_t AI_Paint_SwimController::Team() const {
    const Character::Hero* hero = Manager() != nullptr ? Manager()->Manager()->hero.Get() : nullptr;
    return hero != nullptr ? BotStateQueries::TeamOf(*hero) : 0;
}

bool AI_Paint_SwimController::TryFindNearestFriendlySwimSpot(const Engine::Vector3& worldPos,
                                                             Engine::Vector3& result) {
    kdFilterTeam.team = BotPointFilter::TeamTest::Equal;
    kdFilterTeam.teamId = Team();
    return Manager()->grid->TryFindNearest(worldPos, kdFilterTeam, result);
}

// Uses a filter of its own, so the minimum distance never carries over into the plain lookup.
bool AI_Paint_SwimController::TryFindNearestFriendlySwimSpot(const Engine::Vector3& worldPos,
                                                             float minDistance, Engine::Vector3& result) {
    kfFilterTeamWithDistance.team = BotPointFilter::TeamTest::Equal;
    kfFilterTeamWithDistance.teamId = Team();
    kfFilterTeamWithDistance.minDistanceSqr = minDistance * minDistance;
    return Manager()->grid->TryFindNearest(worldPos, kfFilterTeamWithDistance, result);
}

void AI_Paint_SwimController::SwimTowardsPosition(const Engine::Vector3& worldPos) {
    AI_Controller* bot = Manager()->Manager();
    Character::Hero* hero = bot->hero.Get();
    // A set destination means pathfinding is moving the bot, so direct input stays out of its way.
    if (hero == nullptr || bot->Movement.HasDestination) {
        return;
    }
    const Engine::Vector3 pelvis = BotStateQueries::PelvisOf(*hero);
    // World x and z become the two input axes. A goal 3 units off in x and 0.4 in z gives (1,
    // 0.4): full input when far, easing off within one unit.
    hero->Input().move = Engine::Vector2(std::clamp(worldPos.x - pelvis.x, -1.0f, 1.0f),
                                         std::clamp(worldPos.z - pelvis.z, -1.0f, 1.0f));
}

// The origin is taken by value because the routine outlives the call expression; a reference to a
// temporary would dangle after the first wait.
Engine::Routine AI_Paint_SwimController::TryWalkTowardsFriendlySwimArea(Engine::Vector3 originPos,
                                                                        float maxDuration) {
    AI_Movement& movement = Manager()->Manager()->Movement;
    movement.UnsetDestination();
    const float deadline = Engine::Time::time() + maxDuration;
    Engine::Vector3 goal;
    if (!TryFindNearestFriendlySwimSpot(originPos, goal)) {
        co_return;
    }
    for (;;) {
        if (Engine::Time::time() > deadline) {
            movement.UnsetDestination();
            co_return;
        }
        movement.SetDestination(goal);
        while (movement.HasDestination && Engine::Time::time() <= deadline) {
            co_await Engine::NextFrame{};
        }
        Engine::Vector3 next;
        // Paint can change during the walk, so the search is repeated from the same origin. A new
        // point 0.5 units from the goal (0.25 squared) ends the walk; one 1 unit away becomes the
        // next goal.
        if (!TryFindNearestFriendlySwimSpot(originPos, next) || (next - goal).SqrMagnitude() < SameGoalSqr) {
            co_return;
        }
        goal = next;
    }
}

Engine::Routine AI_Paint_SwimController::SwimAroundUntilTankIsFull(float maxDuration) {
    AI_PaintBehaviour* behaviour = Manager();
    AI_Controller* bot = behaviour->Manager();
    bot->Movement.UnsetDestination();
    const Engine::Ref<Character::Hero> hero = bot->hero;
    const float deadline = Engine::Time::time() + maxDuration;
    IBotPaintWeapon* weapon = behaviour->Weapon();
    if (weapon == nullptr || hero.Get() == nullptr) {
        co_return;
    }
    // Remembered so that the last loop can put the weapon back; if it was already swimming,
    // nothing needs restoring.
    const std::uint16_t before = weapon->State();
    // The change can be refused, so it is retried every quarter second until it succeeds, the
    // weapon goes or time runs out.
    while ((weapon = behaviour->Weapon()) != nullptr && weapon->State() != IBotPaintWeapon::Swim &&
           !weapon->TrySetState(IBotPaintWeapon::Swim) && Engine::Time::time() <= deadline) {
        co_await Engine::WaitForSeconds(StateRetry);
    }
    if (hero.Get() == nullptr) {
        co_return;
    }
    Engine::Vector3 goal = BotStateQueries::PelvisOf(*hero.Get());
    float nextGoalTime = 0.0f;
    for (;;) {
        weapon = behaviour->Weapon();
        const Character::Hero* swimmer = hero.Get();
        const float now = Engine::Time::time();
        if (weapon == nullptr || swimmer == nullptr || now > deadline || weapon->Ink() >= FullInk) {
            break;
        }
        // A new goal is chosen on arrival or after 0.25 to 0.75 seconds, so a swimmer blocked on
        // its way does not push at one point for long.
        if (now > nextGoalTime ||
            (BotStateQueries::PelvisOf(*swimmer) - goal).SqrMagnitude() < SwimGoalReachedSqr) {
            const Engine::Vector3 head = HeadOf(*swimmer);
            // The minimum distance rules out paint right at the swimmer, which would count as
            // reached and leave it in place.
            if (!TryFindNearestFriendlySwimSpot(head, SwimGoalMinDistance, goal)) {
                // A failed lookup has set the goal to zero, so it must be replaced: here by a
                // point up to 2.5 units away on each horizontal axis.
                goal = head + Engine::Vector3(Engine::Random::Range(-SwimWander, SwimWander), 0.0f,
                                              Engine::Random::Range(-SwimWander, SwimWander));
            }
            nextGoalTime = now + Engine::Random::Range(0.25f, 0.75f);
        }
        SwimTowardsPosition(goal);
        co_await Engine::NextFrame{};
    }
    while ((weapon = behaviour->Weapon()) != nullptr && weapon->State() != before &&
           !weapon->TrySetState(before)) {
        co_await Engine::WaitForSeconds(StateRetry);
    }
}

} // namespace Vorn::Gameplay
