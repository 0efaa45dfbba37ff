#pragma once
// The hero collection screen: one list element per catalog hero, kept current with the inventory's heroes
// and cards, and the count of unlocked heroes. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "menu/collection/HeroVisualizers.h"
#include "menu/collection/InventoryManagerBase.h"
#include "ui/localization/LocalizationEvents.h"
#include "ui/localization/LocalizedTextMesh.h"

namespace Vorn::Game::Menu {

class HeroManager : public InventoryManagerBase<HeroVisualizerListElement, HeroItem> {
    ENGINE_TYPE("Vorn.Game.Menu.HeroManager")
public:
    Engine::Ref<UI::LocalizedTextMesh> heroesLabel;
    /// The elements are made under its transform.
    Engine::Ref<Engine::GameObject> contentSizeFitter;
    Engine::Ref<HeroVisualizerListElement> templateCommon;
    Engine::Ref<HeroVisualizerListElement> templateRare;
    Engine::Ref<HeroVisualizerListElement> templateEpic;
    Engine::Ref<HeroVisualizerListElement> templateLegendary;
    /// The main menu's showcase hero (a component implementing IShowcaseHero); its tap opens the screen.
    Engine::Ref<Engine::Component> mainRagdoll;

    HeroManager() = default;
    HeroManager& operator=(const HeroManager& other);

    void OnInitialize() override;
    void Destroy() override;

    void RefreshPredefinedItems();
    /// Opens the collection when nothing else holds the player: the arena screen shown, no popup open or
    /// just closed, no loading window, and not in a team.
    void OnRagdollClicked();

    /// The menu shell's hero collection, or null without a menu.
    static HeroManager* FromMenu();

    static const Engine::FieldTable& DesignerFields();

private:
    void OnLanguageChanged(UI::LanguagePreset*) { RefreshPredefinedItems(); }
    HeroVisualizerListElement* TemplateFor(Lumio::Shared::Models::Rarity rarity) const;
};

} // namespace Vorn::Game::Menu
