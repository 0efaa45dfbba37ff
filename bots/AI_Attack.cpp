/*
 * Chooses the fight phase from the target's health and runs at most one routine for it. An update
 * maps the target to Attack, Kill or None; SetState then stops the old routine, releases the lift
 * button and starts the next. The attack routine and the aggressive sweep both strike through
 * TryAttackTarget and share nextHitTime, so together they keep one rhythm. The kill routine hands
 * the body to the Relocate module and waits for the carrying to end. Both routines leave through
 * SetState(None) once the target or something they need is gone.
 */
#include "bots/AI_Attack.h"

#include "bots/AI_Controller.h"
#include "bots/BotHeroes.h"
#include "bots/WalkPoint.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "foundation/core/TaskMaster.h"
#include "hero/AimDriver.h"
#include "hero/BodyPartController.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "models/GD.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::Hero;
using Engine::Vector3;

constexpr float ShortPress = 0.05f;
constexpr float JumpKickJump = 0.25f;
// Counted from the start of the jump press, which lasts 0.25 s: the hit goes down at 0.2 s,
// overlaps the jump by 0.05 s and is released at about 0.3 s.
constexpr float JumpKickHitDelay = 0.2f;
constexpr float JumpKickHit = 0.1f;
constexpr float PowerPunchPress = 0.5f;
constexpr float AttackStep = 0.1f;
constexpr float KillCarryCheck = 0.1f;
constexpr float KillCarryRetry = 0.5f;
constexpr float ForgetHiddenMin = 0.2f;
constexpr float ForgetHiddenMax = 1.3f;

/// Picks uniformly; null for an empty list.
Hero* AnyOf(const std::vector<Hero*>& heroes) {
    if (heroes.empty()) {
        return nullptr;
    }
    // The upper bound is exclusive, so three heroes give an index from 0 to 2.
    return heroes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(heroes.size())))];
}

bool Contains(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

// The weights add up to 1.4, so they are relative to each other and not probabilities.
// UpdateAttackTypes may later zero the last two.
AI_Attack::AI_Attack()
    : AttackTypes({AttackType::Punch, AttackType::Headbutt, AttackType::JumpKick, AttackType::PowerPunch},
                  {1.0f, 0.15f, 0.1f, 0.15f}) {}

Hero* AI_Attack::Target() const {
    return m_Target.Get();
}

float AI_Attack::TimeSinceStateChanged() const {
    return Engine::Time::time() - stateChangeTimestamp;
}

void AI_Attack::OnInitialize() {
    AI_Module::OnInitialize();
    // The event is static and outlives this module. The flag keeps a second initialisation from
    // adding the handler twice, and Destroy has to remove it before the bound `this` goes away.
    if (!subscribed_) {
        Character::AimDriver::OnIgnoreChanged.Add(
            Engine::Action<Hero*, bool>::Bind<&AI_Attack::OnIgnoreChanged>(this));
        subscribed_ = true;
    }
}

void AI_Attack::Destroy() {
    AI_Module::Destroy();
    if (subscribed_) {
        Character::AimDriver::OnIgnoreChanged.Remove(
            Engine::Action<Hero*, bool>::Bind<&AI_Attack::OnIgnoreChanged>(this));
        subscribed_ = false;
    }
    StopRoutine();
}

// Only the change from a target to none releases the walk and the carrying here; swapping one
// target for another leaves both to the running routine. The phase isn't touched: OnUpdate or the
// routine's next check adapts it.
void AI_Attack::SetTarget(Hero* target, bool tryToKill) {
    if (m_Target && target == nullptr && Manager() != nullptr) {
        Manager()->Movement.SetFollowTarget(nullptr);
        Manager()->Relocate.Relocate(nullptr, Vector3{});
    }
    m_Target = target;
    m_TryToKill = tryToKill;
}

void AI_Attack::OnUpdate() {
    if (AggressiveMode) {
        TryAttackAnyEnemy();
    }
    // Without a target the phase is left alone, and the running routine ends itself when it finds
    // the reference empty.
    if (Hero* target = m_Target.Get()) {
        const Character::HealthState health = BotHeroes::HealthOf(*target);
        if (health == Character::HealthState::Healthy) {
            // Repeating the phase on every run is cheap, because SetState ignores an unchanged one
            // and the routine keeps going.
            SetState(AttackState::Attack);
        } else if (health == Character::HealthState::Unconscious && m_TryToKill) {
            SetState(AttackState::Kill);
        } else {
            // Covers a knocked-out target without the kill flag as well as any other health state;
            // leaving a fight this way also drops the target.
            SetState(AttackState::None);
        }
    }
}

bool AI_Attack::TryAttackAnyEnemy() {
    const AI_Controller* bot = Manager();
    const Hero* own = bot != nullptr ? bot->hero.Get() : nullptr;
    if (own == nullptr) {
        return false;
    }
    const bool byTeam = Teams::List().size() > 1;
    const std::uint8_t team = BotHeroes::TeamOf(*bot);
    // One occupied hand is enough to rule out punches, so a bot that holds something still
    // strikes, but with the dive press.
    const bool punchAllowed = !own->Body.hasLeftGrabJoint && !own->Body.hasRightGrabJoint;
    // A blow may end a hero and shrink the registry: walk a copy.
    const std::vector<Hero*> heroes = Hero::Spawned;
    for (Hero* hero : heroes) {
        if (BotHeroes::HealthOf(*hero) != Character::HealthState::Healthy || BotHeroes::IsHidden(*hero)) {
            continue;
        }
        if (byTeam && BotHeroes::TeamOf(*hero) == team) {
            continue;
        }
        if (hero->Body.Breast.trans == nullptr) {
            continue;
        }
        // A refused blow moves on to the next hero, and the first one accepted ends the sweep, so
        // at most one blow falls per call.
        if (TryAttackTarget(hero->Body.Breast.trans->position(), punchAllowed)) {
            return true;
        }
    }
    return false;
}

// Returns true only when a button was pressed. Any refusal comes before the blow is drawn and
// before nextHitTime moves, so a failed try costs nothing and can be repeated on the next step.
bool AI_Attack::TryAttackTarget(const Vector3& targetPosition, bool punchAllowed) {
    AI_Controller* bot = Manager();
    Hero* hero = bot != nullptr ? bot->hero.Get() : nullptr;
    const float now = Engine::Time::time();
    if (hero == nullptr || nextHitTime > now || hero->Body.Breast.trans == nullptr) {
        return false;
    }
    // Compares squared lengths to avoid a root; a target at exactly 1.9 m (3.61) is already out of
    // reach.
    if ((hero->Body.Breast.trans->position() - targetPosition).SqrMagnitude() >= ReachSqr) {
        return false;
    }
    if (BotHeroes::HealthOf(*hero) != Character::HealthState::Healthy) {
        return false;
    }
    auto& input = hero->Input();
    if (!punchAllowed) {
        input.Dive.Press(ShortPress);
    } else {
        switch (AttackTypes.Drop()) {
        case AttackType::Punch:
            input.Hit.Press(ShortPress);
            break;
        case AttackType::Headbutt:
            input.Dive.Press(ShortPress);
            break;
        case AttackType::JumpKick: {
            input.Jump.Press(JumpKickJump);
            // The hit comes 0.2 s later, when the hero may be gone, so the delayed call holds a
            // Ref and checks it instead of keeping a raw pointer.
            const Engine::Ref<Hero> kicker(hero);
            SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([kicker] {
                                                      if (Hero* alive = kicker.Get()) {
                                                          alive->Input().Hit.Press(JumpKickHit);
                                                      }
                                                  }),
                                                  JumpKickHitDelay);
            break;
        }
        case AttackType::PowerPunch:
            input.Hit.Press(PowerPunchPress);
            break;
        }
    }
    SharedUtility::RandomValue& frequency = bot->settings->attackFrequency;
    // With now at 10.0 and an interval of 0.8, blows are refused until 10.8. The interval is read
    // before Refresh, so the refreshed one applies to the following blow.
    nextHitTime = now + frequency.Value();
    frequency.Refresh();
    return true;
}

// The phase and its timestamp are stored first, then the old routine is stopped, so two phase
// routines never drive the bot together.
void AI_Attack::SetState(AttackState state) {
    if (state == m_State) {
        return;
    }
    m_State = state;
    stateChangeTimestamp = Engine::Time::time();
    StopRoutine();
    AI_Controller* bot = Manager();
    Engine::Routine routine;
    if (state == AttackState::Kill) {
        routine = KillRoutine();
    } else if (state == AttackState::Attack) {
        routine = AttackRoutine();
    } else if (Hero* target = m_Target.Get(); target != nullptr && bot != nullptr) {
        // Undo only what this fight set up: carrying ends if the carried object is the target's
        // breast, and following ends if it follows that same breast. Another module's cargo or
        // follow target survives.
        Engine::Transform* breast = target->Body.Breast.trans.Get();
        const Engine::Component* carried = bot->Relocate.Target.Get();
        if (carried != nullptr && breast != nullptr && carried->transform() == breast) {
            bot->Relocate.Relocate(nullptr, Vector3{});
        }
        if (breast != nullptr && bot->Movement.FollowTarget() == breast) {
            bot->Movement.SetFollowTarget(nullptr);
        }
        bot->Movement.UnsetDestination();
        m_Target = nullptr;
    }
    if (bot == nullptr) {
        return;
    }
    if (Hero* hero = bot->hero.Get()) {
        // Lift may still be held from carrying, so each phase change lets go of it.
        hero->Input().Lift.Set(false);
    }
    if (routine) {
        current = bot->StartCoroutine(std::move(routine));
    }
}

void AI_Attack::StopRoutine() {
    if (Manager() != nullptr && current.IsRunning()) {
        Manager()->StopCoroutine(current);
    }
    current = Engine::Coroutine{};
}

// Refreshes the follow target and tries a blow every 0.1 s; the real pace comes from nextHitTime,
// so most tries may be refused. It needs a manager, which SetState checks before starting it.
Engine::Routine AI_Attack::AttackRoutine() {
    AI_Controller& bot = *Manager();
    while (true) {
        Hero* target = m_Target.Get();
        if (target == nullptr || target->Body.Breast.trans == nullptr) {
            SetState(AttackState::None);
            co_return;
        }
        bot.Movement.SetFollowTarget(target->Body.Breast.trans.Get());
        TryAttackTarget(target->Body.Breast.trans->position(), true);
        co_await Engine::WaitForSeconds(AttackStep);
    }
}

// Each round picks the kill spot afresh, starts the carrying and waits for it to end. A missing
// spot or body part gives up the kill, since there is nothing to carry or nowhere to take it.
Engine::Routine AI_Attack::KillRoutine() {
    AI_Controller& bot = *Manager();
    while (true) {
        Hero* target = m_Target.Get();
        if (target == nullptr) {
            SetState(AttackState::None);
            co_return;
        }
        const Hero* hero = bot.hero.Get();
        std::shared_ptr<WalkPoint> spot;
        if (hero != nullptr && hero->Body.Middle.trans != nullptr) {
            // Nearest to the bot, not to the victim, so a later round may choose a different spot.
            spot = WalkPoint::FindNearest(WalkPoint::OfType(WalkTargetType::KillSpot),
                                          hero->Body.Middle.trans->position());
        }
        Character::BodyPartController* body = target->Body.Breast.controller.Get();
        if (spot == nullptr || body == nullptr) {
            SetState(AttackState::None);
            co_return;
        }
        bot.Relocate.Relocate(body, spot->position);
        // Ends when the target is dropped or Relocate no longer holds this body, whether it was
        // delivered, lost or replaced. The pause below then precedes a new attempt.
        while (m_Target && bot.Relocate.Target.Get() == body) {
            co_await Engine::WaitForSeconds(KillCarryCheck);
        }
        co_await Engine::WaitForSeconds(KillCarryRetry);
    }
}

// The current target is left out, so a result is always a different hero, and null can mean that
// the current one is the only enemy left. Nothing is struck here, so the registry is walked
// without a copy.
Hero* AI_Attack::FindEnemyToAttack() {
    const AI_Controller* bot = Manager();
    if (bot == nullptr) {
        return nullptr;
    }
    const std::uint8_t team = BotHeroes::TeamOf(*bot);
    const Hero* own = bot->hero.Get();
    std::vector<Hero*> candidates;
    for (Hero* hero : Hero::Spawned) {
        if (hero != m_Target.Get() && BotHeroes::TeamOf(*hero) != team &&
            BotHeroes::HealthOf(*hero) == Character::HealthState::Healthy && !BotHeroes::IsHidden(*hero)) {
            candidates.push_back(hero);
        }
    }
    const AI_Settings& settings = *bot->settings;
    // The roll is 0 to 99, so a chance of 30 succeeds on 0 to 29, 0 never does and 100 always
    // does. An empty group falls through to the next choice.
    if (Engine::Random::Range(0, 100) < settings.pickAgressorAsAttackTargetChance) {
        std::vector<Hero*> aggressors;
        for (Hero* hero : candidates) {
            const AI_Controller* other = BotHeroes::BotOf(*hero);
            if (BotHeroes::IsBot(*hero) && other != nullptr && own != nullptr && other->Attack.Target() == own) {
                aggressors.push_back(hero);
            }
        }
        if (Hero* chosen = AnyOf(aggressors)) {
            return chosen;
        }
    }
    if (Engine::Random::Range(0, 100) < settings.pickPlayerAsAttackTargetChance) {
        std::vector<Hero*> humans;
        for (Hero* hero : candidates) {
            if (!BotHeroes::IsBot(*hero)) {
                humans.push_back(hero);
            }
        }
        if (Hero* chosen = AnyOf(humans)) {
            return chosen;
        }
    }
    return AnyOf(candidates);
}

// Weights are only lowered, never restored. Punch and headbutt are not checked, so a blow always
// remains to draw; when the record can't be read, all weights stay as they were.
void AI_Attack::UpdateAttackTypes() {
    const AI_Controller* bot = Manager();
    const PlayerData* player = bot != nullptr ? bot->player.Get() : nullptr;
    std::vector<std::string> actions;
    if (player == nullptr ||
        !player->TryGetData<std::vector<std::string>>(std::string(Lumio::Shared::Models::GD::RagdollActions::KEY),
                                                      actions, {})) {
        Engine::Debug::LogError("No ragdoll actions were defined in AP Player Data");
        return;
    }
    if (!Contains(actions, Lumio::Shared::Models::GD::RagdollActions::ACTION_JUMP_KICK)) {
        AttackTypes.SetWeight(AttackType::JumpKick, 0.0f);
    }
    if (!Contains(actions, Lumio::Shared::Models::GD::RagdollActions::ACTION_POWER_PUNCH)) {
        AttackTypes.SetWeight(AttackType::PowerPunch, 0.0f);
    }
}

// Reacts only when the current target becomes ignored, and forgets it after a random 0.2 to 1.3 s
// rather than at once.
void AI_Attack::OnIgnoreChanged(Hero* hero, bool isIgnored) {
    AI_Controller* bot = Manager();
    if (bot == nullptr || !isIgnored || hero == nullptr || !m_Target || m_Target.Get() != hero) {
        return;
    }
    const Engine::Ref<AI_Controller> owner(bot);
    const Engine::Ref<Hero> hidden(hero);
    SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([owner, hidden] {
                                              AI_Controller* alive = owner.Get();
                                              Hero* target = hidden.Get();
                                              if (alive == nullptr || !alive->hero || target == nullptr) {
                                                  return;
                                              }
                                              // Checked again after the delay: by then the bot may
                                              // have another target, or the hero may be visible
                                              // again, and in both cases the target must stay.
                                              if (alive->Attack.Target() == target && BotHeroes::IsHidden(*target)) {
                                                  alive->Attack.m_Target = nullptr;
                                              }
                                          }),
                                          Engine::Random::Range(ForgetHiddenMin, ForgetHiddenMax));
}

} // namespace Vorn::Gameplay
