/*
 * Gives the weapons their view of the showcase hero on the same object. The mount holds a
 * reference to the hero and answers each query from it at call time. Visibility is pushed instead:
 * a listener, held from Follow until OnDestroy, copies it into the mount's own IsVisible.
 */
#include "menu/scenes/ShowcaseWeaponMount.h"

#include "engine/core/GameObject.h"
#include "hero/HumanoidBodyParts.h"
#include "hero/RagdollMaker.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"

namespace Vorn::Game::Menu {

ShowcaseWeaponMount& ShowcaseWeaponMount::Of(ShowcaseHero& hero) {
    auto* mount = hero.GetComponent<ShowcaseWeaponMount>();
    if (mount == nullptr) {
        mount = hero.gameObject()->AddComponent<ShowcaseWeaponMount>();
        mount->Follow(hero);
    }
    return *mount;
}

void ShowcaseWeaponMount::Follow(ShowcaseHero& hero) {
    hero_ = &hero;
    visibility_ = Engine::Action<const bool&>::Bind<&ShowcaseWeaponMount::OnHeroVisibility>(this);
    hero.IsVisible.AddListener(visibility_, Networking::ShouldRaise::False);
    // The listener carries later raises only, so the present value is copied by hand; a mount
    // added late would otherwise start out of step with its hero.
    IsVisible.UpdateValue(hero.IsVisible.Value);
}

void ShowcaseWeaponMount::OnHeroVisibility(const bool& value) {
    IsVisible.UpdateValue(value);
}

Character::HumanoidBodyParts* ShowcaseWeaponMount::Body() {
    ShowcaseHero* hero = hero_.Get();
    // The hero's Body member exists even with nothing built, so the maker check is what makes this
    // null.
    return hero != nullptr && hero->Maker() != nullptr ? &hero->Body : nullptr;
}

Engine::Transform* ShowcaseWeaponMount::HeadBone() const {
    const ShowcaseHero* hero = hero_.Get();
    return hero != nullptr && hero->Maker() != nullptr ? hero->head.boneTrans.Get() : nullptr;
}

Character::RagdollMaker* ShowcaseWeaponMount::Maker() const {
    const ShowcaseHero* hero = hero_.Get();
    return hero != nullptr ? hero->Maker() : nullptr;
}

std::string ShowcaseWeaponMount::HeroId() const {
    const ShowcaseHero* hero = hero_.Get();
    return hero != nullptr ? hero->HeroId() : std::string();
}

void ShowcaseWeaponMount::OnDestroy() {
    if (ShowcaseHero* hero = hero_.Get(); hero != nullptr && visibility_) {
        hero->IsVisible.RemoveListener(visibility_);
    }
    visibility_ = {};
}

} // namespace Vorn::Game::Menu
