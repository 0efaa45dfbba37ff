/*
 * Drives the details screen of a single hero, whose id is kept in HeroId. Show is the central
 * step: it stores the id, redraws the card and buttons from the inventory mirror and the local
 * selection, then shows the screen, whose show event builds the showcase hero from HeroId. Upgrade
 * and unlock presses send requests; their answers arrive in static handlers that update the
 * mirror, start the reward presentation and reopen the screen through ShowAgain. Buttons and
 * screen events are bound in OnInitialize and unbound in Destroy.
 */
#include "menu/collection/HeroDescriptionUI.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "menu/MenuNavigation.h"
#include "menu/collection/CollectionRequests.h"
#include "menu/collection/HeroManager.h"
#include "online/LumioManager.h"
#include "online/RewardDescription.h"
#include "online/containers/Title.h"
#include "ui/UIPopup.h"
#include "ui/localization/LocalizationOrder.h"

namespace Vorn::Game::Menu {

namespace {
using Lumio::Shared::Models::InventoryHero;
using Lumio::Shared::Models::StoreCurrency;
using Lumio::Shared::Models::TheoreticalItem;
using Networking::LumioManager;
namespace Queries = Lumio::Shared::Queries;

// Accepts null, so callers can pass an unset reference's pointer without a check of their own.
void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject()->SetActive(active);
    }
}

} // namespace

// Copies the designer references only. HeroId and the OnUpdated subscribers are left as they are
// in the target.
HeroDescriptionUI& HeroDescriptionUI::operator=(const HeroDescriptionUI& other) {
    MenuModule::operator=(other);
    uiElement = other.uiElement;
    visualizer = other.visualizer;
    upgradeButton = other.upgradeButton;
    upgradeButtonLabel = other.upgradeButtonLabel;
    nextButton = other.nextButton;
    prevButton = other.prevButton;
    selectButton = other.selectButton;
    tryButton = other.tryButton;
    selectButtonLabel = other.selectButtonLabel;
    ragdollReference = other.ragdollReference;
    return *this;
}

const Engine::FieldTable& HeroDescriptionUI::DesignerFields() {
    // Built once, on the first call. HeroId and OnUpdated are runtime state and are not listed.
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &HeroDescriptionUI::uiElement)
                                  .Field("visualizer", &HeroDescriptionUI::visualizer)
                                  .Field("upgradeButton", &HeroDescriptionUI::upgradeButton)
                                  .Field("upgradeButtonLabel", &HeroDescriptionUI::upgradeButtonLabel)
                                  .Field("nextButton", &HeroDescriptionUI::nextButton)
                                  .Field("prevButton", &HeroDescriptionUI::prevButton)
                                  .Field("selectButton", &HeroDescriptionUI::selectButton)
                                  .Field("tryButton", &HeroDescriptionUI::tryButton)
                                  .Field("selectButtonLabel", &HeroDescriptionUI::selectButtonLabel)
                                  .Field("ragdollReference", &HeroDescriptionUI::ragdollReference);
    return table;
}

void HeroDescriptionUI::OnInitialize() {
    if (UIPurchaseButton* button = upgradeButton.Get()) {
        // A press of this button can send a backend request, so repeated clicks are spaced out.
        button->intervalBetweenClicks = 1.0f;
    }
    // Destroy holds the same table of button and handler pairs; a button added here has to be
    // added there too, or its handler stays registered.
    const std::pair<Engine::Ref<UI::UIButton>*, Engine::Action<>> bindings[] = {
        {&selectButton, Engine::Action<>::Bind<&HeroDescriptionUI::OnSelectClicked>(this)},
        {&tryButton, Engine::Action<>::Bind<&HeroDescriptionUI::OnTryClicked>(this)},
        {&nextButton, Engine::Action<>::Bind<&HeroDescriptionUI::OnNextClicked>(this)},
        {&prevButton, Engine::Action<>::Bind<&HeroDescriptionUI::OnPrevClicked>(this)},
    };
    for (const auto& [button, action] : bindings) {
        if (UI::UIButton* b = button->Get()) {
            b->onClickEvent.Add(action);
        }
    }
    if (UI::UIElement* element = uiElement.Get()) {
        element->onShowEvents.Add(Engine::Action<>::Bind<&HeroDescriptionUI::OnScreenShown>(this));
        element->onHideEvents.Add(Engine::Action<>::Bind<&HeroDescriptionUI::OnScreenHidden>(this));
    }
}

void HeroDescriptionUI::OnScreenShown() {
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        // Show stores HeroId before it shows the element, so this creates the hero now being
        // opened and not the previous one.
        ragdoll->Create(HeroId);
        ragdoll->SetVisibility(true);
    }
}

void HeroDescriptionUI::OnScreenHidden() {
    // The showcase component owns its hero; hiding it is what this screen can ask of it.
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        ragdoll->SetVisibility(false);
    }
}

void HeroDescriptionUI::Destroy() {
    // The actions are built anew from the same methods and object, which is what lets Remove find
    // those added in OnInitialize.
    const std::pair<Engine::Ref<UI::UIButton>*, Engine::Action<>> bindings[] = {
        {&selectButton, Engine::Action<>::Bind<&HeroDescriptionUI::OnSelectClicked>(this)},
        {&tryButton, Engine::Action<>::Bind<&HeroDescriptionUI::OnTryClicked>(this)},
        {&nextButton, Engine::Action<>::Bind<&HeroDescriptionUI::OnNextClicked>(this)},
        {&prevButton, Engine::Action<>::Bind<&HeroDescriptionUI::OnPrevClicked>(this)},
    };
    for (const auto& [button, action] : bindings) {
        if (UI::UIButton* b = button->Get()) {
            b->onClickEvent.Remove(action);
        }
    }
    if (UI::UIElement* element = uiElement.Get()) {
        element->onShowEvents.Remove(Engine::Action<>::Bind<&HeroDescriptionUI::OnScreenShown>(this));
        element->onHideEvents.Remove(Engine::Action<>::Bind<&HeroDescriptionUI::OnScreenHidden>(this));
    }
}

// Null means either that there is no online manager or that the inventory has no entry for the id;
// callers treat both alike.
HeroItem HeroDescriptionUI::FindHero(const std::string& heroId) const {
    return LumioManager::HasInstance() ? LumioManager::Inst()->Inventory.Heroes.Find(heroId) : nullptr;
}

void HeroDescriptionUI::Show(const std::string& heroId) {
    if (heroId.empty()) {
        Engine::Debug::LogError("heroId is null");
        return;
    }
    // Stored before anything is drawn, since the button handlers and the show event work from
    // HeroId and not from the parameter.
    HeroId = heroId;
    HeroItem hero = FindHero(heroId);
    if (!hero) {
        // A hero without an inventory entry gets a fresh one made from its id, so the rest of the
        // method needs no null check.
        hero = std::make_shared<InventoryHero>(heroId);
    }
    // The selection lives in local data, not in the inventory, so OnSelectClicked has to write it
    // before calling Show again.
    const bool selected = LocalData::HeroId() == heroId;
    if (HeroVisualizerUpgradeExtended* card = visualizer.Get()) {
        card->Visualize(hero);
        SetActive(card->trophyText.Get(), hero->IsUnlocked());
    }
    if (UI::UIButton* select = selectButton.Get()) {
        // Select can be pressed only for an unlocked hero that is not the current one; the label
        // below names the three cases: locked, selected, selectable.
        select->SetInteractable(hero->IsUnlocked() && !selected);
    }
    if (UI::LocalizedTextMesh* label = selectButtonLabel.Get()) {
        label->SetKey(!hero->IsUnlocked() ? locked : selected ? selectedKey : selectKey);
    }
    UIPurchaseButton* button = upgradeButton.Get();
    UI::LocalizedTextMesh* buttonLabel = upgradeButtonLabel.Get();
    // One callback serves both purchases; OnUpgradeClicked looks at the hero again on the press
    // and decides between upgrade and unlock.
    const auto press = Engine::Action<>::Bind<&HeroDescriptionUI::OnUpgradeClicked>(this);
    if (hero->IsUnlocked()) {
        if (!hero->IsUpgradeable()) {
            // An unlocked hero with no further upgrade has nothing to buy, so the button goes
            // away.
            SetActive(button, false);
        } else if (button != nullptr) {
            SetActive(button, true);
            if (buttonLabel != nullptr) {
                buttonLabel->SetTextValue(UI::LocalizationOrder::FixOrder(
                    FormatOne(lvUpgradeTextFormat.TryGetValue(lvUpgradeTextFormat.key),
                              std::to_string(hero->lvl + 2))));
            }
            // Without an online manager the cards count as lacking, and the button stays visible
            // but blocked with the out-of-cards key.
            const bool enoughCards =
                LumioManager::HasInstance() && LumioManager::Inst()->Inventory.ContainsCards(
                                                   hero->CardId(), hero->GetRequiredCardsForUpgrade());
            button->SetCurrency(StoreCurrency::CO)
                .SetPrice(static_cast<float>(hero->GetRequiredCoinsForUpgrade()))
                .SetCallback(press);
            if (enoughCards) {
                button->SetClickable(true);
            } else {
                button->SetClickable(false, UI::LocalizedKey("#OutOfCards"));
            }
        }
        if (hero->IsUpgradeable()) {
            // Raised for each upgradeable hero shown, even when no upgrade button is set.
            SharedUtility::Tools::SafeInvoke(OnUpdated);
        }
    } else {
        float price = 0;
        // A locked hero is offered for gems only if the price book has a gem price for it;
        // otherwise the button is hidden.
        if (button != nullptr &&
            Networking::Title::PriceBook().Value.TryGetPrice(heroId, StoreCurrency::GE, price, 0.0f)) {
            SetActive(button, true);
            button->SetCurrency(StoreCurrency::GE).SetPrice(price).SetCallback(press).SetClickable(true);
            if (buttonLabel != nullptr) {
                buttonLabel->SetKey(unlockKey);
            }
        } else {
            SetActive(button, false);
        }
    }
    if (UI::UIElement* element = uiElement.Get()) {
        element->Show();
    }
}

// Looks the screen up through the menu manager on each call, so a callback can run after the
// screen that started it is gone. Does nothing when there is no menu or its module is of another
// type.
void HeroDescriptionUI::ShowAgain(const std::string& heroId) {
    if (MenuManager::HasInstanceCheck()) {
        if (auto* details = dynamic_cast<HeroDescriptionUI*>(MenuManager::Inst()->heroDescription.Get())) {
            details->Show(heroId);
        }
    }
}

void HeroDescriptionUI::OnUpgradeClicked() {
    const HeroItem hero = FindHero(HeroId);
    if (!hero || !LumioManager::HasInstance()) {
        return;
    }
    // A copy, because the player may step to another hero before the answer arrives. The callbacks
    // capture this id and never the screen itself.
    const std::string heroId = HeroId;
    auto& inventory = LumioManager::Inst()->Inventory;
    if (hero->IsUnlocked()) {
        const std::int32_t cards = hero->GetRequiredCardsForUpgrade();
        // Show has already blocked the button when cards are short; the count is checked again
        // here because the inventory may have changed since it was drawn.
        if (!inventory.ContainsCards(hero->CardId(), cards)) {
            if (UI::UIPopup* popup = UI::UIPopup::Notification()) {
                popup->Clear().SetTitle("#OutOfCards").SetCloseTimer(5.0f).Open();
            }
            return;
        }
        // The card count is taken before sending and passed along: once the level has risen, the
        // hero would report the requirement of the next upgrade.
        CollectionRequests::Upgrade(heroId, [heroId, cards](const Queries::UpgradeHeroResponse& response) {
            OnUpgraded(heroId, cards, response);
        });
        return;
    }
    CollectionRequests::Unlock(
        heroId, "hero", StoreCurrency::GE,
        [heroId](const Queries::UnlockItemResponse& response) { OnUnlocked(heroId, response); });
}

// Applies the answer to the local mirror: the balance is replaced by the one in the response, if
// there is one, while the cards are subtracted locally. The reward presentation comes next, and
// the upgrade event is raised last.
void HeroDescriptionUI::OnUpgraded(const std::string& heroId, std::int32_t cards,
                                   const Queries::UpgradeHeroResponse& response) {
    if (!LumioManager::HasInstance()) {
        return;
    }
    auto& mirror = LumioManager::Inst()->Inventory;
    if (response.currency) {
        mirror.SetCurrencyLocally(*response.currency);
    }
    const HeroItem upgraded = mirror.Heroes.Find(heroId);
    // The card id is derived from the hero id alone, so the cards are taken off even if the hero
    // is not found in the mirror.
    mirror.ConsumeCardsLocally(InventoryHero(heroId).CardId(), cards);
    // Read before the presentation adds the level: the new level.
    const std::int32_t level = upgraded ? upgraded->lvl + 1 : 0;
    // The upgrade is presented as one item of class hero; its callback reopens the details with
    // fresh values.
    RewardDescription::Create({TheoreticalItem{heroId, "hero", 1}})
        .SetSkipSummary(true)
        .SetCallback(Engine::Action<>([heroId] { ShowAgain(heroId); }))
        .Reward();
    SharedUtility::Tools::SafeInvoke(GameEvents::OnHeroUpgraded, heroId, level);
}

// Takes over the balance, presents the unlocked item and makes sure that the unlock event is
// raised by one side only.
void HeroDescriptionUI::OnUnlocked(const std::string& heroId, const Queries::UnlockItemResponse& response) {
    if (!LumioManager::HasInstance()) {
        return;
    }
    auto& mirror = LumioManager::Inst()->Inventory;
    if (response.inventory) {
        mirror.SetCurrencyLocally(response.inventory->currency);
    }
    // The hand-off raises the unlock itself for a hero item whose hero is still locked: raised once.
    bool handOffRaises = false;
    if (response.result && response.result->itemClass == "hero") {
        const HeroItem held = mirror.Heroes.Find(response.result->id);
        handOffRaises = held && !held->IsUnlocked();
    }
    // Without a result the list stays empty, but the presentation still starts, and its callback
    // is what reopens the screen.
    RewardDescription::Items items;
    if (response.result) {
        items.push_back(*response.result);
    }
    RewardDescription::Create(std::move(items))
        .SetSkipSummary(true)
        .SetCallback(Engine::Action<>([heroId] { ShowAgain(heroId); }))
        .Reward();
    if (!handOffRaises) {
        SharedUtility::Tools::SafeInvoke(GameEvents::OnHeroUnlocked, heroId);
    }
}

void HeroDescriptionUI::OnSelectClicked() {
    const HeroItem hero = FindHero(HeroId);
    // The button is disabled for a locked hero, yet the state is checked again at the click and
    // answered with a notice.
    if (!hero || !hero->IsUnlocked()) {
        if (UI::UIPopup* popup = UI::UIPopup::Notification()) {
            popup->Clear().SetTitle(locked).Open();
        }
        return;
    }
    if (LocalData::HeroId() == HeroId) {
        return;
    }
    // Written before Show, which compares the id with the local selection and so redraws the
    // button as selected and disabled.
    LocalData::SetHero(*hero);
    Show(HeroId);
    if (MenuNavigation::HasInstanceCheck()) {
        MenuNavigation::Inst()->ShowMainMenu();
    }
}

void HeroDescriptionUI::OnTryClicked() {
    const std::string heroId = HeroId;
    // A costume left from an earlier practice visit is cleared, so that only the hero chosen here
    // is set. Both values have to be in place before the scene loads.
    Gameplay::PracticeRoomManager::SelectedCostumeId.reset();
    Gameplay::PracticeRoomManager::SelectedHeroId = heroId;
    // The callback keeps a copy of the id, not this screen, since loading another scene can
    // destroy it.
    Gameplay::PracticeRoomManager::LoadScene(Engine::Action<>([heroId] { ShowAgain(heroId); }));
}

void HeroDescriptionUI::OnNextClicked() {
    HeroManager* collection = HeroManager::FromMenu();
    if (collection == nullptr || collection->List.empty()) {
        return;
    }
    const auto& list = collection->List;
    int index = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->ItemId() == HeroId) {
            index = static_cast<int>(i);
        }
    }
    // Wraps round: in a list of 4, index 3 gives (3 + 1) % 4 = 0. A hero not in the list leaves
    // index at -1, which gives 0, the first card.
    const auto next = static_cast<std::size_t>((index + 1) % static_cast<int>(list.size()));
    if (const auto id = list[next]->ItemId()) {
        Show(*id);
    }
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        // The showcase hero is rebuilt here directly instead of through the show event, as the
        // screen is already open while stepping.
        ragdoll->Create(HeroId);
    }
}

// Steps back through the collection's list and wraps from the first card to the last.
void HeroDescriptionUI::OnPrevClicked() {
    HeroManager* collection = HeroManager::FromMenu();
    if (collection == nullptr || collection->List.empty()) {
        return;
    }
    const auto& list = collection->List;
    int index = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->ItemId() == HeroId) {
            index = static_cast<int>(i);
        }
    }
    if (index == 0) {
        // In a list of 4, index 0 becomes 4 and the previous card is 3. A hero not in the list
        // gives -1 - 1 = -2, so the range check below leaves the shown hero in place.
        index = static_cast<int>(list.size());
    }
    const int previous = index - 1;
    if (previous >= 0) {
        if (const auto id = list[static_cast<std::size_t>(previous)]->ItemId()) {
            Show(*id);
        }
    }
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        ragdoll->Create(HeroId);
    }
}

void HeroDescriptionUI::Update() {
    // The arrow keys count only while this screen is visible. If both go down in the same frame,
    // left wins.
    if (!uiElement || !uiElement->IsVisible()) {
        return;
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow)) {
        OnPrevClicked();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow)) {
        OnNextClicked();
    }
}

} // namespace Vorn::Game::Menu
