/*
 * Stands in for both presentation interfaces and appends calls to public vectors, which a test
 * reads afterwards in call order. The constructors install a recorder and the destructors reset
 * the interface, so a recorder works for the length of its scope. Calls not overridden here fall
 * to the base classes. The two recorders keep separate particle lists, so read the one whose
 * interface the tested code calls.
 */
#pragma once
// The match presentation and the Supers' presentation as the placed Supers' looks call them, recording
// each sound, particle, pool and slow motion asked for. Install both in a test; they uninstall themselves.

#include "engine/math/Vector3.h"
#include "match/IMatchPresentation.h"
#include "supers/ISuperPresentation.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay::Super::Testing {

// The parent is kept as passed and not owned, so read through it only while that transform lives.
// It stays null for particles recorded by RecordingMatchLooks.
struct PlayedParticle {
    std::string pool;
    Engine::Vector3 at;
    const Engine::Transform* parent = nullptr;
};

struct PlayedSound {
    std::string set;
    Engine::Vector3 at;
    float volume = 0.0f;
};

class RecordingMatchLooks : public NoMatchPresentation {
public:
    RecordingMatchLooks() { Install(this); }
    ~RecordingMatchLooks() override { Reset(); }
    // A copy would not be installed, yet its destructor would reset the interface under the
    // recorder that is.
    RecordingMatchLooks(const RecordingMatchLooks&) = delete;
    RecordingMatchLooks& operator=(const RecordingMatchLooks&) = delete;

    void PlayParticle(const std::string& pool, const Engine::Vector3& at) override {
        particles.push_back({pool, at, nullptr});
    }
    void PlaySlowMotion(Character::Hero& hero, const SlowMotionSettings&) override {
        slowMotions.push_back(&hero);
    }

    std::vector<PlayedParticle> particles;
    std::vector<const Character::Hero*> slowMotions;
};

class RecordingSuperLooks : public NoSuperPresentation {
public:
    RecordingSuperLooks() { Install(this); }
    ~RecordingSuperLooks() override { Reset(); }
    RecordingSuperLooks(const RecordingSuperLooks&) = delete;
    RecordingSuperLooks& operator=(const RecordingSuperLooks&) = delete;

    void PlaySound(const std::string& set, const Engine::Vector3& at, float volumeFactor) override {
        sounds.push_back({set, at, volumeFactor});
    }
    void PlayParticle(const std::string& pool, const Engine::Vector3& at, Engine::Transform* parent,
                      float) override {
        particles.push_back({pool, at, parent});
    }
    void AddParticlePool(const std::string& pool, Engine::GameObject&) override { pools.push_back(pool); }
    // ShowAsClone makes this call once per run, so a clone shown twice is listed twice.
    void RemoveCloneExtras(Character::Hero& clone) override { strippedClones.push_back(&clone); }
    // Returns true for any object and leaves it untouched; only the number of calls is kept.
    bool OptimiseForServer(Engine::GameObject&) override {
        ++optimised;
        return true;
    }

    std::vector<PlayedSound> sounds;
    std::vector<PlayedParticle> particles;
    std::vector<std::string> pools;
    std::vector<const Character::Hero*> strippedClones;
    int optimised = 0;
};

} // namespace Vorn::Gameplay::Super::Testing
