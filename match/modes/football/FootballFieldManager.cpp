/*
 * Runs the football field where a server is active and removes itself where none is. OnAwake
 * decides between the two and, before leaving, stores the designer values in a static template
 * from which RestoreForHost can rebuild the field. A field that stays subscribes once in OnEnable;
 * from then on its handlers tune heroes, publish the ball owner and forward ball events, while
 * Update respawns a missing ball and recovers a lost one. PutBallInPlay is the shared path for
 * recovery and kick-off.
 */
#include "match/modes/football/FootballFieldManager.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/gameplay/Gizmos.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "match/PlayerData.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/BallHeroes.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/football/Goalpost.h"
#include "netcode/NetworkServer.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkTransform.h"

#include <vector>

namespace Vorn::Gameplay {
namespace {

using EventHandler = Engine::Action<BallController*, const IFootballEventRecord&>;
using DribblerHandler = Engine::Action<DribblingBall*, Character::Hero*>;
using HeroHandler = Engine::Action<Character::Hero*>;
using GoalkeeperHandler = Engine::Action<int, PlayerData*, PlayerData*>;

// Null when the player has no character or the character's hero is of another type; Tune and
// NearOwnGoal both accept that.
Character::Hero* FieldHero(PlayerData& player) {
    Networking::NetworkCharacter* character = player.Character();
    return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
}

/// Whether the breast of the player's rendered hero is within the announce distance of its own goal.
bool NearOwnGoal(PlayerData& player) {
    Character::Hero* hero = FieldHero(player);
    const Goalpost* goal = Goalpost::Find(player.TeamID());
    if (hero == nullptr || goal == nullptr) {
        return false;
    }
    // The hero's root position stands in when there is no breast position. The comparison below is
    // on squares and inclusive, so exactly 10 m still counts as near.
    const Engine::Vector3 breast = hero->BreastPosition().value_or(hero->transform()->position());
    constexpr float reach = FootballFieldManager::InterceptionAnnounceDistance;
    return (breast - goal->transform()->position()).SqrMagnitude() <= reach * reach;
}

} // namespace

// Copies the designer values and leaves refused_, listening_ and missingBallLogged_ alone.
// KeepForAHost copies from a refused field, so carrying refused_ over would make the rebuilt field
// look as if it were on its way out. A new designer value has to be added both here and in
// DesignerFields.
FootballFieldManager& FootballFieldManager::operator=(const FootballFieldManager& other) {
    Behaviour::operator=(other);
    ballPrefab = other.ballPrefab;
    ballSpawnPoint = other.ballSpawnPoint;
    ballLostDepth = other.ballLostDepth;
    interceptMaxJumpHeight = other.interceptMaxJumpHeight;
    interceptMaxDistance = other.interceptMaxDistance;
    interceptTypes = other.interceptTypes;
    goalkeeperInterceptMaxJumpHeight = other.goalkeeperInterceptMaxJumpHeight;
    goalkeeperInterceptMaxDistance = other.goalkeeperInterceptMaxDistance;
    goalkeeperInterceptTypes = other.goalkeeperInterceptTypes;
    return *this;
}

const Engine::FieldTable& FootballFieldManager::DesignerFields() {
    using F = FootballFieldManager;
    static const auto table =
        Engine::FieldTable()
            .Field("ballPrefab", &F::ballPrefab)
            .Field("ballSpawnPoint", &F::ballSpawnPoint)
            .Field("ballLostDepth", &F::ballLostDepth)
            .Field("interceptMaxJumpHeight", &F::interceptMaxJumpHeight)
            .Field("interceptMaxDistance", &F::interceptMaxDistance)
            .Field("interceptTypes", &F::interceptTypes)
            .Field("goalkeeperInterceptMaxJumpHeight", &F::goalkeeperInterceptMaxJumpHeight)
            .Field("goalkeeperInterceptMaxDistance", &F::goalkeeperInterceptMaxDistance)
            .Field("goalkeeperInterceptTypes", &F::goalkeeperInterceptTypes);
    return table;
}

std::string FootballFieldManager::BallAssetId(const Engine::GameObject& prefab) {
    return "Football/" + prefab.name();
}

void FootballFieldManager::OnAwake() {
    // Registration comes before the server check because both kinds of process need the template.
    if (ballPrefab) {
        Netcode::SpawnRegistry::Register(BallAssetId(*ballPrefab), ballPrefab.Get());
    }
    if (!Netcode::NetworkServer::active()) {
        // The flag is set first so that OnEnable does not subscribe a field that is leaving and
        // RestoreForHost can recognise it. The values must be kept before Destroy, since they are
        // copied from this object.
        refused_ = true;
        KeepForAHost();
        Engine::Object::Destroy(this);
    }
}

void FootballFieldManager::KeepForAHost() {
    // At most one template is kept; a later refused field replaces the earlier one's values.
    if (keptValues) {
        Engine::Object::Destroy(keptValues.Get());
    }
    // A template: outside the scene, never found by the singleton's search, never run.
    Engine::GameObject* keep = Engine::GameObject::CreateTemplate(gameObject()->name());
    *keep->AddComponent<FootballFieldManager>() = *this;
    keptValues = keep;
    keptOn = gameObject();
}

// Does nothing without kept values or an active server. A refused field that still exists
// postpones the work and leaves the kept values for a later call; a live field makes them
// superfluous, so they are dropped. Otherwise the component is added again to its old object and
// filled from the template.
void FootballFieldManager::RestoreForHost() {
    if (!keptValues || !Netcode::NetworkServer::active()) {
        return;
    }
    for (const FootballFieldManager* field : Engine::FindObjectsOfType<FootballFieldManager>()) {
        if (field->refused_) {
            // Still on its way out; a second field beside it would be refused as a duplicate.
            return;
        }
        if (!field->IsBeingDestroyed()) {
            Engine::Object::Destroy(keptValues.Get());
            keptValues.Reset();
            keptOn.Reset();
            return;
        }
    }
    // Both references move to locals and the statics are cleared before the field is added, so one
    // template gives at most one new field. If the old object is gone, the template is simply
    // destroyed.
    Engine::GameObject* values = keptValues.Get();
    Engine::GameObject* on = keptOn.Get();
    keptValues.Reset();
    keptOn.Reset();
    if (on != nullptr) {
        auto* field = on->AddComponent<FootballFieldManager>();
        if (const FootballFieldManager* kept = values->GetComponent<FootballFieldManager>()) {
            *field = *kept;
        }
    }
    Engine::Object::Destroy(values);
}

void FootballFieldManager::OnEnable() {
    // Enabling again must not subscribe twice, or each event would be handled twice. The
    // subscriptions last until OnDestroy.
    if (refused_ || listening_) {
        return;
    }
    listening_ = true;
    FootballModeEvents::OnGoalkeeperChanged.Add(
        GoalkeeperHandler::Bind<&FootballFieldManager::OnGoalkeeperChanged>(this));
    Character::Hero::OnSpawned.Add(HeroHandler::Bind<&FootballFieldManager::OnHeroSpawned>(this));
    BallControllerEvents::OnEvent.Add(EventHandler::Bind<&FootballFieldManager::OnBallEvent>(this));
    DribblingBall::OnDribblerChanged.Add(
        DribblerHandler::Bind<&FootballFieldManager::OnDribblerChanged>(this));
    // Heroes that spawned before the subscription are tuned here. The loop runs over a copy, so it
    // stays valid if the spawned list changes meanwhile.
    for (Character::Hero* hero : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        OnHeroSpawned(hero);
    }
}

void FootballFieldManager::OnDestroy() {
    // Mirrors OnEnable: a handler added there must be removed here, or the static events would
    // keep calling a destroyed field. A field that never subscribed goes straight to the base
    // cleanup.
    if (listening_) {
        listening_ = false;
        FootballModeEvents::OnGoalkeeperChanged.Remove(
            GoalkeeperHandler::Bind<&FootballFieldManager::OnGoalkeeperChanged>(this));
        Character::Hero::OnSpawned.Remove(HeroHandler::Bind<&FootballFieldManager::OnHeroSpawned>(this));
        BallControllerEvents::OnEvent.Remove(EventHandler::Bind<&FootballFieldManager::OnBallEvent>(this));
        DribblingBall::OnDribblerChanged.Remove(
            DribblerHandler::Bind<&FootballFieldManager::OnDribblerChanged>(this));
    }
    MonoSingleton::OnDestroy();
}

void FootballFieldManager::Update() {
    BallController* ball = BallController::Inst();
    if (ball == nullptr) {
        TrySpawnBallController();
        return;
    }
    // A ball that left the field (a flight goes through walls) falls for good: it is put back in play.
    if (ball->rigid != nullptr && ball->rigid->position().y < ballSpawnPoint.y - ballLostDepth) {
        // With a spawn height of 1 and the default depth of 10, this happens once the ball is
        // below -9.
        PutBallInPlay(*ball);
    }
}

// The state is cleared first so that a dribble or flight no longer drives the ball while it is
// moved. Both velocities are zeroed, or the ball would carry its old motion away from the spot.
// The pose is sent last, when it is already the new one.
void FootballFieldManager::PutBallInPlay(BallController& ball) {
    ball.SetState(nullptr);
    if (ball.rigid != nullptr) {
        ball.rigid->transform()->SetPosition(ballSpawnPoint);
        ball.rigid->SetVelocity(Engine::Vector3::zero);
        ball.rigid->SetAngularVelocity(Engine::Vector3::zero);
    }
    if (ball.netTrans) {
        ball.netTrans->SendInitial();
    }
}

void FootballFieldManager::TrySpawnBallController() {
    // Update has checked this already, but ResetPositions calls without checking.
    if (BallController::Inst() != nullptr) {
        return;
    }
    if (!ballPrefab) {
        // Update retries every frame while the ball is missing, so the error is logged only once.
        if (!missingBallLogged_) {
            missingBallLogged_ = true;
            Engine::Debug::LogError("FootballFieldManager: no ball template to spawn");
        }
        return;
    }
    Engine::GameObject* copy =
        Engine::Instantiate(ballPrefab.Get(), ballSpawnPoint, Engine::Quaternion::identity);
    // The copy takes the template's name, the same name BallAssetId builds the id from, before it
    // is spawned on the network.
    copy->SetName(ballPrefab->name());
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Spawn(copy);
    }
}

// Heroes are not moved here, only their current poses are resent, so the caller has to place them
// beforehand. The ball is reset even if it was just spawned.
void FootballFieldManager::ResetPositions() {
    TrySpawnBallController();
    if (BallController* ball = BallController::Inst()) {
        PutBallInPlay(*ball);
    }
    for (Character::Hero* hero : Character::Hero::Spawned) {
        ResendHeroPose(*hero);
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

// Writes the limits straight into the hero's module, so they hold until the next call. A null hero
// or one without the module is skipped, which lets callers pass FieldHero's result unchecked.
void FootballFieldManager::Tune(Character::Hero* hero, bool goalkeeper) const {
    InterceptBallAction* action = hero != nullptr ? hero->Movement.GetAction<InterceptBallAction>() : nullptr;
    if (action == nullptr) {
        return;
    }
    action->maxJumpHeight = goalkeeper ? goalkeeperInterceptMaxJumpHeight : interceptMaxJumpHeight;
    action->maxDistance = goalkeeper ? goalkeeperInterceptMaxDistance : interceptMaxDistance;
    action->types = goalkeeper ? goalkeeperInterceptTypes : interceptTypes;
}

void FootballFieldManager::OnHeroSpawned(Character::Hero* hero) {
    if (hero == nullptr) {
        return;
    }
    const PlayerData* player = BallHeroes::PlayerOf(*hero);
    if (player != nullptr && player->IsIgnored()) {
        return;
    }
    // Id 0 means no player. Without the test for it, a hero without a controller would match a
    // goalkeeper slot that is still 0 and get the goalkeeper's reach.
    const std::uint8_t id = BallHeroes::ControllerIdOf(*hero);
    const FootballModeManager* manager = FootballModeManager::Instance();
    const bool goalkeeper =
        id != 0 && manager != nullptr &&
        (id == manager->BlueGoalkeeperControllerId() || id == manager->RedGoalkeeperControllerId());
    Tune(hero, goalkeeper);
}

void FootballFieldManager::OnGoalkeeperChanged(int teamId, PlayerData* old, PlayerData* goalkeeper) {
    (void)teamId;
    // The old goalkeeper is handled first, so a player passed as both ends up with goalkeeper
    // tuning. One whose hero does not exist yet is tuned by OnHeroSpawned later.
    if (old != nullptr) {
        Tune(FieldHero(*old), false);
    }
    if (goalkeeper != nullptr) {
        Tune(FieldHero(*goalkeeper), true);
    }
}

void FootballFieldManager::OnDribblerChanged(DribblingBall* state, Character::Hero* hero) {
    (void)state;
    FootballModeManager* manager = FootballModeManager::Instance();
    if (manager == nullptr) {
        return;
    }
    // DribblingBall sends a hero from Begin and null from Finish; null, or a hero without a
    // player, is published as owner 0.
    const PlayerData* player = hero != nullptr ? BallHeroes::PlayerOf(*hero) : nullptr;
    manager->SetBallOwnerControllerId(player != nullptr ? player->ControllerID() : std::uint8_t{0});
}

void FootballFieldManager::OnBallEvent(BallController* ball, const IFootballEventRecord& record) {
    (void)ball;
    // For a pass this is the passer. The player may be null, and apart from goal interceptions the
    // event is still raised with that null.
    PlayerData* player = PlayerData::FindByController(record.ActorControllerId());
    switch (record.Type()) {
    case FootballEventType::Pass:
    case FootballEventType::Shoot:
    case FootballEventType::Strike:
    case FootballEventType::Goal:
        break;
    case FootballEventType::GoalInterception:
        // Recorded wherever it happens, but only a save near the own goal is news.
        if (player == nullptr || !NearOwnGoal(*player)) {
            return;
        }
        break;
    default:
        return;
    }
    // Without a hub the event is dropped, not queued.
    if (FootballModeEvents* hub = FootballModeEvents::Instance()) {
        hub->RaiseOnFootballEvent(record.Type(), player);
    }
}

void FootballFieldManager::DrawGizmos() const {
    if (IGizmoDrawer* drawer = Gizmos::Drawer()) {
        // The spawn point is already in world space, so no object transform may be applied to it.
        drawer->SetMatrix(Engine::Matrix4x4::identity);
        drawer->DrawSphere(ballSpawnPoint, 0.3f, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

} // namespace Vorn::Gameplay
