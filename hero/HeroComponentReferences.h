#pragma once
// The presentation components of a hero, gathered once on a process with graphics; all null on a
// headless one.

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
    PlayerStatusUI* statusUI = nullptr;
    Engine::UI::Canvas* statusCanvas = nullptr;
    PlayerParticles* particles = nullptr;
    PlayerRendererComponents* rendering = nullptr;
    PlayerSkinnedMesh* playerSkinnedMesh = nullptr;
    Engine::SkinnedMeshRenderer* skinnedMeshRenderer = nullptr;

    /// Inactive children count too.
    void Setup(const Hero& hero);
};

} // namespace Vorn::Character
