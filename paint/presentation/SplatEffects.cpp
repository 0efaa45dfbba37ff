/*
 * Both parts act in OnStart, when the splat begins. Only the particle system can keep a splat
 * unfinished, since the sound reports itself as finished from the outset.
 */
#include "paint/presentation/SplatEffects.h"

#include "engine/core/Transform.h"

namespace Vorn::Gameplay::Presentation {

const Engine::FieldTable& SplatParticleSystem::DesignerFields() {
    static const auto table = Engine::FieldTable(&SplatComponent::DesignerFields())
                                  .Field("particleFX", &SplatParticleSystem::particleFX);
    return table;
}

bool SplatParticleSystem::IsFinished() const {
    const Engine::ParticleSystem* particles = particleFX.Get();
    // A missing particle system counts as finished, so it cannot hold the splat up. One that has
    // not been started yet counts as finished too, so the answer means something only after
    // OnStart.
    return particles == nullptr || !particles->isPlaying();
}

void SplatParticleSystem::OnStart() {
    if (Engine::ParticleSystem* particles = particleFX.Get()) {
        particles->Play();
    }
}

const Engine::FieldTable& SplatSFX::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&SplatComponent::DesignerFields()).Field("splatSFX", &SplatSFX::splatSFX);
    return table;
}

void SplatSFX::OnStart() {
    // An empty sound list is allowed and leaves the splat silent.
    if (!splatSFX.IsEmpty()) {
        splatSFX.PlayRandom(transform()->position());
    }
}

} // namespace Vorn::Gameplay::Presentation
