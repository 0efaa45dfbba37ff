/*
 * Grows and shrinks a hero while the Super button is held. Where CanDecide holds, Update runs the
 * held rule, which pays, swaps the physics body and flips `isScaled`. That synchronised flag is
 * the only link to the other machines: trackIsScaled notices its change and OnIsScaledChanged
 * applies the attack factor, the render scale and the sound. StartUp must finish before any of
 * this, as it reads the tuning and builds the body and the animation.
 */
#include "supers/held/ResizeBody.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "hero/Hero.h"
#include "hero/HeroPhysicsScaler.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "netplay/InputState.h"
#include "netplay/NetworkCharacter.h"
#include "supers/held/ResizeBodyEnergyConsumer.h"

#include <memory>

namespace Vorn::Gameplay::Super {
namespace {

// Growing and shrinking write their factor under this same key, so the shrink's 1 takes the place
// of the grown factor.
constexpr const char* ResizeAttackKey = "resize_body";
/// After a failed fit test the next one waits this long.
constexpr float ResizeRetryDelay = 0.5f;
/// After shrinking the hero cannot grow for this long.
constexpr float ResizeShrinkLock = 1.0f;
constexpr float ResizeAnimationSeconds = 0.35f;
/// Another player's hero sounds quieter.
constexpr float ResizeRemoteVolume = 0.275f;

bool ResizeHealthy(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->GetHealthState() == Character::HealthState::Healthy;
}

// An unset resource gives a null clip.
std::shared_ptr<Engine::AudioClip> ResizeClip(const SharedUtility::AudioClipResource& resource) {
    return resource.IsSet() ? Engine::AudioClip::Load(resource.resourcePath) : nullptr;
}

} // namespace

ResizeBody::ResizeBody() : trackIsScaled(false) {}

// Extends the base's synchronised fields; the bit must be the one SetScaled marks dirty.
const Netcode::SyncClass& ResizeBody::Fields() {
    static const auto table =
        Netcode::SyncClass(&Superpower::Fields()).Field(&ResizeBody::isScaled, IsScaledBit);
    return table;
}

const Engine::FieldTable& ResizeBody::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("scaleUp", &ResizeBody::scaleUp)
                                  .Field("scaleDown", &ResizeBody::scaleDown);
    return table;
}

ResizeBody& ResizeBody::operator=(const ResizeBody& other) {
    SuperpowerBase::operator=(other);
    scaleUp = other.scaleUp;
    scaleDown = other.scaleDown;
    Props = other.Props;
    isScaled = other.isScaled;
    return *this;
}

bool ResizeBody::UIReadyToUse() const {
    return Engine::Time::time() > scaleLockedTimestamp && SuperpowerBase::UIReadyToUse();
}

Engine::Routine ResizeBody::StartUp() {
    co_await BaseStartUp();
    // Read before the body is built, because the body is made for Props.scale.
    Props = ReadProperties<ResizeBodyProperties>();
    SetEnergyConsumer(std::make_unique<ResizeBodyEnergyConsumer>(*this));
    Character::Hero* owner = Hero();
    const Character::HeroTransformSyncher* syncher = owner != nullptr ? owner->Syncher() : nullptr;
    if (const Engine::Transform* bones = syncher != nullptr ? syncher->bonesRoot.Get() : nullptr) {
        defaultScale = bones->localScale().x;
    }
    if (owner != nullptr && owner->IsActive()) {
        heroScaler = Character::HeroPhysicsScaler::Get(*owner);
        if (heroScaler && !heroScaler->HasScaledBody(Props.scale)) {
            heroScaler->CreateScaledBody(Props.scale);
        }
        // The Super stays under the hero's root: the hero's own physics root is switched off while it
        // wears the grown body, which would stop this Super with it.
    }
    if (!IsHeadless) {
        // The animation holds a Ref instead of `this`, so a step that comes after the Super is
        // gone does nothing. It neither starts by itself nor ends for good, because
        // OnIsScaledChanged restarts the same one for each change.
        Engine::Ref<ResizeBody> self(this);
        scaleAnimation = Engine::Tweens::Float(renderScale, 1.0f, ResizeAnimationSeconds,
                                               Engine::Action<float>([self](float value) {
                                                   if (ResizeBody* resize = self.Get()) {
                                                       resize->SetRenderScale(value);
                                                   }
                                               }))
                             .SetEase(Engine::Ease::OutBack)
                             .SetAutoKill(false)
                             .SetAutoPlay(false)
                             .SetTarget(this);
        audioSource = GetComponentInChildren<Engine::AudioSource>(true);
        Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
        if (audioSource && character != nullptr && !character->IsControlledLocally()) {
            audioSource->SetVolume(audioSource->volume() * ResizeRemoteVolume);
        }
        scaleUpClip_ = ResizeClip(scaleUp);
        scaleDownClip_ = ResizeClip(scaleDown);
    }
    // Guards against a second subscription, and tells OnDestroy whether there is one to remove.
    if (!listening_) {
        listening_ = true;
        trackIsScaled.OnChanged.Add(Engine::Action<bool>::Bind<&ResizeBody::OnIsScaledChanged>(this));
    }
    // Comes last, once the consumer, the body, the animation and the listener are in place.
    OnReady();
}

void ResizeBody::OnDestroy() {
    SuperpowerBase::OnDestroy();
    if (listening_) {
        listening_ = false;
        trackIsScaled.OnChanged.Remove(Engine::Action<bool>::Bind<&ResizeBody::OnIsScaledChanged>(this));
    }
    scaleAnimation.Kill();
    if (isScaled) {
        // The record outlives the hero: a hero gone while big must not leave its player stronger.
        SetAttackFactor(1.0f);
    }
}

void ResizeBody::Update() {
    if (!IsReady()) {
        return;
    }
    // The decision comes before the check, so the deciding machine reacts to its own change in the
    // same Update.
    if (CanDecide()) {
        UpdateScaling();
    }
    trackIsScaled.Check(isScaled);
}

void ResizeBody::UpdateScaling() {
    Character::Hero* owner = Hero();
    Character::EnergyConsumer* consumer = GetEnergyConsumer();
    if (owner == nullptr || consumer == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    // Health is part of CanConsume, so a knocked-out hero is not usable. If big, it then fails the
    // Healthy test of the last branch too, and so neither pays nor shrinks.
    const bool usable =
        owner->Input().Super.State() && consumer->CanConsume() && CanBeUsed() && now > scaleLockedTimestamp;
    if (usable && isScaled) {
        consumer->Consume();
    } else if (usable) {
        // Growing itself costs nothing; payment starts with the next Update that finds the hero
        // big.
        TryGrow(*owner, now);
    } else if (isScaled && ResizeHealthy(*owner)) {
        Shrink(*owner);
    }
}

void ResizeBody::TryGrow(Character::Hero& owner, float now) {
    Character::HeroPhysicsScaler* scaler = heroScaler.Get();
    Engine::Vector3 pelvis;
    // Without a built body (its build was logged) there is nothing to grow into: as if there were no room.
    if (scaler == nullptr || !scaler->HasScaledBody(Props.scale) ||
        !scaler->IsItSafeToScale(Props.scale, pelvis)) {
        // A failed try at time 10 blocks the next until after 10.5, which spares a fit test on
        // every frame the button is held. This lock is not synchronised, so only the deciding
        // machine knows of it.
        scaleLockedTimestamp = now + ResizeRetryDelay;
        return;
    }
    // `pelvis` is the position handed through the fit test, so the body is placed where it was
    // tested.
    WearBody(owner, Props.scale, pelvis);
    SetScaled(true);
    if (Props.disableEnergyCollectionWhenScaled) {
        owner.Status()->collectEnergy = false;
    }
}

void ResizeBody::Shrink(Character::Hero& owner) {
    if (const Engine::Transform* pelvis = owner.Body.Pelvis.trans.Get()) {
        WearBody(owner, 1.0f, pelvis->position());
    }
    SetScaled(false);
    // Turned back on whatever the tuning says; there is no earlier value to restore.
    owner.Status()->collectEnergy = true;
}

// Compares rounded scales: a tuning of 1.004 rounds to 1, the body already worn, and swaps
// nothing.
void ResizeBody::WearBody(Character::Hero& owner, float scale, const Engine::Vector3& pelvis) {
    Character::HeroPhysicsScaler* scaler = heroScaler.Get();
    // A scale that rounds to the body worn already (a tuning of 1) has nothing to swap.
    if (scaler != nullptr &&
        !Engine::Mathf::Approximately(owner.Body.scale, Character::HeroPhysicsScaler::RoundScale(scale))) {
        scaler->ScaleBody(scale, pelvis);
    }
}

// Marks the field dirty only on a real change.
void ResizeBody::SetScaled(bool value) {
    if (isScaled != value) {
        isScaled = value;
        SetDirtyBit(IsScaledBit);
    }
}

void ResizeBody::SetRenderScale(float value) {
    renderScale = value;
    Character::Hero* owner = Hero();
    if (Character::HeroTransformSyncher* syncher = owner != nullptr ? owner->Syncher() : nullptr) {
        syncher->SetScale(value);
    }
}

void ResizeBody::OnIsScaledChanged(bool scaled) {
    // Set on each machine from its own clock, so UIReadyToUse shows the wait everywhere: a shrink
    // at time 20 locks growth until after 21.
    if (!scaled) {
        scaleLockedTimestamp = Engine::Time::time() + ResizeShrinkLock;
    }
    SetAttackFactor(scaled ? Props.attackMultiplier : 1.0f);
    const float goal = scaled ? Props.scale : defaultScale;
    // Without graphics StartUp builds no animation, so the scale jumps straight to its goal.
    if (IsHeadless) {
        SetRenderScale(goal);
        return;
    }
    // Starts from the scale shown now, so letting go halfway, say at 1.6, shrinks from 1.6 without
    // a jump.
    scaleAnimation.ChangeValues(renderScale, goal);
    scaleAnimation.Restart();
    PlaySound(scaled);
}

// The record is looked up through the hero once and then kept, so OnDestroy can still reset the
// factor when the hero is gone. A failed lookup is tried again on the next call.
void ResizeBody::SetAttackFactor(float factor) {
    if (!record_) {
        Character::Hero* owner = Hero();
        Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
        record_ = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    }
    if (PlayerData* record = record_.Get()) {
        record->AttackMultipliers.Set(ResizeAttackKey, factor);
    }
}

void ResizeBody::PlaySound(bool scaled) {
    Engine::AudioSource* source = audioSource.Get();
    Character::Hero* owner = Hero();
    if (source == nullptr || owner == nullptr) {
        return;
    }
    if (const auto breast = owner->BreastPosition()) {
        source->transform()->SetPosition(*breast);
    }
    source->SetClip(scaled ? scaleUpClip_ : scaleDownClip_);
    // A small random pitch keeps repeated sounds from being identical.
    source->SetPitch(Engine::Random::Range(0.9f, 1.1f));
    source->Play();
}

} // namespace Vorn::Gameplay::Super
