/*
 * Sorts the hero cards of the collection and marks the active sort tab. A tab click flips the
 * direction and calls Sort, while an inventory update or the screen being shown calls Refresh,
 * which repeats Sort with the stored key and direction. Sort records its choice first, moves the
 * cards, and ends in RefreshTabs, which draws the tabs from that record. Listeners are added in
 * OnSceneStart and removed in OnSceneDestroy.
 */
#include "menu/collection/HeroListSorter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/tools/ToolsText.h"
#include "menu/MenuManager.h"
#include "menu/collection/HeroManager.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Game::Menu {

namespace {
using Lumio::Shared::Models::InventoryHero;
using Networking::LumioManager;

// Used for the show event and the hero listener, on adding and removing alike, so that a removal
// matches its registration.
Engine::Action<> RefreshAction(HeroListSorter* self) {
    return Engine::Action<>::Bind<&HeroListSorter::Refresh>(self);
}

} // namespace

const Engine::EnumTable& DescribeEnum(SortBy) {
    // The numbers have to equal the values of the SortBy enumerators, since the table ties a name
    // to its value.
    static const Engine::EnumTable table{{{"ByLevel", 0}, {"ByRarity", 1}, {"ByTrophy", 2}}};
    return table;
}

const Engine::EnumTable& DescribeEnum(SortType) {
    static const Engine::EnumTable table{{{"Ascending", 0}, {"Descending", 1}}};
    return table;
}

// Copies the designer fields but not started_: a copy has registered no listeners until its own
// OnSceneStart runs.
HeroListSorter& HeroListSorter::operator=(const HeroListSorter& other) {
    Engine::Behaviour::operator=(other);
    uiElement = other.uiElement;
    sortByLevelButton = other.sortByLevelButton;
    sortByRarityButton = other.sortByRarityButton;
    sortByTrophyButton = other.sortByTrophyButton;
    sortBy = other.sortBy;
    sortType = other.sortType;
    selectedColor = other.selectedColor;
    deselectedColor = other.deselectedColor;
    return *this;
}

const Engine::FieldTable& HeroListSorter::DesignerFields() {
    // Built once, on the first call. Sort key and direction are listed too, so the designer can
    // set the order the screen starts with.
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &HeroListSorter::uiElement)
                                  .Field("sortByLevelButton", &HeroListSorter::sortByLevelButton)
                                  .Field("sortByRarityButton", &HeroListSorter::sortByRarityButton)
                                  .Field("sortByTrophyButton", &HeroListSorter::sortByTrophyButton)
                                  .Field("sortBy", &HeroListSorter::sortBy)
                                  .Field("sortType", &HeroListSorter::sortType)
                                  .Field("selectedColor", &HeroListSorter::selectedColor)
                                  .Field("deselectedColor", &HeroListSorter::deselectedColor);
    return table;
}

void HeroListSorter::OnSceneStart() {
    // Tells OnSceneDestroy that there are listeners to take off again.
    started_ = true;
    if (UI::UIButton* b = sortByLevelButton.Get()) {
        b->onClickEvent.Add(Engine::Action<>::Bind<&HeroListSorter::OnLevelClicked>(this));
    }
    if (UI::UIButton* b = sortByRarityButton.Get()) {
        b->onClickEvent.Add(Engine::Action<>::Bind<&HeroListSorter::OnRarityClicked>(this));
    }
    if (UI::UIButton* b = sortByTrophyButton.Get()) {
        b->onClickEvent.Add(Engine::Action<>::Bind<&HeroListSorter::OnTrophyClicked>(this));
    }
    if (UI::UIElement* element = uiElement.Get()) {
        element->onShowEvents.Add(RefreshAction(this));
    }
    if (LumioManager::HasInstanceCheck()) {
        // Registered last, after the buttons and the screen, so a refresh raised by the
        // registration itself finds them bound.
        LumioManager::Inst()->Inventory.Heroes.AddListener(RefreshAction(this),
                                                           Networking::ShouldRaise::IfNonDefaultValue);
    }
}

void HeroListSorter::OnSceneDestroy() {
    // A sorter that never started added nothing, so there is nothing to remove.
    if (!started_) {
        return;
    }
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.Heroes.RemoveListener(RefreshAction(this));
    }
    if (UI::UIElement* element = uiElement.Get()) {
        element->onShowEvents.Remove(RefreshAction(this));
    }
    if (UI::UIButton* b = sortByLevelButton.Get()) {
        b->onClickEvent.Remove(Engine::Action<>::Bind<&HeroListSorter::OnLevelClicked>(this));
    }
    if (UI::UIButton* b = sortByRarityButton.Get()) {
        b->onClickEvent.Remove(Engine::Action<>::Bind<&HeroListSorter::OnRarityClicked>(this));
    }
    if (UI::UIButton* b = sortByTrophyButton.Get()) {
        b->onClickEvent.Remove(Engine::Action<>::Bind<&HeroListSorter::OnTrophyClicked>(this));
    }
}

void HeroListSorter::Refresh() {
    // Nothing is sorted until the hero inventory holds more than its default value.
    if (LumioManager::HasInstance() && LumioManager::Inst()->Inventory.Heroes.HasNonDefaultValue()) {
        Sort(sortBy, sortType);
    }
}

// The direction flips on each click, whichever tab is hit: from level descending, a click on
// rarity gives rarity ascending, and a second click gives rarity descending.
void HeroListSorter::OnTabClicked(SortBy target) {
    Sort(target, sortType == SortType::Descending ? SortType::Ascending : SortType::Descending);
}

void HeroListSorter::Sort(SortBy by, SortType type) {
    // Stored before the collection is looked up, so the choice is kept and the tabs are redrawn
    // even when there is no collection.
    sortBy = by;
    sortType = type;
    if (HeroManager* collection = HeroManager::FromMenu()) {
        auto& inventory = LumioManager::Inst()->Inventory;
        const auto heroOf = [](const HeroVisualizerListElement& card) -> const InventoryHero& {
            // Static because the lambda returns a reference: a card without an item is sorted as
            // this empty hero, which has to outlive the call.
            static const InventoryHero none;
            return card.Item() ? *card.Item() : none;
        };
        const auto rarityOf = [](const InventoryHero& hero) {
            const auto properties = hero.Properties();
            // A hero without catalog properties is ranked with rarity None.
            return properties ? properties->Rarity() : Lumio::Shared::Models::Rarity::None;
        };
        const auto canUpgrade = [&inventory](const InventoryHero& hero) {
            return inventory.CanUpgrade(&hero);
        };
        std::vector<HeroVisualizerListElement*> sorted =
            SortHeroes(collection->List, by, type, heroOf, rarityOf, canUpgrade);
        // The level order is a new list; the other keys reorder the collection's own.
        if (by != SortBy::ByLevel) {
            // The details screen steps through this List, so its previous and next follow a rarity
            // or trophy sort, while a level sort changes just the positions on screen.
            collection->List = sorted;
        }
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            // The first sorted card gets sibling index 0, the next 1, and so on, whether or not
            // List was replaced.
            sorted[i]->transform()->SetSiblingIndex(static_cast<int>(i));
        }
    }
    RefreshTabs();
}

void HeroListSorter::RefreshTabs() {
    // Pairs each key with its button; a button that is not set is skipped below.
    const std::array<std::pair<SortBy, UI::UIButton*>, 3> tabs = {
        std::pair{SortBy::ByLevel, sortByLevelButton.Get()},
        std::pair{SortBy::ByRarity, sortByRarityButton.Get()},
        std::pair{SortBy::ByTrophy, sortByTrophyButton.Get()}};
    for (const auto& [target, button] : tabs) {
        if (button == nullptr) {
            continue;
        }
        const bool active = target == sortBy;
        // The label is found through its localized text, and the colour is set on the graphic of
        // the same object.
        if (auto* text = button->gameObject()->GetComponentInChildren<UI::LocalizedText>()) {
            if (Engine::UI::Graphic* graphic = text->gameObject()->GetComponent<Engine::UI::Graphic>()) {
                graphic->SetColor(active ? selectedColor : deselectedColor);
            }
        }
        // The true argument takes in inactive children. It is needed because this loop switches
        // the icons of unselected tabs off and has to find them again when their tab is chosen.
        for (auto* image : button->gameObject()->GetComponentsInChildren<Engine::UI::Image>(true)) {
            if (!SharedUtility::Tools::ContainsIgnoreCase(image->gameObject()->name(), "ico")) {
                continue;
            }
            image->gameObject()->SetActive(active);
            // A vertical scale of -1 turns the icon upside down for descending order. With rarity
            // descending, the rarity icon is shown flipped and the icons of the other two tabs are
            // hidden.
            image->transform()->SetLocalScale({1.0f, sortType == SortType::Descending ? -1.0f : 1.0f, 1.0f});
            // Only the first image with "ico" in its name, in either case, is treated as the
            // direction icon; other images stay untouched.
            break;
        }
    }
}

} // namespace Vorn::Game::Menu
