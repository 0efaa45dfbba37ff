/*
 * Splits a rage into two steps: Apply records the tuning, the end time and the sounds, and a later
 * Update turns the end time into inRage and calls the subclass. Gameplay effects therefore start
 * with that Update, not inside Apply. Awake has to measure the end clip first, because Apply
 * subtracts its length to time the end sound.
 */
#include "supers/targeted/RageTargetController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "hero/Superpower.h"
#include "netcode/NetworkIdentity.h"
#include "supers/targeted/Rage.h"
#include "supers/targeted/TargetedUse.h"
#include "ui/sound/SoundManager.h"

#include <algorithm>

namespace Vorn::Gameplay::Super {
namespace {

/// The length of the sound's clip in the scene's sound manager; 0 without one.
float RageClipLength(const UI::SoundIdentityReference& sound) {
    UI::SoundManager* manager = UI::SoundManager::HasInstanceCheck() ? UI::SoundManager::Inst() : nullptr;
    UI::SoundClipContainer* container = manager != nullptr ? manager->clipContainer.Get() : nullptr;
    // Contains is asked first because the result of GetClip is dereferenced without a check.
    if (container == nullptr || !container->Contains(sound.identityId)) {
        return 0.0f;
    }
    Engine::AudioClip* clip = container->GetClip(sound.identityId)->Clip();
    return clip != nullptr ? clip->length() : 0.0f;
}

} // namespace

const Engine::FieldTable& RageTargetController::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("rageStartSfx", &RageTargetController::rageStartSfx)
                                  .Field("rageEndSfx", &RageTargetController::rageEndSfx)
                                  .Field("rageInfectSfx", &RageTargetController::rageInfectSfx);
    return table;
}

// Only the sounds are copied; the clock, the flags and the identity stay with each instance.
RageTargetController& RageTargetController::operator=(const RageTargetController& other) {
    MonoSpawnable::operator=(other);
    rageStartSfx = other.rageStartSfx;
    rageEndSfx = other.rageEndSfx;
    rageInfectSfx = other.rageInfectSfx;
    return *this;
}

void RageTargetController::Awake() {
    // The registry is joined at set-up, once the controller knows its hero.
    networkIdentity = GetComponentInParent<Netcode::NetworkIdentity>(true);
    if (!Character::Superpower::IsHeadless) {
        rageEndSfxDuration = RageClipLength(rageEndSfx);
    }
}

std::uint32_t RageTargetController::NetId() const {
    const Netcode::NetworkIdentity* identity = networkIdentity.Get();
    return identity != nullptr ? identity->netId() : 0;
}

void RageTargetController::Apply(Rage& rage, bool infected, float duration) {
    ++appliedCount_;
    lastRage = &rage;
    Props = rage.Props;
    // A shorter rage can't cut a longer one: at time 10 with the end at 20, a duration of 5 leaves
    // 20, while 12 moves it to 22.
    rageUntilTime = std::max(rageUntilTime, Engine::Time::time() + duration);
    isInfected = infected;
    if (Character::Superpower::IsHeadless) {
        // The end time is already stored, so a headless machine still runs the rage; its end sound
        // simply stays unscheduled.
        return;
    }
    // With the end at 22 and a clip of 1.5 s, the sound starts at 20.5. A further Apply
    // reschedules it.
    nextRageEndSfxPlayTime = rageUntilTime - rageEndSfxDuration;
    const float volume = IsControlledLocally() ? 1.0f : Targeted::LocalVolume(rage.Hero(), nullptr);
    if (infected) {
        rageInfectSfx.PlayWithMultipliedVolume(volume, -10.0f, std::nullopt, Position());
    } else {
        rageStartSfx.Play(volume, -10.0f, std::nullopt, Position());
    }
}

void RageTargetController::Update() {
    const float now = Engine::Time::time();
    // An end time equal to now counts as over, and the two branches can't both run in one frame.
    if (inRage && rageUntilTime <= now) {
        inRage = false;
        OnInRangeChanged();
    } else if (!inRage && rageUntilTime > now) {
        inRage = true;
        OnInRangeChanged();
    }
    if (now >= nextRageEndSfxPlayTime) {
        // Set to the largest float so that the sound plays once per schedule.
        nextRageEndSfxPlayTime = std::numeric_limits<float>::max();
        rageEndSfx.Play(Position());
    }
}

} // namespace Vorn::Gameplay::Super
