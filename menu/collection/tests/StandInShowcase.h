/*
 * Stands in for the menu's showcase behind IShowcaseHero, so that a screen can be tested without a
 * real hero model. Make builds the object, one anchor and the skin target; Create then only
 * records the hero id, and ApplySkins swaps what the target wears. ApplySkins goes through the
 * target that Make sets, so a showcase has to come from Make before it can wear skins.
 */
#pragma once
// A showcase that only wears skins and remembers its hero: what the screens see of the menu's showcase.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "hero/Skin.h"
#include "hero/SkinTarget.h"
#include "menu/collection/ShowcaseHero.h"

namespace Vorn::Game::Menu::Testing {

class StandInShowcase : public Engine::Behaviour, public IShowcaseHero {
    ENGINE_TYPE("Vorn.Game.Menu.Testing.StandInShowcase")
public:
    Engine::Ref<Character::SkinTarget> target;
    std::string hero;
    bool visible = false;

    StandInShowcase() = default;
    // Copies nothing: the assigned showcase keeps its own target, hero, visibility and listeners.
    StandInShowcase& operator=(const StandInShowcase&) { return *this; }

    /// A showcase object with a skin target whose one anchor is "head_bone".
    static StandInShowcase* Make() {
        auto* object = Engine::GameObject::Create("Showcase");
        auto* showcase = object->AddComponent<StandInShowcase>();
        auto* head = Engine::GameObject::Create("head_bone", object->transform());
        auto* skins = object->AddComponent<Character::SkinTarget>();
        skins->anchors = {Engine::Ref<Engine::Transform>(head->transform())};
        showcase->target = skins;
        return showcase;
    }

    void Create(const std::string& heroId) override { hero = heroId; }
    void ApplySkins(const std::vector<std::string>& skinIds) override {
        // The old skins go first, so a second call replaces the set instead of adding to it.
        target->DestroyAll();
        Character::Skin::Spawn(*target, skinIds);
    }
    void SetVisibility(bool value) override { visible = value; }
    std::string HeroId() const override { return hero; }
    // Holds a value even when no hero was created, then an empty string, and clearing it changes
    // nothing.
    std::optional<std::string> LastCreatedHeroId() const override { return hero; }
    void ClearLastCreatedHeroId() override {}
    Character::SkinTarget* SkinTarget() override { return target.Get(); }
    Engine::Transform* MakerTransform() override { return transform(); }
    Engine::Transform* BoneRoot() override { return transform(); }
    Engine::Event<>& OnTapped() override { return tapped; }

    Engine::Event<> tapped;
};

} // namespace Vorn::Game::Menu::Testing
