#pragma once
// The tabs of the hero collection: level, rarity and trophies. Every tap flips the direction, also when it
// switches tabs; the active tab shows its colour and an arrow pointing the direction. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "foundation/core/SceneListeners.h"
#include "menu/collection/HeroSorting.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"

#include <array>

namespace Vorn::Game::Menu {

class HeroListSorter : public Engine::Behaviour,
                       public Components::ISceneStartListener,
                       public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.HeroListSorter")
public:
    Engine::Ref<UI::UIElement> uiElement;
    Engine::Ref<UI::UIButton> sortByLevelButton;
    Engine::Ref<UI::UIButton> sortByRarityButton;
    Engine::Ref<UI::UIButton> sortByTrophyButton;
    SortBy sortBy = SortBy::ByLevel;
    SortType sortType = SortType::Descending;
    Engine::Color selectedColor{1, 1, 1, 1};
    Engine::Color deselectedColor{0, 1, 1, 1};

    HeroListSorter() = default;
    HeroListSorter& operator=(const HeroListSorter& other);

    void OnSceneStart() override;
    void OnSceneDestroy() override;

    void Sort(SortBy by, SortType type);
    void OnTabClicked(SortBy target);
    void Refresh();

    static const Engine::FieldTable& DesignerFields();

private:
    void RefreshTabs();
    void OnLevelClicked() { OnTabClicked(SortBy::ByLevel); }
    void OnRarityClicked() { OnTabClicked(SortBy::ByRarity); }
    void OnTrophyClicked() { OnTabClicked(SortBy::ByTrophy); }
    bool started_ = false;
};

const Engine::EnumTable& DescribeEnum(SortBy);
const Engine::EnumTable& DescribeEnum(SortType);

} // namespace Vorn::Game::Menu
