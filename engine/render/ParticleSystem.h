#pragma once
// A particle system on the null backend: particles are born, moved and aged every frame (after
// LateUpdate, with the frame's game time) so that counts, positions and play states read as on a device.
//
// States: stopped, playing or paused. Play starts from time 0 (or resumes a pause); while playing the
// emission module emits over time, and Emit adds particles at once. Stop ends emission; the system stays
// playing until its last particle dies, unless the stop clears. A non-looping system stops emitting
// after its duration. Play, Stop, Pause and Clear reach the child systems too unless told otherwise.
// Randomness comes from each system's own generator, never from the game's global one, so effects do
// not change gameplay picks. Every call is recorded by the null backend ("emit 5 on Sparks").

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleModules.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class ParticleSystem : public Component {
    ENGINE_TYPE("Engine.ParticleSystem")
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem& other);

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    ShapeModule& shape() { return shape_; }
    ColorOverLifetimeModule& colorOverLifetime() { return colorOverLifetime_; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    /// Removes every live particle; the play state stays.
    void Clear(bool withChildren = true);

    /// Emits `count` particles from the shape with the modules' start values.
    void Emit(int count);
    /// Emits `count` particles with `params` replacing the modules' values where set.
    void Emit(const EmitParams& params, int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    /// Playing, or particles still alive (this system or, with children, any child). The argument is
    /// required: IsAlive() without one is the object's own life (Object::IsAlive).
    bool IsAlive(bool withChildren) const;
    using Component::IsAlive;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    /// Copies up to `out.size()` live particles into `out`; returns how many.
    int GetParticles(std::span<Particle> out) const;
    std::vector<Particle> GetParticles() const { return particles_; }
    /// Replaces the live particles by the first `size` of `particles`; ones whose lifetime is over die.
    void SetParticles(std::span<const Particle> particles, int size);
    void SetParticles(std::span<const Particle> particles) {
        SetParticles(particles, static_cast<int>(particles.size()));
    }

    /// The colour a particle shows now: its start colour times the colour over its life.
    Color GetCurrentColor(const Particle& particle) const;

    std::uint32_t randomSeed() const { return seed_; }
    void SetRandomSeed(std::uint32_t seed) { seed_ = seed, random_ = seed != 0 ? seed : 1u; }

    /// Advances every awake system on an active object by one frame (the render layer calls it).
    static void SimulateAll(float scaledDelta, float unscaledDelta);
    /// Advances this system alone.
    void Simulate(float deltaSeconds);

    /// A template's main-module values: "duration", "loop", "playOnAwake", "maxParticles".
    static const FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& action);
    void EmitOne(const EmitParams* params);
    float Random01();
    void Record(const std::string& what) const;

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    ColorOverLifetimeModule colorOverLifetime_;
    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::uint32_t seed_;
    std::uint32_t random_;
};

} // namespace Engine
