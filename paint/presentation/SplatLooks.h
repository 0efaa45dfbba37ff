#pragma once
// The splat's looks: a renderer and a blob whose blend shape swells, both in the side's "splat" material
// (set only when the side changes), and particles turned along their flight as they slow.

#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/TeamGraphics.h"
#include "paint/presentation/SplatComponent.h"

#include <vector>

namespace Vorn::Gameplay::Presentation {

class SplatRenderer : public SplatComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatRenderer")
public:
    static const Engine::FieldTable& DesignerFields();
    bool IsFinished() const override { return true; }
    void OnTeamChanged() override;

    Engine::Ref<Engine::Renderer> rend;
    Character::TeamGraphics::MaterialReference materialReference{"splat"};
};

class SplatBlendShape : public SplatComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatBlendShape")
public:
    /// How long a blob out of every camera's sight may run before the splat is ended.
    static constexpr float OffScreenGrace = 0.1f;

    static const Engine::FieldTable& DesignerFields();
    bool IsFinished() const override;
    void OnStart() override;
    void OnTeamChanged() override;

    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMesh;
    Character::TeamGraphics::MaterialReference materialReference{"splat"};
    int index = 0;
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float delay = 0.0f;
    float duration = 0.15f;
    float fromValue = 0.0f;
    float toValue = 100.0f;

protected:
    void Update() override;

private:
    void Apply();
    float startTime_ = 0.0f;
    float endTime_ = 0.0f;
};

class SplatAlignParticlesToVelocity : public SplatComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatAlignParticlesToVelocity")
public:
    static const Engine::FieldTable& DesignerFields();
    bool IsFinished() const override;
    void OnStart() override;

    Engine::Ref<Engine::ParticleSystem> particleFX;
    Engine::AnimationCurve speedOverDuration = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    float delay = 0.0f;
    float duration = 0.5f;

protected:
    void Awake() override;
    void Update() override;

private:
    void Align();
    std::vector<Engine::Particle> particles_;
    float startTime_ = 0.0f;
    float endTime_ = 0.0f;
};

} // namespace Vorn::Gameplay::Presentation
