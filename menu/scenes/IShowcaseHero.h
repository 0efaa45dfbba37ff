#pragma once
// What the collection screens need of the menu's showcase hero. The showcase ragdoll implements it; the
// screens hold the component by reference and reach these operations through AsShowcase.

#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Vorn::Character {
class SkinTarget;
}

namespace Vorn::Game::Menu {

class IShowcaseHero {
public:
    virtual ~IShowcaseHero() = default;
    /// Builds the hero of that id; the same hero again keeps it.
    virtual void Create(const std::string& heroId) = 0;
    virtual void ApplySkins(const std::vector<std::string>& skinIds) = 0;
    virtual void SetVisibility(bool visible) = 0;
    /// The hero shown; empty before the first Create.
    virtual std::string HeroId() const = 0;
    virtual std::optional<std::string> LastCreatedHeroId() const = 0;
    virtual void ClearLastCreatedHeroId() = 0;
    /// Where the shown hero's skins are applied; null before a hero is built.
    virtual Character::SkinTarget* SkinTarget() = 0;
    /// The ragdoll maker's transform, under which costumes are put on; null before a hero is built.
    virtual Engine::Transform* MakerTransform() = 0;
    /// The ragdoll maker's bone root, which the screens pulse; null before a hero is built.
    virtual Engine::Transform* BoneRoot() = 0;
    /// Raised when the player taps the showcase hero.
    virtual Engine::Event<>& OnTapped() = 0;
};

} // namespace Vorn::Game::Menu
