#pragma once
// The presentation components on a hero object that the hero only looks for (their behaviour belongs to
// the match presentation): status panel, particles, renderer set and the tinted skinned mesh.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassEvent.h"

#include <functional>

namespace Engine {
class Transform;
}

namespace Vorn::Character {

class PlayerStatusUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerStatusUI")
};

class PlayerParticles : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerParticles")
};

class PlayerRendererComponents : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerRendererComponents")
};

class PlayerSkinnedMesh : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerSkinnedMesh")
public:
    /// Called after the body renderer's materials were replaced (a costume); the presentation re-reads
    /// its material slots.
    virtual void OnMaterialsChanged() {}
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
    /// Set by the presentation where the highlight exists: how long it lasts; 0 without one.
    static inline std::function<float()> duration;
    static float Duration() { return duration ? duration() : 0.0f; }
};

} // namespace Vorn::Character

namespace Vorn::Character {

/// Each hero's footsteps and power-punch charge tone; the hero only carries it.
class PlayerSFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.PlayerSFX")
};

} // namespace Vorn::Character
