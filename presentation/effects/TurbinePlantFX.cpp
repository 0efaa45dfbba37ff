/*
 * Turns the wind's strength into particles and three sounds. Each Update compares the strength
 * with the previous frame's to pick a state, scales the particles by it, then eases the loop's
 * volume towards a target that depends on the state. Entering the rising or falling state plays
 * its one-shot sound, and the loop is faded in and out around those two.
 */
#include "presentation/effects/TurbinePlantFX.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "match/RangeFields.h"
#include "match/arena/TurbinePlantWind.h"

#include <cmath>

namespace Vorn::Gameplay {

namespace {
bool Near(float a, float b) {
    return std::fabs(a - b) <= TurbinePlantWind::Epsilon;
}
} // namespace

const Engine::FieldTable& TurbinePlantFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("wind", &TurbinePlantFX::wind)
                                  .Field("windFX", &TurbinePlantFX::windFX)
                                  .Field("attackSfx", &TurbinePlantFX::attackSfx)
                                  .Field("loopSfx", &TurbinePlantFX::loopSfx)
                                  .Field("decaySfx", &TurbinePlantFX::decaySfx)
                                  .Field("particleLifetime", &TurbinePlantFX::particleLifetime)
                                  .Field("particleSpeed", &TurbinePlantFX::particleSpeed)
                                  .Field("particleSize", &TurbinePlantFX::particleSize);
    return table;
}

void TurbinePlantFX::Start() {
    // The system is started once with emission off; from then on Update only switches emission.
    if (Engine::ParticleSystem* particles = windFX.Get()) {
        particles->emission().enabled = false;
        particles->Play();
    }
    if (Engine::AudioSource* loop = loopSfx.Get()) {
        loop->SetLoop(true);
        loop->SetVolume(0.0f);
    }
}

void TurbinePlantFX::Update() {
    const TurbinePlantWind* source = wind.Get();
    if (source == nullptr) {
        return;
    }
    const float strength = source->Strength();
    // Change is tested before level, so a wind still rising near 1 stays in Attack. A steady
    // strength between the ends, say 0.6 after a rise, matches no branch and keeps the last state.
    if (strength > prevStrength) {
        Enter(WindState::Attack);
    } else if (strength < prevStrength) {
        Enter(WindState::Decay);
    } else if (Near(strength, 0.0f)) {
        state = WindState::Idle;
    } else if (Near(strength, 1.0f)) {
        state = WindState::Loop;
    }
    if (Engine::ParticleSystem* particles = windFX.Get()) {
        particles->emission().enabled = strength > TurbinePlantWind::Epsilon;
        auto& main = particles->main();
        main.startLifetimeMultiplier = particleLifetime.Lerp(strength);
        main.startSpeedMultiplier = particleSpeed.Lerp(strength);
        main.startSizeYMultiplier = particleSize.Lerp(strength);
    }
    // Stored only after the comparison above, which needs the previous frame's value.
    prevStrength = strength;
    MoveLoopVolume(TargetLoopVolume());
}

// Called only with Attack or Decay. The early return keeps the sound from restarting on every
// frame of a long rise or fall.
void TurbinePlantFX::Enter(WindState next) {
    if (state == next) {
        return;
    }
    state = next;
    Engine::AudioSource* sound = next == WindState::Attack ? attackSfx.Get() : decaySfx.Get();
    if (sound != nullptr) {
        sound->Play();
    }
}

float TurbinePlantFX::TargetLoopVolume() const {
    const Engine::AudioSource* loop = loopSfx.Get();
    const float volume = loop != nullptr ? loop->volume() : 0.0f;
    switch (state) {
    case WindState::Attack: {
        const Engine::AudioSource* attack = attackSfx.Get();
        // The loop is held silent until the attack clip has at most LoopOverlap left, so the two
        // overlap. A missing or finished attack sound lets the loop in at once.
        const bool ending = attack == nullptr || !attack->isPlaying() || attack->clip() == nullptr ||
                            attack->clip()->length() - attack->time() <= LoopOverlap;
        return ending ? 1.0f : 0.0f;
    }
    case WindState::Loop:
        return 1.0f;
    case WindState::Decay: {
        const Engine::AudioSource* decay = decaySfx.Get();
        // Returning the current volume holds the loop steady: it starts to fade only once the
        // decay sound has played for longer than LoopOverlap.
        return decay != nullptr && decay->isPlaying() && decay->time() > LoopOverlap ? 0.0f : volume;
    }
    case WindState::Idle:
        return 0.0f;
    }
    return 0.0f;
}

void TurbinePlantFX::MoveLoopVolume(float target) {
    Engine::AudioSource* loop = loopSfx.Get();
    if (loop == nullptr) {
        return;
    }
    // Each call closes a quarter of the gap, so from 0 towards 1 the volume goes 0.25, 0.4375,
    // 0.578. The target is approached but not reached exactly, hence the 0.01 threshold below for
    // stopping the source.
    loop->SetVolume(loop->volume() + (target - loop->volume()) * 0.25f);
    if (loop->volume() > 0.01f) {
        if (!loop->isPlaying()) {
            loop->Play();
        }
    } else if (loop->isPlaying()) {
        loop->Stop();
    }
}

} // namespace Vorn::Gameplay
