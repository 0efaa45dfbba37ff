/*
 * Builds the paint bot's states and helper modules and keeps its aim controller matched to the
 * weapon the hero carries. Each update first looks up that weapon and then runs the base update,
 * so the current state already works with the right weapon and aim. A weapon change replaces the
 * aim controller and puts the bot back to idle. The moves at the end are shared by the routines of
 * the states, which pass an absolute end time that is turned into the time left at each wait.
 */
#include "bots/modes/AI_PaintBehaviour.h"

#include "bots/WalkPoint.h"
#include "bots/modes/BotStateQueries.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"

#include <utility>
#include <vector>

namespace Vorn::Gameplay {

void AI_PaintBehaviour::OnInitialize() {
    AI_Behaviour::OnInitialize();
    Manager()->Attack.AggressiveMode = true;
    idle = std::make_unique<AI_Paint_Idle>(this);
    randomAction = std::make_unique<AI_RandomAction<AI_PaintBehaviour>>(this);
    revive = std::make_unique<AI_Revive<AI_PaintBehaviour>>(this);
    // Made just when absent, so an aim controller that is already installed survives. One must
    // exist before a state runs, since the attack state uses `aim` without a null test.
    if (!aim) {
        ReplaceAim(std::make_unique<AI_Paint_EmptyAimController>());
    }
    if (!swim) {
        swim = std::make_unique<AI_Paint_SwimController>();
        swim->SetUp(this);
    }
    if (!grid) {
        grid = std::make_unique<AI_Paint_GridController>();
        grid->SetUp(this);
    }
    attackTarget = std::make_unique<AI_Paint_AttackTarget>(this);
    paintTarget = std::make_unique<AI_Paint_PaintTarget>(this);
    // Comes last, once the states and modules that idling may lead to exist.
    SetState(idle.get());
}

void AI_PaintBehaviour::OnUpdate() {
    Character::Hero* hero = Manager()->hero.Get();
    Engine::Component* held = nullptr;
    // The lookup is a replaceable hook; while it is unset the bot counts as unarmed.
    if (hero != nullptr && PaintBotViews::FindWeapon) {
        held = PaintBotViews::FindWeapon(*hero);
    }
    UpdateWeapon(held);
    AI_Behaviour::OnUpdate();
}

void AI_PaintBehaviour::UpdateWeapon(Engine::Component* weaponComponent) {
    // The second comparison catches a component reference that now reads null while its view is
    // still held: both components are null, yet the old view must be dropped.
    if (weaponComponent == weaponComponent_.Get() && (weaponComponent == nullptr) == (weapon_ == nullptr)) {
        return;
    }
    weaponComponent_ = weaponComponent;
    weapon_ = weaponComponent != nullptr && PaintBotViews::ViewOf ? PaintBotViews::ViewOf(*weaponComponent)
                                                                  : nullptr;
    if (weapon_ != nullptr) {
        std::unique_ptr<AI_Paint_AimController> made;
        // The shooter is tried first and the roller follows if the weapon takes no shooter aim.
        // Either call empties `made` before it tries.
        if (AI_Paint_AssaultAimController::TryCreate(*weapon_, *this, made) ||
            AI_Paint_MeleeAimController::TryCreate(*weapon_, *this, made)) {
            ReplaceAim(std::move(made));
            SetState(idle.get());
            return;
        }
        Engine::Debug::LogError("Unable to create AIM Controller");
    }
    ReplaceAim(std::make_unique<AI_Paint_EmptyAimController>());
    SetState(idle.get());
}

// The old controller is destroyed before it is released, which lets it cut its ties to the weapon.
// Controllers from TryCreate are already set up, so the check keeps them from being set up twice.
void AI_PaintBehaviour::ReplaceAim(std::unique_ptr<AI_Paint_AimController> next) {
    if (aim) {
        aim->Destroy();
    }
    aim = std::move(next);
    if (aim && !aim->IsInitialized()) {
        aim->SetUp(this);
    }
}

void AI_PaintBehaviour::Destroy() {
    AI_Behaviour::Destroy();
    // The casts give the three different module types one common type for the list.
    for (AI_Module<AI_PaintBehaviour>* module : {static_cast<AI_Module<AI_PaintBehaviour>*>(aim.get()),
                                                 static_cast<AI_Module<AI_PaintBehaviour>*>(swim.get()),
                                                 static_cast<AI_Module<AI_PaintBehaviour>*>(grid.get())}) {
        if (module != nullptr) {
            module->Destroy();
        }
    }
}

bool AI_PaintBehaviour::WalkToRandomPoint() {
    const WalkPoint::List& all = WalkPoint::All;
    if (all.empty()) {
        return false;
    }
    // The upper bound is exclusive: five points give an index from 0 to 4. An empty list must be
    // ruled out first.
    const auto& point = all[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(all.size())))];
    Manager()->Movement.SetDestination(point->position);
    return true;
}

void AI_PaintBehaviour::StopMoving() {
    AI_Movement& movement = Manager()->Movement;
    // Both are cleared, because either one alone could keep the hero moving.
    movement.SetFollowTarget(nullptr);
    movement.UnsetDestination();
}

Engine::Routine AI_PaintBehaviour::ToSwimArea(float endTime) {
    const Character::Hero* hero = Manager()->hero.Get();
    if (hero == nullptr) {
        co_return;
    }
    const Engine::Vector3 pelvis = BotStateQueries::PelvisOf(*hero);
    std::vector<std::shared_ptr<WalkPoint>> near;
    for (const auto& spot : WalkPoint::OfType(WalkTargetType::SafeSpot)) {
        // Squares are compared: a spot 9 m away gives 81 and counts, one 11 m away gives 121 and
        // does not.
        if ((spot->position - pelvis).SqrMagnitude() < SwimSpotReachSqr) {
            near.push_back(spot);
        }
    }
    // Without a spot that near, the nearest one still leads to paint of the bot's own.
    std::shared_ptr<WalkPoint> spot =
        near.empty()
            ? WalkPoint::FindNearest(WalkPoint::OfType(WalkTargetType::SafeSpot), pelvis)
            : near[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(near.size())))];
    if (!spot) {
        co_return;
    }
    co_await swim->TryWalkTowardsFriendlySwimArea(spot->position, endTime - Engine::Time::time());
}

// `refilled` is written through a reference, so the caller's variable must live until the routine
// ends. Ink equal to `lowInk` does not count as low.
Engine::Routine AI_PaintBehaviour::RefillWhenLow(float lowInk, float endTime, bool& refilled) {
    refilled = false;
    const IBotPaintWeapon* held = Weapon();
    const Character::Hero* hero = Manager()->hero.Get();
    if (held == nullptr || hero == nullptr || held->Ink() >= lowInk) {
        co_return;
    }
    // Set before the trip, so true means that a refill was begun, not that the tank got full.
    refilled = true;
    std::shared_ptr<WalkPoint> spot =
        WalkPoint::FindNearest(WalkPoint::OfType(WalkTargetType::SafeSpot), BotStateQueries::PelvisOf(*hero));
    if (spot) {
        co_await swim->TryWalkTowardsFriendlySwimArea(spot->position, endTime - Engine::Time::time());
    }
    // The time left is worked out again because the walk used some of it: with 6 s at the start
    // and a 2 s walk, 4 s remain for swimming. Without a safe spot the bot swims from where it is.
    co_await swim->SwimAroundUntilTankIsFull(endTime - Engine::Time::time());
}

} // namespace Vorn::Gameplay
