#pragma once
// The splat's untimed parts: a particle burst that lasts while it plays, and a sound at the splat.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "paint/presentation/SplatComponent.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

namespace Vorn::Gameplay::Presentation {

class SplatParticleSystem : public SplatComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatParticleSystem")
public:
    static const Engine::FieldTable& DesignerFields();
    bool IsFinished() const override;
    void OnStart() override;

    Engine::Ref<Engine::ParticleSystem> particleFX;
};

class SplatSFX : public SplatComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatSFX")
public:
    static const Engine::FieldTable& DesignerFields();
    bool IsFinished() const override { return true; }
    void OnStart() override;

    UI::SoundIdentityReferenceArray splatSFX;
};

} // namespace Vorn::Gameplay::Presentation
