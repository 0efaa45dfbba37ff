#include "match/modes/football/FootballFieldManager.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "match/PlayerData.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/football/Goalpost.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkTransform.h"

namespace Vorn::Gameplay {
namespace {

using EventHandler = Engine::Action<BallController*, const IFootballEventRecord&>;
using DribblerHandler = Engine::Action<DribblingBall*, Character::Hero*>;

bool NearOwnGoal(PlayerData& player) {
    Networking::NetworkCharacter* character = player.Character();
    auto* hero = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    if (hero == nullptr) {
        return false;
    }
    const Engine::Vector3 at = hero->PelvisPosition().value_or(hero->transform()->position());
    for (Goalpost* goal : Engine::FindObjectsOfType<Goalpost>()) {
        if (goal->teamId == player.TeamID() &&
            Engine::Vector3::Distance(goal->transform()->position(), at) <=
                FootballFieldManager::InterceptionAnnounceDistance) {
            return true;
        }
    }
    return false;
}

} // namespace

FootballFieldManager& FootballFieldManager::operator=(const FootballFieldManager& other) {
    Behaviour::operator=(other);
    ballSpawnPoint = other.ballSpawnPoint;
    return *this;
}

const Engine::FieldTable& FootballFieldManager::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("ballSpawnPoint", &FootballFieldManager::ballSpawnPoint);
    return table;
}

void FootballFieldManager::OnAwake() {
    if (!listening_) {
        listening_ = true;
        BallControllerEvents::OnEvent.Add(EventHandler::Bind<&FootballFieldManager::HandleBallEvent>(this));
        DribblingBall::OnDribblerChanged.Add(DribblerHandler::Bind<&FootballFieldManager::HandleDribblerChanged>(this));
    }
}

void FootballFieldManager::OnDestroy() {
    if (listening_) {
        listening_ = false;
        BallControllerEvents::OnEvent.Remove(EventHandler::Bind<&FootballFieldManager::HandleBallEvent>(this));
        DribblingBall::OnDribblerChanged.Remove(
            DribblerHandler::Bind<&FootballFieldManager::HandleDribblerChanged>(this));
    }
    MonoSingleton::OnDestroy();
}

void FootballFieldManager::ResetPositions() {
    BallController* ball = BallController::Inst();
    if (ball != nullptr) {
        ball->SetState(ball->idle.get());
        if (ball->rigid != nullptr) {
            if (ballSpawnPoint) {
                ball->rigid->transform()->SetPositionAndRotation(ballSpawnPoint->position(), ballSpawnPoint->rotation());
            }
            ball->rigid->SetVelocity(Engine::Vector3::zero);
            ball->rigid->SetAngularVelocity(Engine::Vector3::zero);
        }
        if (ball->netTrans) {
            ball->netTrans->SendInitial();
        }
    }
    for (PlayerData* player : PlayerData::Created) {
        Networking::NetworkCharacter* character = player->Character();
        if (auto* hero = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr) {
            ResendHeroPose(*hero);
        }
    }
}

void FootballFieldManager::ResendHeroPose(Character::Hero& hero) {
    // The syncher's replicator, not the first one below the character: a carried object may have its own.
    // It sends the render bones, which follow the body only at the syncher's next update: copy the
    // moved body first, or clients snap to the old pose and glide to the new one.
    Character::HeroTransformSyncher* syncher = hero.Syncher();
    if (syncher != nullptr && syncher->netTrans) {
        syncher->SyncBones();
        syncher->netTrans->SendInitial();
    }
}

void FootballFieldManager::HandleBallEvent(BallController* ball, const IFootballEventRecord& record) {
    (void)ball;
    if (!Netcode::NetworkServer::active()) {
        return;
    }
    PlayerData* player = PlayerData::FindByController(record.ActorControllerId());
    if (record.Type() == FootballEventType::GoalInterception && (player == nullptr || !NearOwnGoal(*player))) {
        return;
    }
    if (FootballModeEvents* hub = FootballModeEvents::Instance()) {
        hub->RaiseOnFootballEvent(record.Type(), player);
    }
}

void FootballFieldManager::HandleDribblerChanged(DribblingBall* state, Character::Hero* hero) {
    (void)state;
    FootballModeManager* manager = FootballModeManager::Instance();
    if (manager == nullptr || !manager->isServer()) {
        return;
    }
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    manager->SetBallOwnerControllerId(character != nullptr ? character->ControllerID() : std::uint8_t{0});
}

} // namespace Vorn::Gameplay
