/*
 * Turns the ball's motion, its contacts and the football events into sounds, a trail and crossbar
 * shakes. OnCreated subscribes to the events and sets up the colliders, Update measures how far
 * the ball moved in the frame, and OnTriggerEnter uses that distance to decide whether a contact
 * counts. The practice variant answers the virtual questions differently and raises ball owner
 * changes itself from the dribbler event. Each subscription has its own flag, so it is added once
 * and removed once.
 */
#include "presentation/effects/BallFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/football/LocalTeamGoalpost.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkTransform.h"

namespace Vorn::Gameplay {
namespace {

using FootballHandler = Engine::Action<FootballEventType, PlayerData*>;
using DribblerHandler = Engine::Action<DribblingBall*, Character::Hero*>;

/// A ground hit farther than this below the ball counts as the ball in the air.
constexpr float GroundContactDistance = 1.0f;

} // namespace

// Copies the designer fields and leaves the runtime state alone. Copying listening_ would make the
// target skip its own subscription in OnCreated.
BallFX& BallFX::operator=(const BallFX& other) {
    Behaviour::operator=(other);
    projector = other.projector;
    collisionSFXMask = other.collisionSFXMask;
    dynamicCollisionSFX = other.dynamicCollisionSFX;
    envirCollisionSFX = other.envirCollisionSFX;
    crossbarCollisionSFX = other.crossbarCollisionSFX;
    trail = other.trail;
    return *this;
}

const Engine::FieldTable& BallFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("projector", &BallFX::projector)
                                  .Field("collisionSFXMask", &BallFX::collisionSFXMask)
                                  .Field("dynamicCollisionSFX", &BallFX::dynamicCollisionSFX)
                                  .Field("envirCollisionSFX", &BallFX::envirCollisionSFX)
                                  .Field("crossbarCollisionSFX", &BallFX::crossbarCollisionSFX)
                                  .Field("trail", &BallFX::trail);
    return table;
}

std::uint8_t BallFX::BallOwnerControllerId() const {
    FootballModeManager* manager = FootballModeManager::Instance();
    // Without a manager the answer is 0, the same value the practice ball holds when no hero has
    // it.
    return manager != nullptr ? manager->BallOwnerControllerId() : std::uint8_t{0};
}

bool BallFX::ShouldDestroy() const {
    return !Netcode::NetworkClient::active();
}

bool BallFX::ShouldDisableColliders() const {
    // A process that runs a server next to its client keeps its colliders.
    return !Netcode::NetworkServer::active();
}

void BallFX::Awake() {
    OnCreated();
}

void BallFX::OnCreated() {
    // This test comes before the subscription, so a component about to go leaves no handler
    // behind. trans stays null then, which makes Update and OnTriggerEnter return early.
    if (ShouldDestroy()) {
        Engine::Object::Destroy(this);
        return;
    }
    trans = transform();
    // Without this start value the first Update would measure the distance from the origin and
    // report a huge jump.
    prevPosition = trans->position();
    if (!listening_) {
        listening_ = true;
        FootballModeEvents::OnFootballEvent.Add(FootballHandler::Bind<&BallFX::HandleFootballEvent>(this));
    }
    if (auto* body = GetComponentInParent<Engine::Rigidbody>()) {
        if (auto* pose = body->GetComponent<Networking::NetworkTransform>()) {
            pose->disableColliders = false;
        }
    }
    if (ShouldDisableColliders() && trans->parent() != nullptr) {
        // The search starts at the parent, so it reaches sibling objects too. Colliders on this
        // very object are switched on, the others off.
        for (Engine::Collider* collider :
             trans->parent()->gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
            collider->SetEnabled(collider->gameObject() == gameObject());
        }
    }
}

void BallFX::OnDestroy() {
    OnDestroyed();
}

void BallFX::OnDestroyed() {
    if (listening_) {
        listening_ = false;
        // The handler is bound to this object, so the event would call into a destroyed object if
        // it stayed registered.
        FootballModeEvents::OnFootballEvent.Remove(FootballHandler::Bind<&BallFX::HandleFootballEvent>(this));
    }
}

void BallFX::Update() {
    if (trans == nullptr) {
        return;
    }
    const Engine::Vector3 position = trans->position();
    // This is a distance per frame, not per second. The sound threshold of 0.0025 squared is 0.05
    // units in a frame, about 3 units per second at 60 frames.
    velocity = position - prevPosition;
    prevPosition = position;
}

void BallFX::ShowTrail(bool shown) {
    if (trail) {
        trail->SetEmitting(shown);
    }
}

void BallFX::HandleFootballEvent(FootballEventType type, PlayerData* player) {
    (void)player;
    using FootballEventExtensions::IsFlagSet;
    // Event types matched by neither test leave the trail as it is.
    if (IsFlagSet(type, FootballEventType::Pass | FootballEventType::Shoot | FootballEventType::Strike)) {
        ShowTrail(true);
    } else if (IsFlagSet(type, FootballEventType::Goal | FootballEventType::GoalInterception)) {
        ShowTrail(false);
    }
}

void BallFX::OnTriggerEnter(Engine::Collider* other) {
    const float now = Engine::Time::time();
    // A contact rejected here changes neither the trail nor the sound timer, so a soft touch does
    // not delay the next sound. The mask holds one bit per layer: layer 3 is tested with 1 << 3 =
    // 8.
    if (other == nullptr || trans == nullptr || velocity.SqrMagnitude() < MinSoundMotionSqr ||
        now < nextCollisionPlayTime || (collisionSFXMask.value & (1 << other->gameObject()->layer())) == 0) {
        return;
    }
    ShowTrail(false);
    const Engine::Vector3 at = trans->position();
    if (other->gameObject()->name() == LocalTeamGoalpost::Crossbar) {
        crossbarCollisionSFX.PlayRandom(at);
        nextCollisionPlayTime = now + SoundSpacing;
        // Squared distances from 0.0025 to 0.04, or 0.05 to 0.2 units in a frame, sound without
        // shaking.
        if (velocity.SqrMagnitude() <= CrossbarShakeMotionSqr) {
            return;
        }
        // A crossbar that belongs to no goal only sounds.
        for (LocalTeamGoalpost* goal : LocalTeamGoalpost::Spawned) {
            if (goal->crossbar.Get() == other->transform()) {
                goal->ShakeCrossbar();
                FootballModeEvents::RaiseOnBallHitCrossbar(BallController::Inst(), goal);
                break;
            }
        }
        return;
    }
    // A missing projector or one without a hit counts as in the air and selects the dynamic set.
    const bool onGround =
        projector && projector->HasHit() && projector->Hit().distance <= GroundContactDistance;
    (onGround ? envirCollisionSFX : dynamicCollisionSFX).PlayRandom(at);
    nextCollisionPlayTime = now + SoundSpacing;
}

void BallFXPracticeMode::Start() {
    if (!dribblerListening_) {
        dribblerListening_ = true;
        DribblingBall::OnDribblerChanged.Add(
            DribblerHandler::Bind<&BallFXPracticeMode::HandleDribblerChanged>(this));
    }
}

void BallFXPracticeMode::OnDestroyed() {
    // The base call removes the football event handler; this override adds the removal of the
    // dribbler handler.
    BallFX::OnDestroyed();
    if (dribblerListening_) {
        dribblerListening_ = false;
        DribblingBall::OnDribblerChanged.Remove(
            DribblerHandler::Bind<&BallFXPracticeMode::HandleDribblerChanged>(this));
    }
}

void BallFXPracticeMode::HandleDribblerChanged(DribblingBall* state, Character::Hero* hero) {
    (void)state;
    if (!ModeManagerBase::HasInstance()) {
        return;
    }
    // The old id is kept before the overwrite because the event carries both. When a hero with id
    // 3 loses the ball to nobody, it is raised with 3 and 0.
    const std::uint8_t old = m_ballOwnerControllerId;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    m_ballOwnerControllerId = character != nullptr ? character->ControllerID() : std::uint8_t{0};
    FootballModeEvents::RaiseOnBallOwnerChanged(old, m_ballOwnerControllerId);
}

} // namespace Vorn::Gameplay
