#pragma once
// The presentation components of a hero, gathered once on a process with graphics; all null on a
// headless one. A costume or skin change replaces some of them while the hero lives.

#include "engine/core/Ref.h"

namespace Engine {
class SkinnedMeshRenderer;
namespace UI {
class Canvas;
}
} // namespace Engine

namespace Vorn::Character {

class Hero;
class PlayerStatusUI;
class PlayerParticles;
class PlayerRendererComponents;
class PlayerSkinnedMesh;

struct HeroComponentReferences {
    Engine::Ref<PlayerStatusUI> statusUI;
    Engine::Ref<Engine::UI::Canvas> statusCanvas;
    Engine::Ref<PlayerParticles> particles;
    Engine::Ref<PlayerRendererComponents> rendering;
    Engine::Ref<PlayerSkinnedMesh> playerSkinnedMesh;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;

    /// Inactive children count too.
    void Setup(const Hero& hero);
};

} // namespace Vorn::Character
