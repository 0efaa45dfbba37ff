#pragma once
// The presentation components on a hero object that the hero only looks for (their behaviour belongs to
// the match presentation): status panel, particles, renderer set, the tinted skinned mesh, the hero's sounds
// and the local player's direction marker.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassEvent.h"
#include "engine/math/Color.h"

#include <functional>
#include <memory>

namespace Engine {
class Material;
class Transform;
struct Vector3;
} // namespace Engine

namespace Vorn::Character {

class PlayerStatusUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerStatusUI")
};

class PlayerParticles : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerParticles")
public:
    /// Shows or hides the movement particles (turning dust and footsteps), as a swimming hero has none.
    virtual void SetMovementParticlesShown(bool /*shown*/) {}
};

class PlayerRendererComponents : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerRendererComponents")
public:
    /// Scales the attached pieces with a resized hero; nothing where the presentation does not attach any.
    virtual void SetScale(float) {}
};

class PlayerSkinnedMesh : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerSkinnedMesh")
public:
    /// Called after the body renderer's materials were replaced (a costume); the presentation re-reads
    /// its material slots.
    virtual void OnMaterialsChanged() {}

    // The body's look as the gameplay effects set it (a flash in the paint colour, say); the presentation
    // owns the material. Without one, nothing is shown and nothing changes.
    /// The body's own material, whose colour may be set; null without one.
    virtual std::shared_ptr<Engine::Material> BodyMaterial() { return nullptr; }
    /// The colour the body returns to after an effect.
    virtual Engine::Color DefaultBodyColor() const { return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f); }
    virtual bool UseRim() { return false; }
    virtual void SetUseRim(bool /*value*/) {}
    virtual Engine::Color RimColor() { return Engine::Color(0.0f, 0.0f, 0.0f, 0.0f); }
    virtual void SetRimColor(const Engine::Color& /*value*/) {}
    virtual void SetEmissionColor(const Engine::Color& /*value*/) {}
};

/// The hero's movement sounds; disabled, the hero is silent.
class PlayerSFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerSFX")
};

/// The marker of the local player's facing, on the local player's hero only.
class LocalPlayerDirectionIndicator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.LocalPlayerDirectionIndicator")
};

/// A mesh under a skin element that looks different on the local player's own hero; asked to refresh
/// when the element is hung on a target.
class LocalPlayerMeshProperties : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.LocalPlayerMeshProperties")
public:
    virtual void Check() {}
};

/// The Super highlight cinematic as the hero sees it: the presentation raises `OnStop` when it ends.
struct SuperCoolEffect {
    static inline Engine::ClassEvent<> OnStop;
    /// Set by the presentation where the highlight exists: records the renderers under a root made after
    /// the scene started, so the highlight hides and restores them with the rest.
    static inline std::function<void(Engine::Transform&)> defineStates;
    /// Nothing without a highlight.
    static void DefineStates(Engine::Transform& root) {
        if (defineStates) {
            defineStates(root);
        }
    }
    /// Set by the presentation where the highlight exists: whether it plays now.
    static inline std::function<bool()> isPlaying;
    static bool Exists() { return static_cast<bool>(isPlaying); }
    static bool IsPlaying() { return isPlaying && isPlaying(); }
    /// Set by the camera shaker where there is one: a continuous shake of an impulse for seconds.
    static inline std::function<void(const Engine::Vector3& impulse, float duration)> playContinuousShake;
    /// Set by the presentation where the highlight exists: how long it lasts; 0 without one.
    static inline std::function<float()> duration;
    static float Duration() { return duration ? duration() : 0.0f; }
};

} // namespace Vorn::Character
