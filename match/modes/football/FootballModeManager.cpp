/*
 * Runs a football round on the server, from goal to restart. A goalpost's change event leads to
 * picking a scorer from the ball's recent kicks, adding a point and setting nextRoundStart;
 * OnActive watches that time and calls ResetRound, which puts heroes and ball back and announces
 * the reset. While nextRoundStart differs from NoRoundReset further goals are ignored, so that one
 * field is both timer and lock. Separately, three controller ids are synchronised, and their
 * setters raise the matching hub events.
 */
#include "match/modes/football/FootballModeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "hero/RigPreset.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "match/Prefabs.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/FootballActions.h"
#include "match/modes/football/FootballFieldManager.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/Goalpost.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Vorn::Gameplay {
namespace {

// Both holds are seconds counted from the reset: one at time 100 holds movement until 100.1 and
// control until 100.8.
constexpr float MovementHold = 0.1f;
constexpr float ControlHold = 0.8f;

using GoalHandler = Engine::Action<Goalpost*>;

Character::Hero* HeroOf(PlayerData& player) {
    Networking::NetworkCharacter* character = player.Character();
    return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
}

Engine::Vector3 BreastOf(Character::Hero& hero) {
    return hero.BreastPosition().value_or(hero.transform()->position());
}

/// The template's render pelvis, which the physics pelvis is built on.
constexpr const char* TemplatePelvisBone = "pelvis_bone";

/// How far the hero's pelvis sits from its character's origin in the hero's template: the spawn point is
/// where the origin goes, on the ground.
Engine::Vector3 PelvisLift(const std::string& heroId) {
    // Measured in the character's own space, so the template's placement doesn't matter. Without a
    // template or pelvis bone the lift is zero and the pelvis lands on the spawn point itself.
    Networking::NetworkCharacter* characterTemplate = Prefabs::GetCharacter<Networking::NetworkCharacter>(heroId);
    if (characterTemplate == nullptr) {
        return Engine::Vector3::zero;
    }
    Engine::Transform* root = characterTemplate->transform();
    const Engine::Transform* pelvis = SharedUtility::Tools::FindTransformViaName(root, TemplatePelvisBone);
    return pelvis != nullptr ? root->InverseTransformPoint(pelvis->position()) : Engine::Vector3::zero;
}

/// The usual relative float comparison against the largest float.
bool ApproximatelyMax(float value) {
    constexpr float max = std::numeric_limits<float>::max();
    // The tolerance works out at about 3.4e32, so a game time such as 120 is nowhere near the
    // maximum, while the sentinel itself differs by 0 and matches.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(value), max),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(max - value) < tolerance;
}

// Squared distances order the players as real ones would and save the root. On a tie the earlier
// player in Created stays; null means no player of another side has a hero.
PlayerData* NearestOffSide(const Goalpost& goal) {
    const Engine::Vector3 target = goal.transform()->position();
    PlayerData* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (PlayerData* player : PlayerData::Created) {
        if (player->TeamID() == goal.teamId) {
            continue;
        }
        Character::Hero* hero = HeroOf(*player);
        if (hero == nullptr) {
            continue;
        }
        const float distance = (BreastOf(*hero) - target).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = player;
        }
    }
    return best;
}

} // namespace

// The synchronised ids, the round timer and listening_ keep this object's own values, so a copy
// doesn't claim a subscription it hasn't made.
FootballModeManager& FootballModeManager::operator=(const FootballModeManager& other) {
    ModeManagerBase::operator=(other);
    return *this;
}

const Netcode::SyncClass& FootballModeManager::Fields() {
    static const auto table =
        Netcode::SyncClass(&ModeManagerBase::Fields())
            .Field(&FootballModeManager::m_blueGoalkeeperControllerId, BlueGoalkeeperBit,
                   &FootballModeManager::OnBlueGoalkeeperControllerIdChange)
            .Field(&FootballModeManager::m_redGoalkeeperControllerId, RedGoalkeeperBit,
                   &FootballModeManager::OnRedGoalkeeperControllerIdChange)
            .Field(&FootballModeManager::m_ballOwnerControllerId, BallOwnerBit,
                   &FootballModeManager::OnBallOwnerControllerIdChange);
    return table;
}

FootballModeManager* FootballModeManager::Instance() {
    if (!instance) {
        instance = dynamic_cast<FootballModeManager*>(ModeManagerBase::Inst());
    }
    return instance.Get();
}

bool FootballModeManager::StoreControllerId(std::uint8_t& field, std::uint8_t value, std::uint64_t bit) {
    if (value == field) {
        return false;
    }
    SetSyncVar<FootballModeManager>(field, value, bit);
    return true;
}

void FootballModeManager::SetBlueGoalkeeperControllerId(std::uint8_t value) {
    // The old id is read first because storing overwrites it, and the event needs both. The 1
    // raised below is the blue side's team id; red uses 2.
    const std::uint8_t old = m_blueGoalkeeperControllerId;
    if (StoreControllerId(m_blueGoalkeeperControllerId, value, BlueGoalkeeperBit)) {
        FootballModeEvents::RaiseOnGoalkeeperChanged(1, old, value);
    }
}

void FootballModeManager::SetRedGoalkeeperControllerId(std::uint8_t value) {
    const std::uint8_t old = m_redGoalkeeperControllerId;
    if (StoreControllerId(m_redGoalkeeperControllerId, value, RedGoalkeeperBit)) {
        FootballModeEvents::RaiseOnGoalkeeperChanged(2, old, value);
    }
}

void FootballModeManager::SetBallOwnerControllerId(std::uint8_t value) {
    const std::uint8_t old = m_ballOwnerControllerId;
    if (StoreControllerId(m_ballOwnerControllerId, value, BallOwnerBit)) {
        FootballModeEvents::RaiseOnBallOwnerChanged(old, value);
    }
}

void FootballModeManager::OnBlueGoalkeeperControllerIdChange(std::uint8_t value) {
    // The server has already raised the event through its own setter call. On a client the setter
    // raises it here, which needs the field to hold the old id still, because equal values are
    // dropped.
    if (!isServer()) {
        SetBlueGoalkeeperControllerId(value);
    }
}

void FootballModeManager::OnRedGoalkeeperControllerIdChange(std::uint8_t value) {
    if (!isServer()) {
        SetRedGoalkeeperControllerId(value);
    }
}

void FootballModeManager::OnBallOwnerControllerIdChange(std::uint8_t value) {
    if (!isServer()) {
        SetBallOwnerControllerId(value);
    }
}

bool FootballModeManager::IsRoundResetPending() const {
    return !ApproximatelyMax(nextRoundStart);
}

void FootballModeManager::OnStartServer() {
    ModeManagerBase::OnStartServer();
    FootballFieldManager::RestoreForHost();
    // The flag keeps a second server start from adding the handler twice.
    if (!listening_) {
        listening_ = true;
        Goalpost::OnIsInsideChanged.Add(GoalHandler::Bind<&FootballModeManager::OnGoalpostIsInsideValueChanged>(this));
    }
}

void FootballModeManager::OnDestroy() {
    ModeManagerBase::OnDestroy();
    if (listening_) {
        listening_ = false;
        // OnIsInsideChanged is static and outlives this manager, so a handler left behind would
        // call into a destroyed object.
        Goalpost::OnIsInsideChanged.Remove(
            GoalHandler::Bind<&FootballModeManager::OnGoalpostIsInsideValueChanged>(this));
    }
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void FootballModeManager::OnGoalpostIsInsideValueChanged(Goalpost* goal) {
    // The event also fires when the ball leaves, and the ball may roll out and in again during the
    // wait; both are turned away, so a goal counts once.
    if (goal == nullptr || !goal->IsInside() || IsRoundResetPending()) {
        return;
    }
    BallController* ball = BallController::Inst();
    BallControllerEvents* history = ball != nullptr ? ball->events.get() : nullptr;

    PlayerData* scorer = nullptr;
    PlayerData* assistant = nullptr;
    if (history != nullptr) {
        // The last shot or strike is the one asked for. If the goal's own side made it, the kicker
        // is refused and the nearest opponent is taken below, not an earlier kicker.
        if (auto kick = history->GetLastEvent(FootballEventType::Shoot | FootballEventType::Strike, ScorerWindow)) {
            PlayerData* kicker = PlayerData::FindByController(kick->ActorControllerId());
            if (kicker != nullptr && kicker->TeamID() != goal->teamId && !kicker->IsIgnored()) {
                scorer = kicker;
            }
        }
        // An assist needs a scorer known from a kick. Say 3 passes to 5 and 5 shoots: the pass
        // ends at the scorer, so 3 gets the assist; had the last pass gone to 7, nobody would.
        if (scorer != nullptr) {
            if (auto pass = history->GetLastEvent(FootballEventType::Pass, AssistWindow)) {
                const auto& record = std::get<FootballPassEvent>(pass->payload);
                if (record.toControllerId == scorer->ControllerID()) {
                    assistant = PlayerData::FindByController(record.fromControllerId);
                }
            }
        }
    }
    if (scorer == nullptr) {
        scorer = NearestOffSide(*goal);
    }
    if (scorer == nullptr) {
        Engine::Debug::LogError("Unable to find the scorer");
        return;
    }
    if (history != nullptr) {
        history->Add({FootballGoalEvent{scorer->ControllerID(),
                                        assistant != nullptr ? assistant->ControllerID() : std::uint8_t{0}}});
    }
    scorer->SetScore(scorer->Score() + 1.0f);
    // A goal at time 100 sets 104, and from here until the reset IsRoundResetPending answers true.
    nextRoundStart = Engine::Time::time() + ROUND_RESET_DELAY;
}

void FootballModeManager::OnActive() {
    ModeManagerBase::OnActive();
    FootballFieldManager::RestoreForHost();
    // No separate test for a pending reset is needed, as game time doesn't exceed NoRoundReset. A
    // due reset is held back unless the match is active at that moment.
    if (GetMatchStatus() == MatchStatus::Active && Engine::Time::time() > nextRoundStart) {
        ResetRound();
    }
}

void FootballModeManager::ResetRound() {
    const float now = Engine::Time::time();
    // The loop walks a copy, so a change to Created caused by the calls inside can't invalidate
    // it.
    for (PlayerData* player : std::vector<PlayerData*>(PlayerData::Created)) {
        Character::Hero* hero = HeroOf(*player);
        if (hero == nullptr) {
            continue;
        }
        if (Character::StatusHandler* status = hero->Status();
            status != nullptr && status->GetHealthState() != Character::HealthState::Dead) {
            status->SetHealth(static_cast<float>(status->maxHealth));
            status->SetHealthState(Character::HealthState::Healthy);
        }
        const auto [position, rotation] = GetSpawnPoint(*player);
        Engine::Transform* physicsRoot = SharedUtility::Tools::FindTransformViaName(hero->transform(), "physics");
        // The physics subtree is off while the body is placed and goes back on after pose and
        // velocities are set.
        if (physicsRoot != nullptr) {
            physicsRoot->gameObject()->SetActive(false);
        }
        // Taking the maximum keeps a longer hold that is already running from being cut short.
        hero->Movement.disableUntil = std::max(hero->Movement.disableUntil, now + MovementHold);
        if (Character::ControlState* control = hero->Movement.control) {
            control->disableUntil = std::max(control->disableUntil, now + ControlHold);
        }
        // The lift is in character axes, so the spawn rotation turns it before it is added: with
        // an upright spawn at (2, 0, 5) and a lift of (0, 1, 0) the pelvis goes to (2, 1, 5).
        if (Engine::Transform* pelvis = hero->Body.Pelvis.trans.Get()) {
            // The pelvis on the spawn point itself would put the legs under the floor.
            pelvis->SetPositionAndRotation(position + rotation * PelvisLift(player->HeroId()), rotation);
        }
        Character::RigPreset::Get(player->HeroId()).Apply(hero->Body);
        for (Character::BodyPart* part : hero->Body.All) {
            if (part != nullptr && part->rigid != nullptr) {
                part->rigid->SetVelocity(Engine::Vector3::zero);
                part->rigid->SetAngularVelocity(Engine::Vector3::zero);
            }
        }
        if (physicsRoot != nullptr) {
            physicsRoot->gameObject()->SetActive(true);
        }
        FootballFieldManager::ResendHeroPose(*hero);
    }
    if (FootballFieldManager* field = FootballFieldManager::Inst()) {
        field->ResetPositions();
    }
    if (FootballModeEvents* hub = FootballModeEvents::Instance()) {
        hub->RaiseOnRoundReset();
    }
    // Without this the due time would stay in the past and the next active step would reset the
    // round again.
    nextRoundStart = NoRoundReset;
}

std::shared_ptr<AI_BehaviourBase> FootballModeManager::CreateAIBehaviour() {
    // Calling an empty std::function throws, so null is returned until a factory has been set.
    return BotBehaviourFactory ? BotBehaviourFactory() : nullptr;
}

Networking::NetworkCharacter* FootballModeManager::SpawnCharacter(PlayerData& player) {
    if (!isServer()) {
        Engine::Debug::LogWarning(
            "[Server] function 'Vorn.Networking.NetworkCharacter Vorn.Gameplay.FootballModeManager::"
            "SpawnCharacter(Vorn.Gameplay.PlayerData)' called on client");
        return nullptr;
    }
    Networking::NetworkCharacter* character = ModeManagerBase::SpawnCharacter(player);
    auto* hero = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    // The hero's movement takes ownership of the two ball actions; a character without a
    // Character::Hero is returned without them.
    if (hero != nullptr) {
        hero->Movement.AddAction(std::make_unique<InterceptBallAction>(*hero));
        hero->Movement.AddAction(std::make_unique<DartBallAction>(*hero));
    }
    return character;
}

} // namespace Vorn::Gameplay
