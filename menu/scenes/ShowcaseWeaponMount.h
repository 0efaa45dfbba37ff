#pragma once
// What a showcase weapon sees of the menu's showcase hero: its body parts, head bone, ragdoll maker, hero id
// and whether it is shown, read from the hero on the same object. The weapons' folder comes before the menu,
// so it declares this view and the menu fills it in. Main thread of a client.

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"

namespace Vorn::Game::Menu {

class ShowcaseRagdollVisualizer;
/// The menu's showcase hero; inside the mount the plain name is the weapons' view it derives from.
using ShowcaseHero = ShowcaseRagdollVisualizer;

class ShowcaseWeaponMount : public Vorn::Menu::ShowcaseRagdollVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.ShowcaseWeaponMount")
public:
    /// The hero's mount, added on its object the first time; it follows the hero's visibility from then on.
    static ShowcaseWeaponMount& Of(ShowcaseHero& hero);

    /// Null while no hero is built.
    Character::HumanoidBodyParts* Body() override;
    Engine::Transform* HeadBone() const override;
    Character::RagdollMaker* Maker() const override;
    std::string HeroId() const override;

protected:
    void OnDestroy() override;

private:
    void Follow(ShowcaseHero& hero);
    void OnHeroVisibility(const bool& value);

    Engine::Ref<ShowcaseHero> hero_;
    Engine::Action<const bool&> visibility_;
};

} // namespace Vorn::Game::Menu
