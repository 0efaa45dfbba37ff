/*
 * Turns movement and state changes of scene objects into sounds on the local machine. The landing
 * and footstep sounds come from polling a position against the last one noted, while the follower
 * sound and the charge tone react to static events that announce changes of any object, so each
 * handler first filters for its own. Every component seeds a private random stream in Awake and
 * holds an OwnDraws around each random choice. Event subscriptions made in Awake are undone in
 * OnDestroy, guarded by subscribed_.
 */
#include "presentation/sound/ObjectSounds.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "hero/HeroTransformSyncher.h"
#include "match/RangeFields.h"
#include "match/arena/NetworkPathFollower.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/particles/NetworkedVFX.h"
#include "presentation/particles/PlayerParticles.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundSource.h"
#include "ui/sound/SoundTypes.h"

#include <algorithm>

namespace Vorn::Gameplay::Sound {
namespace {

using FollowingHandler = Engine::Action<NetworkPathFollower*, bool, PathFollowerTrack*, bool>;
using PowerPunchHandler = Engine::Action<Character::Hero*, bool, Character::Side>;

/// The clip answering one random entry, null for an empty array or an identity no container has.
UI::SoundClip* RandomObjectClip(const std::vector<UI::SoundIdentityReference>& sounds) {
    UI::SoundManager* manager = UI::SoundManager::Inst();
    UI::SoundClipContainer* container = manager != nullptr ? manager->clipContainer.Get() : nullptr;
    if (container == nullptr || sounds.empty()) {
        return nullptr;
    }
    // The index is not checked afterwards, so this relies on Range leaving out its upper bound.
    const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sounds.size())));
    return container->GetClip(sounds[pick].identityId);
}

bool IsLocalHero(const Character::Hero* hero) {
    return hero != nullptr && hero->Character() != nullptr && hero->Character()->IsControlledLocally();
}

} // namespace

// The outer state is saved before the switch; own_ is a reference, so the component's state must
// outlive this object.
OwnDraws::OwnDraws(Engine::Random::State& own) : own_(own), outer_(Engine::Random::GetState()) {
    Engine::Random::SetState(own_);
}

OwnDraws::~OwnDraws() {
    // The advanced stream is stored before the outer one returns. In the other order own_ would
    // receive the outer state, and the component would lose its place in its stream.
    own_ = Engine::Random::GetState();
    Engine::Random::SetState(outer_);
}

// Seeding goes through the one shared generator, so its state is put back before returning and the
// caller's sequence is unaffected.
Engine::Random::State OwnDraws::StreamFor(std::int32_t instanceId) {
    const Engine::Random::State outer = Engine::Random::GetState();
    Engine::Random::InitState(instanceId);
    const Engine::Random::State own = Engine::Random::GetState();
    Engine::Random::SetState(outer);
    return own;
}

// A loose object landing.

DynamicObjectSFX& DynamicObjectSFX::operator=(const DynamicObjectSFX& other) {
    Behaviour::operator=(other);
    // Only authored settings are copied; the hit state, last position, timer and random stream
    // stay the target's own.
    rayDirection = other.rayDirection;
    rayMaxDistance = other.rayMaxDistance;
    rayLayerMask = other.rayLayerMask;
    raycastInterval = other.raycastInterval;
    checkWhenDistancePassed = other.checkWhenDistancePassed;
    onCollisionSfx = other.onCollisionSfx;
    return *this;
}

const Engine::FieldTable& DynamicObjectSFX::DesignerFields() {
    using D = DynamicObjectSFX;
    static const auto table = Engine::FieldTable()
                                  .Field("rayDirection", &D::rayDirection)
                                  .Field("rayMaxDistance", &D::rayMaxDistance)
                                  .Field("rayLayerMask", &D::rayLayerMask)
                                  .Field("raycastInterval", &D::raycastInterval)
                                  .Field("checkWhenDistancePassed", &D::checkWhenDistancePassed)
                                  .Field("onCollisionSfx", &D::onCollisionSfx);
    return table;
}

void DynamicObjectSFX::Awake() {
    random_ = OwnDraws::StreamFor(GetInstanceID());
    // In batch mode the component removes itself, not its game object, so the object lives on
    // without casting rays.
    if (Engine::Application::isBatchMode()) {
        Engine::Object::Destroy(this);
    }
}

void DynamicObjectSFX::Update() {
    const float now = Engine::Time::time();
    if (now < nextRaycastTime) {
        return;
    }
    nextRaycastTime = now + raycastInterval;
    const Engine::Vector3 position = transform()->position();
    // Squared lengths spare a root: 0.1 becomes 0.01. lastCheckedPos starts at the lowest float,
    // so the first difference squares to infinity and passes. It moves only when this test passes,
    // so slow drift adds up until it counts.
    if ((position - lastCheckedPos).SqrMagnitude() < checkWhenDistancePassed * checkWhenDistancePassed) {
        return;
    }
    lastCheckedPos = position;
    if (!Engine::Physics::Raycast(position, rayDirection, rayMaxDistance, rayLayerMask)) {
        // Leaving the ground arms the sound again; while hasHit stays true, sliding along the
        // ground is silent.
        hasHit = false;
        return;
    }
    if (hasHit) {
        return;
    }
    // Set even during the quiet time, so an object that settled then does not sound later until a
    // ray has missed.
    hasHit = true;
    if (Engine::Time::timeSinceLevelLoad() > QuietAfterLoad) {
        const OwnDraws draws(random_);
        onCollisionSfx.PlayRandom(position);
    }
}

// A sound riding a path follower.

PathFollowerSFX& PathFollowerSFX::operator=(const PathFollowerSFX& other) {
    Behaviour::operator=(other);
    sounds = other.sounds;
    followerIndex = other.followerIndex;
    return *this;
}

const Engine::FieldTable& PathFollowerSFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("sounds", &PathFollowerSFX::sounds)
                                  .Field("followerIndex", &PathFollowerSFX::followerIndex);
    return table;
}

void PathFollowerSFX::Awake() {
    random_ = OwnDraws::StreamFor(GetInstanceID());
    source = GetComponent<UI::SoundSource>();
    if (!source) {
        source = gameObject()->AddComponent<UI::SoundSource>();
    }
    follower = GetComponentInParent<NetworkPathFollower>(true);
    if (!subscribed_) {
        subscribed_ = true;
        // The event is static and holds a handler bound to this, so OnDestroy must remove the same
        // binding.
        NetworkPathFollower::OnFollowingChanged.Add(
            FollowingHandler::Bind<&PathFollowerSFX::OnFollowingChanged>(this));
    }
}

void PathFollowerSFX::OnDestroy() {
    if (subscribed_) {
        subscribed_ = false;
        NetworkPathFollower::OnFollowingChanged.Remove(
            FollowingHandler::Bind<&PathFollowerSFX::OnFollowingChanged>(this));
    }
}

void PathFollowerSFX::LateUpdate() {
    const NetworkPathFollower* own = follower.Get();
    // followerIndex is authored and may be out of range; the sound then stays where it is. The
    // sign is tested before the cast, which would turn a negative index into a huge one.
    if (own == nullptr || !own->IsFollowing() || followerIndex < 0 ||
        static_cast<std::size_t>(followerIndex) >= own->followers.size()) {
        return;
    }
    if (const Engine::Transform* element =
            own->followers[static_cast<std::size_t>(followerIndex)].transform.Get()) {
        transform()->SetPosition(element->position());
    }
}

void PathFollowerSFX::OnFollowingChanged(NetworkPathFollower* changed, bool following,
                                         PathFollowerTrack* /*track*/, bool /*reverse*/) {
    UI::SoundSource* own = source.Get();
    // The null test comes first because a component without a follower in its parents holds null
    // too, and the two would compare equal.
    if (changed == nullptr || changed != follower.Get() || own == nullptr) {
        return;
    }
    if (!following) {
        own->Stop();
        return;
    }
    const OwnDraws draws(random_);
    if (UI::SoundClip* clip = RandomObjectClip(sounds)) {
        own->Play(*clip, std::nullopt);
    }
}

// A hero's footsteps and charge tone.

PlayerSFX& PlayerSFX::operator=(const PlayerSFX& other) {
    Behaviour::operator=(other);
    footsteps = other.footsteps;
    footstepsHeavy = other.footstepsHeavy;
    powerPunchAnticipation = other.powerPunchAnticipation;
    feetStepDistance = other.feetStepDistance;
    ppaPitchRange = other.ppaPitchRange;
    ppaInterval = other.ppaInterval;
    return *this;
}

const Engine::FieldTable& PlayerSFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("footsteps", &PlayerSFX::footsteps)
                                  .Field("footstepsHeavy", &PlayerSFX::footstepsHeavy)
                                  .Field("powerPunchAnticipation", &PlayerSFX::powerPunchAnticipation)
                                  .Field("feetStepDistance", &PlayerSFX::feetStepDistance)
                                  .Field("ppaPitchRange", &PlayerSFX::ppaPitchRange)
                                  .Field("ppaInterval", &PlayerSFX::ppaInterval);
    return table;
}

Character::Hero* PlayerSFX::Hero() const {
    return hero_.Get();
}

void PlayerSFX::Awake() {
    random_ = OwnDraws::StreamFor(GetInstanceID());
    // Found here, before Start moves this object under the breast bone.
    hero_ = GetComponentInParent<Character::Hero>(true);
    footstepSource_ = GetComponentInChildren<UI::SoundSource>(true);
    if (!subscribed_) {
        subscribed_ = true;
        NetworkedVFX::OnPowerPunchChange.Add(PowerPunchHandler::Bind<&PlayerSFX::OnPowerPunchChange>(this));
    }
}

void PlayerSFX::OnDestroy() {
    if (subscribed_) {
        subscribed_ = false;
        NetworkedVFX::OnPowerPunchChange.Remove(
            PowerPunchHandler::Bind<&PlayerSFX::OnPowerPunchChange>(this));
    }
}

void PlayerSFX::Start() {
    Character::Hero* hero = hero_.Get();
    if (hero == nullptr) {
        return;
    }
    playerParticles = hero->transform()->root()->GetComponentInChildren<Other::PlayerParticles>(true);
    if (const auto bones = Character::HeroRenderBones::Of(*hero)) {
        if (Engine::Transform* breast = (*bones)[Character::HeroRenderBones::Breast]) {
            // The parent changes without keeping the world position, and the local pose is then
            // cleared, so the object sits exactly on the bone.
            transform()->SetParent(breast, false);
            transform()->SetLocalPosition(Engine::Vector3());
            transform()->SetLocalRotation(Engine::Quaternion::identity);
        }
    }
    if (const auto pelvis = hero->PelvisPosition()) {
        // The first stride is measured from here rather than from the field's default position.
        lastFootstepPos = *pelvis;
    }
}

void PlayerSFX::Update() {
    Character::Hero* hero = hero_.Get();
    // The frame count is shared, so all heroes work on the same frames. At 60 frames a second that
    // is 12 times a second, and a 0.15 s tone interval is really met after two checks, about 0.167
    // s.
    if (hero == nullptr || Engine::Time::frameCount() % FramePeriod != 0) {
        return;
    }
    Footsteps(*hero);
    Anticipation(*hero);
}

void PlayerSFX::Footsteps(Character::Hero& hero) {
    const Other::PlayerParticles* particles = playerParticles.Get();
    const auto pelvis = hero.PelvisPosition();
    // lastFootstepPos is left alone during a jump, so landing more than a stride away gives a step
    // at the next check.
    if ((particles != nullptr && particles->IsJumping()) || !pelvis) {
        return;
    }
    const float scale = hero.Syncher() != nullptr ? hero.Syncher()->Scale() : 1.0f;
    // Scale multiplies the squared distance, so the stride grows with its root: at scale 1.44 it
    // is 0.6 * 1.2 = 0.72. The negated form also turns away a NaN distance.
    if (!((*pelvis - lastFootstepPos).SqrMagnitude() > feetStepDistance * feetStepDistance * scale)) {
        return;
    }
    // Moved before the clip is looked up, so a missing clip or source uses up the stride instead
    // of retrying at each check.
    lastFootstepPos = *pelvis;
    UI::SoundSource* source = footstepSource_.Get();
    const OwnDraws draws(random_);
    UI::SoundClip* clip = RandomObjectClip((scale > HeavyScale ? footstepsHeavy : footsteps).sounds);
    if (source == nullptr || clip == nullptr) {
        return;
    }
    // A clip of volume 0.8 plays at 0.308 for another player's hero.
    const float factor = IsLocalHero(&hero) ? 1.0f : RemoteFootstepVolume;
    source->Play(*clip, clip->volume * factor, clip->GetPitch(), false, *pelvis);
}

void PlayerSFX::Anticipation(Character::Hero& hero) {
    const float now = Engine::Time::time();
    // NoCharge is the largest float, which the time does not exceed, so this stays silent without
    // a charge.
    if (!(now > ppaNextTimestamp)) {
        return;
    }
    ppaNextTimestamp = now + ppaInterval;
    const OwnDraws draws(random_);
    powerPunchAnticipation.PlayRandom(UI::kOwnVolume, ppaPitch, std::nullopt, hero.BreastPosition());
    // The pitch climbs per tone, not per second: with the defaults by 0.5 * 0.15 = 0.075, giving
    // 0.7, 0.775, 0.85 and so on, until the eighth tone is capped at 1.2.
    ppaPitch = std::min(ppaPitch + (ppaPitchRange.max - ppaPitchRange.min) * ppaInterval, ppaPitchRange.max);
}

void PlayerSFX::OnPowerPunchChange(Character::Hero* hero, bool value, Character::Side /*side*/) {
    if (hero == nullptr || hero != hero_.Get() || !IsLocalHero(hero)) {
        return;
    }
    // The start time is the current time and Anticipation compares strictly, so the first tone
    // waits for a later time. The pitch returns to its minimum on both start and end.
    ppaNextTimestamp = value ? Engine::Time::time() : NoCharge;
    ppaPitch = ppaPitchRange.min;
}

} // namespace Vorn::Gameplay::Sound
