/*
 * Swaps a splat's material when its team changes, and drives a blend shape weight and particle
 * rotations from designer curves. The two timed components fix their start and end from Now() in
 * OnStart, apply a first value at once and reapply it from Update, feeding the curve with Progress
 * over those two times. Their IsFinished only compares the clock with the end, and the visualizer
 * polls it to learn when the splat may end. The team is read through the component's `visualizer`
 * reference, which may be empty.
 */
#include "paint/presentation/SplatLooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "paint/presentation/SplatVisualizer.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Vorn::Gameplay::Presentation {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Below this squared speed a particle has no direction to face.
constexpr float StillParticleSqr = 1e-10f;

// Falls back to team 0 without a visualizer. The visualizer stores its new team before it calls
// OnTeamChanged, so callers here already get the new one.
std::uint8_t TeamOf(const Engine::Ref<SplatVisualizer>& visualizer) {
    const SplatVisualizer* owner = visualizer.Get();
    return owner != nullptr ? owner->TeamId() : 0;
}

// Brings an angle into 0 to 360. fmod keeps the sign of its input, so a negative rest is lifted by
// a turn: 725 gives 5, and -30 gives 330.
float Wrapped(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

} // namespace

const Engine::FieldTable& SplatRenderer::DesignerFields() {
    static const auto table = Engine::FieldTable(&SplatComponent::DesignerFields())
                                  .Field("rend", &SplatRenderer::rend)
                                  .Field("materialReference", &SplatRenderer::materialReference);
    return table;
}

// The visualizer calls this only when the team differs from that of the previous splat on the same
// pooled object, so the material set here has to last across reuses.
void SplatRenderer::OnTeamChanged() {
    if (Engine::Renderer* renderer = rend.Get()) {
        renderer->SetSharedMaterial(materialReference.Get(TeamOf(visualizer)));
    }
}

const Engine::FieldTable& SplatBlendShape::DesignerFields() {
    static const auto table = Engine::FieldTable(&SplatComponent::DesignerFields())
                                  .Field("skinnedMesh", &SplatBlendShape::skinnedMesh)
                                  .Field("materialReference", &SplatBlendShape::materialReference)
                                  .Field("index", &SplatBlendShape::index)
                                  .Field("curve", &SplatBlendShape::curve)
                                  .Field("delay", &SplatBlendShape::delay)
                                  .Field("duration", &SplatBlendShape::duration)
                                  .Field("fromValue", &SplatBlendShape::fromValue)
                                  .Field("toValue", &SplatBlendShape::toValue);
    return table;
}

bool SplatBlendShape::IsFinished() const {
    return Now() > endTime_;
}

// With Now() at 10, a delay of 0.1 and a duration of 0.15, the swelling runs from 10.1 to 10.25.
// Applying at once replaces the weight left by the previous splat on this pooled object.
void SplatBlendShape::OnStart() {
    startTime_ = Now() + delay;
    endTime_ = startTime_ + duration;
    Apply();
}

void SplatBlendShape::Update() {
    const Engine::SkinnedMeshRenderer* mesh = skinnedMesh.Get();
    // The grace counts from the delayed start, so the difference is negative during the delay and
    // an unseen blob is not ended then. With a start of 10.1 the check can first pass after 10.2.
    if (mesh != nullptr && !mesh->isVisible() && Now() - startTime_ > OffScreenGrace) {
        // Nobody sees it swell: the splat is done.
        if (SplatVisualizer* owner = visualizer.Get(); owner != nullptr && owner->IsRunning()) {
            // Ends the whole splat, not just this blob. The object may be back in its pool
            // afterwards, so Update returns without touching the mesh.
            owner->OnEnd();
        }
        return;
    }
    Apply();
}

void SplatBlendShape::Apply() {
    if (Engine::SkinnedMeshRenderer* mesh = skinnedMesh.Get()) {
        // The clamp keeps a curve's overshoot from passing either end value: going from 0 to 100,
        // a curve value of 0.5 gives 50 and 1.2 still gives 100.
        const float c = std::clamp(curve.Evaluate(Progress(Now(), startTime_, endTime_)), 0.0f, 1.0f);
        mesh->SetBlendShapeWeight(index, fromValue + c * (toValue - fromValue));
    }
}

void SplatBlendShape::OnTeamChanged() {
    if (Engine::SkinnedMeshRenderer* mesh = skinnedMesh.Get()) {
        mesh->SetSharedMaterial(materialReference.Get(TeamOf(visualizer)));
    }
}

const Engine::FieldTable& SplatAlignParticlesToVelocity::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&SplatComponent::DesignerFields())
            .Field("particleFX", &SplatAlignParticlesToVelocity::particleFX)
            .Field("speedOverDuration", &SplatAlignParticlesToVelocity::speedOverDuration)
            .Field("delay", &SplatAlignParticlesToVelocity::delay)
            .Field("duration", &SplatAlignParticlesToVelocity::duration);
    return table;
}

void SplatAlignParticlesToVelocity::Awake() {
    // A system set by the designer wins; otherwise the one on this object is used.
    if (!particleFX) {
        particleFX = GetComponent<Engine::ParticleSystem>();
    }
}

bool SplatAlignParticlesToVelocity::IsFinished() const {
    return Now() > endTime_;
}

void SplatAlignParticlesToVelocity::OnStart() {
    if (const Engine::ParticleSystem* particles = particleFX.Get()) {
        // The buffer is sized here and reused by each Align, so a later rise of maxParticles is
        // not seen until the next start. A limit of 0 or less leaves it empty, and Align then does
        // nothing.
        particles_.resize(static_cast<std::size_t>(std::max(particles->main().maxParticles, 0)));
    }
    startTime_ = Now() + delay;
    endTime_ = startTime_ + duration;
    Align();
}

void SplatAlignParticlesToVelocity::Update() {
    const Engine::ParticleSystem* particles = particleFX.Get();
    if (particles != nullptr && particles->isPlaying()) {
        Align();
    }
}

void SplatAlignParticlesToVelocity::Align() {
    Engine::ParticleSystem* system = particleFX.Get();
    if (system == nullptr || particles_.empty()) {
        return;
    }
    const int count = system->GetParticles(std::span<Engine::Particle>(particles_));
    // The weight blends from the particle's own rotation (0) to its flight direction (1). The
    // default curve falls from 1 to 0, so the turning fades out. The result is written back, so
    // the next frame blends from the already turned rotation.
    const float w = speedOverDuration.Evaluate(Progress(Now(), startTime_, endTime_));
    for (int i = 0; i < count; ++i) {
        Engine::Particle& particle = particles_[static_cast<std::size_t>(i)];
        if (particle.velocity.SqrMagnitude() < StillParticleSqr) {
            continue;
        }
        const Quaternion facing = Quaternion::LookRotation(particle.velocity, Vector3::up);
        const Vector3 euler =
            Quaternion::Lerp(Quaternion::Euler(particle.rotation3D), facing, w).EulerAngles();
        particle.rotation3D = Vector3{Wrapped(euler.x), Wrapped(euler.y), Wrapped(euler.z)};
    }
    // Only the first `count` entries were filled by this read; those behind them may be left from
    // earlier frames.
    system->SetParticles(
        std::span<const Engine::Particle>(particles_.data(), static_cast<std::size_t>(count)));
}

} // namespace Vorn::Gameplay::Presentation
