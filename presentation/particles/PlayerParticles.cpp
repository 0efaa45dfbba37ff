/*
 * Drives a hero's effects from two sources: the shadow projector's ground reading, polled in
 * Update, and static match events, which reach every instance. Awake finds the hero and
 * subscribes, and Start hangs the feet and hand effects on the bones. Update uses the ground
 * reading for footprints, feet dust, jump detection and turn dust, each with its own memory of the
 * last sample. Most event handlers first check that the event concerns their own hero. OnDestroy
 * undoes the subscriptions and leaves the shared list and the cached local instance without this
 * object.
 */
#include "presentation/particles/PlayerParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "hero/HeroTransformSyncher.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/particles/NetworkedVFX.h"

#include <algorithm>

namespace Vorn::Gameplay::Other {
namespace {

using DamageHandler = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>;
using PunchHandler = Engine::Action<Character::Hero*, bool, Character::Side>;
using KnockOutHandler = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;
using HealthHandler = Engine::Action<Networking::NetworkCharacter*, std::uint16_t, int>;
using HealthStateHandler = Engine::Action<Networking::NetworkCharacter*, Character::HealthState>;
using Bones = Character::HeroRenderBones;

/// The puff sits this far above the ground it was seen on.
const Engine::Vector3 PuffLift{0.0f, 0.1f, 0.0f};
/// Footprints sit this far below the knee; turn dust this far above the ground.
const Engine::Vector3 FootprintDrop{0.0f, 0.1f, 0.0f};
const Engine::Vector3 TurnDustLift{0.0f, 0.15f, 0.0f};
/// Where the copies sit on their bones.
const Engine::Vector3 FeetStepOffset{0.0f, 0.1f, 0.0f};
const Engine::Vector3 GlowOffset{0.0f, 0.05f, 0.0f};
/// A turn needs this much ground covered in one check, and a direction this far from the last.
constexpr float TurnMinDistance = 0.08f;
// The limit is a cosine: 0.1 is about 84 degrees. A right-angle turn gives 0 and counts, a 45
// degree turn gives about 0.71 and doesn't.
constexpr float TurnMaxDot = 0.1f;

Engine::Vector3 Flat(Engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

// A hero with no network character counts as healthy, so its ground effects still run.
bool IsHealthy(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character == nullptr || character->GetHealthState() == Character::HealthState::Healthy;
}

} // namespace

// Copies the effect references and the disabled flag only. The hero, the timers, the last samples
// and `subscribed_` stay the target's own: a copied `subscribed_` of true would make Awake skip
// the subscriptions for the new instance.
PlayerParticles& PlayerParticles::operator=(const PlayerParticles& other) {
    Behaviour::operator=(other);
    projector = other.projector;
    jumpGroundPuff = other.jumpGroundPuff;
    leftFeetStep = other.leftFeetStep;
    rightFeetStep = other.rightFeetStep;
    leftPowerPunch = other.leftPowerPunch;
    rightPowerPunch = other.rightPowerPunch;
    runChangeDirection = other.runChangeDirection;
    smokeContinuous = other.smokeContinuous;
    footprint = other.footprint;
    regenerationParticles = other.regenerationParticles;
    starsParticles = other.starsParticles;
    m_disabled = other.m_disabled;
    return *this;
}

const Engine::FieldTable& PlayerParticles::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("projector", &PlayerParticles::projector)
                                  .Field("jumpGroundPuff", &PlayerParticles::jumpGroundPuff)
                                  .Field("leftFeetStep", &PlayerParticles::leftFeetStep)
                                  .Field("rightFeetStep", &PlayerParticles::rightFeetStep)
                                  .Field("leftPowerPunch", &PlayerParticles::leftPowerPunch)
                                  .Field("rightPowerPunch", &PlayerParticles::rightPowerPunch)
                                  .Field("runChangeDirection", &PlayerParticles::runChangeDirection)
                                  .Field("smokeContinuous", &PlayerParticles::smokeContinuous)
                                  .Field("footprint", &PlayerParticles::footprint)
                                  .Field("regenerationParticles", &PlayerParticles::regenerationParticles)
                                  .Field("starsParticles", &PlayerParticles::starsParticles)
                                  .Field("m_disabled", &PlayerParticles::m_disabled);
    return table;
}

// The answer is cached in `m_local` and returned from there until that instance is gone. The
// search skips dead entries, instances without a hero and heroes without a character, so it can be
// called before the local hero is complete; a null result isn't cached and the next call searches
// again.
PlayerParticles* PlayerParticles::Local() {
    if (PlayerParticles* cached = m_local.Get()) {
        return cached;
    }
    for (const auto& particles : Spawned) {
        Character::Hero* hero = particles ? particles->Hero() : nullptr;
        Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
        if (character != nullptr && character->IsControlledLocally()) {
            m_local = particles;
            return particles.Get();
        }
    }
    return nullptr;
}

void PlayerParticles::Awake() {
    Spawned.emplace_back(this);
    hero_ = GetComponentInParent<Character::Hero>(true);
    // The flag pairs this block with the one in OnDestroy, so each handler is added once and
    // removed once.
    if (!subscribed_) {
        subscribed_ = true;
        NetworkedVFX::OnPowerPunchChange.Add(PunchHandler::Bind<&PlayerParticles::OnPowerPunchChange>(this));
        ModeEventsBase::OnPlayerTookDamage.Add(
            DamageHandler::Bind<&PlayerParticles::OnPlayerTookDamage>(this));
        ModeEventsBase::OnPlayerKnockedOut.Add(KnockOutHandler::Bind<&PlayerParticles::OnKnockedOut>(this));
        ModeEventsBase::OnPlayerKilled.Add(KnockOutHandler::Bind<&PlayerParticles::OnKnockedOut>(this));
        ModeEventsBase::OnHealthChanged.Add(HealthHandler::Bind<&PlayerParticles::OnHealthChanged>(this));
        ModeEventsBase::OnHealthStateChange.Add(
            HealthStateHandler::Bind<&PlayerParticles::OnHealthStateChange>(this));
    }
}

void PlayerParticles::Start() {
    PlaceOnBones();
    // The system is kept running from the start; OnHealthChanged later only emits single particles
    // into it.
    if (Engine::ParticleSystem* regen = regenerationParticles.Get()) {
        regen->gameObject()->SetActive(true);
        regen->Play();
    }
}

// Without a hero or its bones nothing is copied or moved. Each pair is handled only while its
// right side is unset, so a template that brings its own right-hand piece keeps both pieces where
// it placed them, and a second call makes no further copies.
void PlayerParticles::PlaceOnBones() {
    const Character::Hero* hero = Hero();
    const auto bones = hero != nullptr ? Bones::Of(*hero) : std::nullopt;
    if (!bones) {
        return;
    }
    // Parenting comes before the position because the offset is measured in the bone's own space.
    const auto hang = [](Engine::Transform* piece, Engine::Transform* bone, const Engine::Vector3& at) {
        piece->SetParent(bone, false);
        piece->SetLocalPosition(at);
    };
    if (Engine::ParticleSystem* left = leftFeetStep.Get(); left != nullptr && !rightFeetStep) {
        Engine::GameObject* copy = Engine::Instantiate(left->gameObject());
        copy->SetActive(left->gameObject()->activeSelf());
        rightFeetStep = copy->GetComponent<Engine::ParticleSystem>();
        left->gameObject()->SetName("left_feet_step");
        copy->SetName("right_feet_step");
        hang(left->transform(), (*bones)[Bones::LeftKnee], FeetStepOffset);
        hang(copy->transform(), (*bones)[Bones::RightKnee], FeetStepOffset);
    }
    if (Engine::GameObject* left = leftPowerPunch.Get(); left != nullptr && !rightPowerPunch) {
        Engine::GameObject* copy = Engine::Instantiate(left);
        rightPowerPunch = copy;
        left->SetName("left_power_punch");
        copy->SetName("right_power_punch");
        hang(left->transform(), (*bones)[Bones::LeftHand], GlowOffset);
        hang(copy->transform(), (*bones)[Bones::RightHand], GlowOffset);
        // Both glows start dark, whatever state the template left them in; OnPowerPunchChange
        // lights one.
        SetGlows(false, false);
    }
}

// The events and the list are static and outlive the instance, so a handler left behind would be
// called on a destroyed object. Remove is given the same bindings that Awake added. Entries whose
// object is already gone are swept out of the list in the same pass.
void PlayerParticles::OnDestroy() {
    std::erase_if(Spawned, [this](const Engine::Ref<PlayerParticles>& particles) {
        return !particles || particles.Get() == this;
    });
    if (m_local.Get() == this) {
        m_local.Reset();
    }
    if (subscribed_) {
        subscribed_ = false;
        NetworkedVFX::OnPowerPunchChange.Remove(
            PunchHandler::Bind<&PlayerParticles::OnPowerPunchChange>(this));
        ModeEventsBase::OnPlayerTookDamage.Remove(
            DamageHandler::Bind<&PlayerParticles::OnPlayerTookDamage>(this));
        ModeEventsBase::OnPlayerKnockedOut.Remove(
            KnockOutHandler::Bind<&PlayerParticles::OnKnockedOut>(this));
        ModeEventsBase::OnPlayerKilled.Remove(KnockOutHandler::Bind<&PlayerParticles::OnKnockedOut>(this));
        ModeEventsBase::OnHealthChanged.Remove(HealthHandler::Bind<&PlayerParticles::OnHealthChanged>(this));
        ModeEventsBase::OnHealthStateChange.Remove(
            HealthStateHandler::Bind<&PlayerParticles::OnHealthStateChange>(this));
    }
}

// The height that separates standing from being in the air; it grows with the hero, so a hero at
// scale 1.5 counts as grounded up to 0.9. Without a syncher the scale is taken as 1.
float PlayerParticles::JumpDistance() const {
    const Character::Hero* hero = Hero();
    const Character::HeroTransformSyncher* syncher = hero != nullptr ? hero->Syncher() : nullptr;
    return 0.6f * (syncher != nullptr ? syncher->Scale() : 1.0f);
}

void PlayerParticles::SetDisabled(bool value) {
    if (value == m_disabled) {
        return;
    }
    m_disabled = value;
    if (value) {
        if (leftFeetStep && leftFeetStep->isPlaying()) {
            FeetStep(false);
        }
        SetGlows(false, false);
    }
}

// The checks here let the helpers below use the projector and Hero() without testing them again.
// While disabled, no sample is taken, so the jump and turn memory stays as it was.
void PlayerParticles::Update() {
    if (m_disabled || !projector || Hero() == nullptr) {
        return;
    }
    const bool grounded = projector->HasHit() && projector->Hit().distance < JumpDistance();
    if (grounded) {
        Footprint(projector->Hit().point, projector->Hit().normal);
    }
    FeetStep(grounded);
    DetectJump();
    TurnDust();
}

void PlayerParticles::Footprint(const Engine::Vector3& groundPoint, const Engine::Vector3& groundNormal) {
    // Compared squared to spare the root: 0.15 means a print about every 0.39 units of ground.
    if ((groundPoint - prevFootprintPos_).SqrMagnitude() <= FootprintSpacingSqr) {
        return;
    }
    prevFootprintPos_ = groundPoint;
    const auto bones = Bones::Of(*Hero());
    if (footprint && bones) {
        // The sides take turns, the right knee first. The print is placed from the knee bone,
        // while the ground point serves only for the spacing.
        const Engine::Vector3 knee =
            (*bones)[footprintSide_ ? Bones::LeftKnee : Bones::RightKnee]->position();
        const Engine::Vector3 facing = Flat((*bones)[Bones::Breast]->forward());
        // The look rotation turns the print to the chest's heading with the ground's normal as up;
        // the quarter turn about X then lays it flat.
        const Engine::Quaternion turn = Engine::Quaternion::LookRotation(facing, groundNormal) *
                                        Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
        Engine::EmitParams params;
        params.position = knee - FootprintDrop;
        params.rotation3D = turn.EulerAngles() * -1.0f;
        footprint->Emit(params, 1);
    }
    // The side changes even when nothing was emitted, since the distance for this step has been
    // used up.
    footprintSide_ = !footprintSide_;
}

void PlayerParticles::TurnDust() {
    const float now = Engine::Time::time();
    if (now < runCheckTime_) {
        return;
    }
    const auto pelvis = Hero()->PelvisPosition();
    if (!pelvis) {
        return;
    }
    const bool grounded = projector->HasHit() && projector->Hit().distance <= JumpDistance();
    // In the air or unhealthy the direction is forgotten but the position below is still taken,
    // and the timer isn't moved. The check so runs every frame until the hero is back, and the
    // first grounded one measures only the last frame's movement, not the whole jump.
    if (!grounded || !IsHealthy(*Hero())) {
        prevMovementDirectionNormalized_ = {};
    } else {
        runCheckTime_ = now + RunCheckInterval;
        const Engine::Vector3 moved = Flat(*pelvis - prevPosition_);
        const float distance = moved.Magnitude();
        // Standing still would divide by zero, so it gives a zero direction instead.
        const Engine::Vector3 direction = distance > 0.00001f ? moved / distance : Engine::Vector3{};
        // A zero previous direction gives a dot of 0, which is under the limit, so setting off
        // from a standstill raises dust as well. The distance test filters out small shifts: 0.08
        // in 0.2 seconds is 0.4 units a second.
        if (Engine::Vector3::Dot(direction, prevMovementDirectionNormalized_) < TurnMaxDot &&
            distance > TurnMinDistance && runChangeDirection) {
            Engine::Transform* dust = runChangeDirection->transform();
            // The dust sits a little behind the hero on its new course and faces back the way it
            // came.
            dust->SetPosition(projector->Hit().point + TurnDustLift - direction * 0.1f);
            dust->SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3{} - direction));
            runChangeDirection->Play();
        }
        prevMovementDirectionNormalized_ = direction;
    }
    prevPosition_ = *pelvis;
}

bool PlayerParticles::IsOwn(const Networking::NetworkCharacter* character) const {
    const Character::Hero* hero = Hero();
    return character != nullptr && hero != nullptr && hero->Character() == character;
}

// Serves both the knock-out and the kill event. The feet dust has to be stopped here, because
// FeetStep(true) only refuses to start it for an unhealthy hero and would leave a running system
// going.
void PlayerParticles::OnKnockedOut(PlayerData* /*aggressor*/, PlayerData* victim, std::uint8_t /*damageType*/,
                                   std::uint8_t /*flags*/) {
    if (m_disabled || victim == nullptr || !IsOwn(victim->Character())) {
        return;
    }
    if (smokeContinuous) {
        smokeContinuous->Play();
    }
    FeetStep(false);
}

void PlayerParticles::OnHealthChanged(Networking::NetworkCharacter* character, std::uint16_t /*health*/,
                                      int delta) {
    // IsOwn comes before the last test because it also rules out a null character. Damage and zero
    // changes are ignored, and healing of any size emits one particle.
    if (m_disabled || delta <= 0 || !IsOwn(character) || !character->IsControlledLocally()) {
        return;
    }
    if (regenerationParticles) {
        regenerationParticles->Emit(1);
    }
}

void PlayerParticles::OnHealthStateChange(Networking::NetworkCharacter* character,
                                          Character::HealthState state) {
    // While disabled the handler still runs and switches the stars off, rather than leaving them
    // as they were.
    if (IsOwn(character) && starsParticles) {
        starsParticles->gameObject()->SetActive(!m_disabled && state == Character::HealthState::Unconscious);
    }
}

// The hero is looked at only when `grounded` is true, so callers passing true must have one;
// Update has checked that, and the other callers pass false. The isPlaying() test keeps a running
// system from being started again every frame.
void PlayerParticles::FeetStep(bool grounded) {
    for (auto* system : {leftFeetStep.Get(), rightFeetStep.Get()}) {
        if (system == nullptr) {
            continue;
        }
        if (!grounded) {
            system->Stop();
        } else if (IsHealthy(*Hero()) && !system->isPlaying()) {
            system->Play();
        }
    }
}

// A jump is read from two successive distances on either side of JumpDistance(). At scale 1 the
// line is 0.6: readings of 0.5 and then 0.7 are a take-off, 0.7 and then 0.5 a landing. The
// previous distance starts at the largest float, so the very first reading can't pass for a
// take-off.
void PlayerParticles::DetectJump() {
    const float now = Engine::Time::time();
    if (now < jumpCheckTime_) {
        return;
    }
    const Engine::RaycastHit hit = projector->Hit();
    const float jump = JumpDistance();
    if (IsHealthy(*Hero()) && projector->HasHit() && hit.collider != nullptr &&
        hit.distance < JumpGroundRange) {
        if (prevGroundDistance_ < jump && hit.distance > jump) {
            isJumping_ = true;
            Puff(hit.point);
            jumpCheckTime_ = now + JumpCheckInterval;
            SharedUtility::Tools::SafeInvoke(OnJumpedStart, this);
        }
        // Only a recorded take-off can be followed by a landing, so a hero that first appears in
        // the air and comes down raises no event and no puff.
        if (isJumping_ && prevGroundDistance_ > jump && hit.distance < jump) {
            isJumping_ = false;
            Puff(hit.point);
            jumpCheckTime_ = now + JumpCheckInterval;
            SharedUtility::Tools::SafeInvoke(OnJumpEnd, this);
        }
    }
    // Not reached during the wait after a take-off or landing, so the reading from that moment is
    // kept. A take-off at 10.0 that reads 0.7, with the hero down again at 10.2, is still seen as
    // a landing by the first test at 10.4.
    prevGroundDistance_ = hit.distance;
}

// One system serves both take-off and landing, so it's moved to the new spot before each play.
void PlayerParticles::Puff(const Engine::Vector3& groundPoint) {
    if (jumpGroundPuff) {
        jumpGroundPuff->transform()->SetPosition(groundPoint + PuffLift);
        jumpGroundPuff->Play();
    }
}

void PlayerParticles::SetGlows(bool left, bool right) {
    if (leftPowerPunch) {
        leftPowerPunch->SetActive(left);
    }
    if (rightPowerPunch) {
        rightPowerPunch->SetActive(right);
    }
}

// The event names any hero, so others are filtered out here. `side` matters only when a punch
// starts; an end puts out both glows.
void PlayerParticles::OnPowerPunchChange(Character::Hero* hero, bool value, Character::Side side) {
    if (hero == nullptr || hero != Hero()) {
        return;
    }
    isPowerPunching_ = value;
    if (value) {
        SetGlows(side == Character::Side::Left, side == Character::Side::Right);
    } else {
        SetGlows(false, false);
    }
}

void PlayerParticles::OnPlayerTookDamage(PlayerData* aggressor, PlayerData* /*victim*/,
                                         std::uint16_t /*damage*/, std::uint8_t /*damageType*/,
                                         std::uint8_t /*flags*/) {
    // A blow the local player lands ends every glow on this phone; the authority's own word on the
    // puncher follows through the relay.
    Networking::NetworkCharacter* dealer = aggressor != nullptr ? aggressor->Character() : nullptr;
    if (dealer != nullptr && dealer->IsControlledLocally()) {
        // The instance passes its own hero so that the filter lets the call through; the side
        // given has no effect on an end.
        OnPowerPunchChange(Hero(), false, Character::Side::Left);
    }
}

// Switches whole objects on or off instead of playing or stopping the systems, and leaves
// `m_disabled` alone.
void PlayerParticles::SetMovementParticlesShown(bool shown) {
    for (const auto* system : {&runChangeDirection, &rightFeetStep, &leftFeetStep}) {
        if (Engine::ParticleSystem* live = system->Get()) {
            live->gameObject()->SetActive(shown);
        }
    }
}

} // namespace Vorn::Gameplay::Other
