/*
 * Keeps the hero collection's elements and its count label in step with the catalog and the
 * player's inventory. OnInitialize subscribes to the inventory, the language and the showcase
 * hero. Inventory and language changes both lead to RefreshPredefinedItems, which first makes the
 * elements still missing and then shows the inventory's heroes on them. A tap on the showcase hero
 * takes its own path, through a row of guards, before the screen is shown. The subscriptions are
 * bound to this manager, so Destroy has to take off each one OnInitialize added.
 */
#include "menu/collection/HeroManager.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "menu/MenuManager.h"
#include "menu/MenuNavigation.h"
#include "menu/UISlideshowPopUp.h"
#include "menu/UIVideoDescriptionPopUp.h"
#include "menu/collection/ShowcaseHero.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"
#include "ui/UILoadingWindow.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Menu {

namespace {
using Lumio::Shared::Models::Rarity;
using Lumio::Shared::Models::SharedCatalog;
using Networking::LumioManager;

// Adding and removing both go through this helper, so the binding given to RemoveListener has the
// same target and method as the one that was added.
Engine::Action<> RefreshHeroes(HeroManager* self) {
    return Engine::Action<>::Bind<&HeroManager::RefreshPredefinedItems>(self);
}
} // namespace

HeroManager& HeroManager::operator=(const HeroManager& other) {
    InventoryManagerBase::operator=(other);
    heroesLabel = other.heroesLabel;
    contentSizeFitter = other.contentSizeFitter;
    templateCommon = other.templateCommon;
    templateRare = other.templateRare;
    templateEpic = other.templateEpic;
    templateLegendary = other.templateLegendary;
    mainRagdoll = other.mainRagdoll;
    return *this;
}

// Also null when the menu's heroManager is of another type, as the cast then fails; callers have
// to test the result.
HeroManager* HeroManager::FromMenu() {
    return MenuManager::HasInstanceCheck()
               ? dynamic_cast<HeroManager*>(MenuManager::Inst()->heroManager.Get())
               : nullptr;
}

const Engine::FieldTable& HeroManager::DesignerFields() {
    static const auto table = Engine::FieldTable(&InventoryManagerBase::DesignerFields())
                                  .Field("heroesLabel", &HeroManager::heroesLabel)
                                  .Field("contentSizeFitter", &HeroManager::contentSizeFitter)
                                  .Field("templateCommon", &HeroManager::templateCommon)
                                  .Field("templateRare", &HeroManager::templateRare)
                                  .Field("templateEpic", &HeroManager::templateEpic)
                                  .Field("templateLegendary", &HeroManager::templateLegendary)
                                  .Field("mainRagdoll", &HeroManager::mainRagdoll);
    return table;
}

void HeroManager::OnInitialize() {
    InventoryManagerBase::OnInitialize();
    if (LumioManager::HasInstanceCheck()) {
        auto& inventory = LumioManager::Inst()->Inventory;
        inventory.Cards.AddListener(RefreshHeroes(this), Networking::ShouldRaise::IfNonDefaultValue);
        inventory.Heroes.AddListener(RefreshHeroes(this), Networking::ShouldRaise::IfNonDefaultValue);
    }
    // The count label joins a translated word with numbers, so a new language means building its
    // text again.
    UI::LocalizationEvents::OnLanguageChanged.Add(
        Engine::Action<UI::LanguagePreset*>::Bind<&HeroManager::OnLanguageChanged>(this));
    if (IShowcaseHero* showcase = AsShowcase(mainRagdoll.Get())) {
        showcase->OnTapped().Add(Engine::Action<>::Bind<&HeroManager::OnRagdollClicked>(this));
    }
    // The templates serve only as sources for copies and stay hidden themselves;
    // RefreshPredefinedItems switches each copy on once it is filled.
    for (const auto* t : {&templateCommon, &templateRare, &templateEpic, &templateLegendary}) {
        if (HeroVisualizerListElement* element = t->Get()) {
            element->gameObject()->SetActive(false);
        }
    }
}

void HeroManager::Destroy() {
    InventoryManagerBase::Destroy();
    if (IShowcaseHero* showcase = AsShowcase(mainRagdoll.Get())) {
        showcase->OnTapped().Remove(Engine::Action<>::Bind<&HeroManager::OnRagdollClicked>(this));
    }
    // Without the online manager there is no inventory left to unsubscribe from, while the
    // language event below is static and has to be cleaned up either way.
    if (LumioManager::HasInstanceCheck()) {
        auto& inventory = LumioManager::Inst()->Inventory;
        inventory.Cards.RemoveListener(RefreshHeroes(this));
        inventory.Heroes.RemoveListener(RefreshHeroes(this));
    }
    UI::LocalizationEvents::OnLanguageChanged.Remove(
        Engine::Action<UI::LanguagePreset*>::Bind<&HeroManager::OnLanguageChanged>(this));
}

void HeroManager::OnRagdollClicked() {
    const MenuNavigation* navigation = MenuNavigation::HasInstanceCheck() ? MenuNavigation::Inst() : nullptr;
    if (navigation == nullptr || !navigation->arenaUI || !navigation->arenaUI->IsVisiableHierarchy()) {
        return;
    }
    // Keeps a tap that comes right as a popup closes from also opening the collection: with a
    // popup closed at 12.00 s, a tap at 12.05 s is dropped and one at 12.20 s goes on.
    if (Engine::Time::realtimeSinceStartup() - UI::UIPopup::LastClosedTime() < 0.1f) {
        return;
    }
    if (UI::UILoadingWindow* loading =
            UI::UILoadingWindow::HasInstanceCheck() ? UI::UILoadingWindow::Inst() : nullptr;
        loading != nullptr && loading->IsVisible()) {
        return;
    }
    const auto open = [](const auto* popup) { return popup != nullptr && popup->IsOpen(); };
    // The store's purchase popup, offers panel, reward screen and tutorial are not in this menu yet.
    if (open(UI::UIPopup::Main()) || open(UI::UIPopup::Dark()) || open(UIVideoDescriptionPopUp::Main()) ||
        open(UISlideshowPopUp::Main())) {
        return;
    }
    if (LumioManager::HasInstance() && LumioManager::Inst()->Teams.Current) {
        return;
    }
    if (UI::UIElement* element = uiElement.Get()) {
        element->Show();
    }
}

// Common and any value not listed share the default template. The result is null when that
// template is not assigned, and the hero then gets no element.
HeroVisualizerListElement* HeroManager::TemplateFor(Rarity rarity) const {
    switch (rarity) {
    case Rarity::Rare:
        return templateRare.Get();
    case Rarity::Epic:
        return templateEpic.Get();
    case Rarity::Legendary:
        return templateLegendary.Get();
    default:
        return templateCommon.Get();
    }
}

// Can be called again at any time: existing elements are kept and only updated. With an empty
// catalog or no online manager it returns early, leaving the list and the label as they were.
void HeroManager::RefreshPredefinedItems() {
    const auto catalog = SharedCatalog::Current();
    if (catalog->Heroes.empty() || !LumioManager::HasInstance()) {
        return;
    }
    auto& heroes = LumioManager::Inst()->Inventory.Heroes;
    // Runs only while elements are missing. With 10 catalog heroes and 8 elements, the 8 are
    // skipped below and the other 2 are added at the end of the list. Heroes left out for want of
    // a template are tried again on the next refresh.
    if (List.size() < catalog->Heroes.size()) {
        // The backend's catalog order: the table itself has none.
        std::vector<std::string> ids;
        if (const auto raw = catalog->RawCatalog) {
            for (const auto& item : *raw) {
                // Drops catalog items that are not heroes, and makes sure that the at() lookup
                // below cannot throw.
                if (catalog->Heroes.contains(item.id)) {
                    ids.push_back(item.id);
                }
            }
        }
        Engine::Transform* parent = contentSizeFitter ? contentSizeFitter->transform() : nullptr;
        for (const std::string& id : ids) {
            if (FindCard(id) != nullptr) {
                continue;
            }
            HeroVisualizerListElement* etalon = TemplateFor(catalog->Heroes.at(id)->Rarity());
            if (etalon == nullptr) {
                continue;
            }
            Engine::GameObject* object = Engine::Instantiate(etalon->gameObject(), parent);
            auto* element = object->GetComponent<HeroVisualizerListElement>();
            auto hero = heroes.Find(id);
            // A hero the inventory does not hold yet still gets a card, from a fresh entry that
            // carries just its id. The loop further down replaces it once the inventory has the
            // hero.
            element->Visualize(hero ? hero : std::make_shared<Lumio::Shared::Models::InventoryHero>(id));
            object->SetActive(true);
            object->SetName(id);
            List.push_back(element);
        }
    }
    int unlocked = 0;
    int total = 0;
    // Both numbers count inventory entries, not list elements: 12 entries with 3 unlocked give
    // "3/12" after the translated word.
    for (const auto& hero : heroes) {
        ++total;
        unlocked += hero->IsUnlocked() ? 1 : 0;
        for (HeroVisualizerListElement* element : List) {
            if (element->ItemId() == hero->id) {
                element->Visualize(hero);
            }
        }
    }
    if (UI::LocalizedTextMesh* label = heroesLabel.Get()) {
        label->SetTextValue(UI::Localization::Translate("Heroes") + " " + std::to_string(unlocked) + "/" +
                            std::to_string(total));
    }
}

} // namespace Vorn::Game::Menu
