/*
 * Drives the costume screen from two pieces of state: the hero held by the showcase and CostumeId,
 * which is empty for the default look. OnShow and SelectHero put a hero on the showcase first and
 * then call SelectCostume, which dresses it, stores an owned choice and updates the unlock button
 * and hint. RefreshItems builds the cards for the hero and also runs as the costume inventory's
 * listener. Taps, the next and previous buttons and the return from the practice room all end in
 * these same methods.
 */
#include "menu/collection/CostumeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsTextCompare.h"
#include "hero/CostumeCreator.h"
#include "match/GameplayConst.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "menu/collection/CardOrdering.h"
#include "menu/collection/CollectionRequests.h"
#include "menu/collection/SkinManager.h"
#include "menu/collection/StepRound.h"
#include "menu/collection/UnlockReward.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"
#include "online/RewardDescription.h"
#include "online/containers/Title.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/localization/Localization.h"

#include <cmath>

namespace Vorn::Game::Menu {

namespace {
using Lumio::Shared::Models::CatalogTables;
using Lumio::Shared::Models::InventoryCostume;
using Lumio::Shared::Models::InventoryHero;
using Lumio::Shared::Models::SharedCatalog;
using Lumio::Shared::Models::StoreCurrency;
using Networking::LumioManager;

// Sent as the item class of a costume unlock and given to ShowCards; a hero unlock sends "hero"
// instead.
constexpr const char* CostumeClass = "costume";

// Builds the same binding for AddListener and RemoveListener, so the one added in OnInitialize can
// be matched again in OnSceneDestroy.
Engine::Action<> RefreshCostumes(CostumeManager* self) {
    return Engine::Action<>::Bind<&CostumeManager::RefreshItems>(self);
}

// An entry alone is not ownership: one with a count of 0 gives false, as does a missing entry or a
// missing manager.
bool Owned(const std::string& costumeId) {
    if (!LumioManager::HasInstance()) {
        return false;
    }
    const auto entry = LumioManager::Inst()->Inventory.Costumes.Find(costumeId);
    return entry && entry->count >= 1;
}

// Gives a fresh entry holding just the id when the inventory has none, so callers can dereference
// the result without a null check.
std::shared_ptr<InventoryHero> HeroEntry(const std::string& heroId) {
    auto hero = LumioManager::HasInstance() ? LumioManager::Inst()->Inventory.Heroes.Find(heroId) : nullptr;
    return hero ? hero : std::make_shared<InventoryHero>(heroId);
}

// On false the price must not be used; RefreshUnlockButton then leaves its button hidden.
bool GemPrice(const std::string& id, float& price) {
    return Networking::Title::PriceBook().Value.TryGetPrice(id, StoreCurrency::GE, price, 0.0f);
}

CostumeManager* MenuCostumes() {
    return MenuManager::HasInstanceCheck()
               ? dynamic_cast<CostumeManager*>(MenuManager::Inst()->costumeManager.Get())
               : nullptr;
}
} // namespace

// CostumeId is run-time state and is not carried over by the copy.
CostumeManager& CostumeManager::operator=(const CostumeManager& other) {
    UnlockableShowcaseScreen::operator=(other);
    viewLockedHeroes = other.viewLockedHeroes;
    return *this;
}

const Engine::FieldTable& CostumeManager::DesignerFields() {
    static const auto table = Engine::FieldTable(&UnlockableShowcaseScreen::DesignerFields())
                                  .Field("viewLockedHeroes", &CostumeManager::viewLockedHeroes);
    return table;
}

void CostumeManager::OnInitialize() {
    UnlockableShowcaseScreen::OnInitialize();
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.Costumes.AddListener(RefreshCostumes(this),
                                                             Networking::ShouldRaise::IfNonDefaultValue);
    }
    WireControls();
}

// The binding points at this object, so it is taken off before the base class tears down. The
// manager may already be gone at this point, hence the check.
void CostumeManager::OnSceneDestroy() {
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.Costumes.RemoveListener(RefreshCostumes(this));
    }
    UnlockableShowcaseScreen::OnSceneDestroy();
}

// While locked heroes are viewable, the showcase's last created hero wins, even one the player
// doesn't have. Otherwise, or when that id is missing or empty, the stored hero is used; the
// result is empty if none is stored.
std::string CostumeManager::ShownHeroId() const {
    IShowcaseHero* ragdoll = Ragdoll();
    if (viewLockedHeroes && ragdoll != nullptr) {
        if (const auto last = ragdoll->LastCreatedHeroId(); last && !last->empty()) {
            return *last;
        }
    }
    return LocalData::HeroId().value_or(std::string());
}

void CostumeManager::OnMenuReady(bool isReady) {
    if (!isReady || !LumioManager::HasInstance()) {
        return;
    }
    for (const auto& hero : LumioManager::Inst()->Inventory.Heroes) {
        const std::string stored = LocalData::GetCostume(hero->id);
        // A stored costume is cleared when its hero is locked or the costume isn't owned now. For
        // an unlocked hero, a stored id whose inventory count is 0 is reset to the default look,
        // while an empty one is left as it is.
        if (!hero->IsUnlocked() || (!stored.empty() && !Owned(stored))) {
            LocalData::SetCostume(hero->id, "");
        }
    }
}

void CostumeManager::OnShow() {
    InventoryManagerBase::OnShow();
    const std::string hero = ShownHeroId();
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        // Has to come before SelectCostume, which reads the hero from the showcase to decide whose
        // costume it stores.
        ragdoll->Create(hero);
        ragdoll->ApplySkins(LocalData::GetSkins(hero));
        ragdoll->SetVisibility(true);
    }
    const auto catalog = SharedCatalog::Current();
    const auto shown = CatalogTables::Find(catalog->Costumes, CostumeId);
    // The costume shown before is kept only if the catalog still has it and it belongs to this
    // hero, so an unowned preview survives reopening the screen. In other cases the hero's stored
    // costume is taken, where empty means the default look.
    SelectCostume(!CostumeId.empty() && shown && shown->customData.heroId == hero
                      ? CostumeId
                      : LocalData::GetCostume(hero));
    if (HeroVisualizer* card = defaultVisualizer.Get()) {
        card->Visualize(HeroEntry(hero));
    }
    RefreshItems();
}

void CostumeManager::OnHide() {
    InventoryManagerBase::OnHide();
    // Switching to the skin screen keeps the same showcase hero.
    const auto* skins = MenuManager::HasInstanceCheck()
                            ? dynamic_cast<SkinManager*>(MenuManager::Inst()->skinManager.Get())
                            : nullptr;
    if (skins != nullptr && skins->IsScreenVisible()) {
        return;
    }
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        ragdoll->SetVisibility(false);
        // With the last id cleared, the next ShownHeroId falls back to the stored hero instead of
        // the one just previewed.
        ragdoll->ClearLastCreatedHeroId();
    }
}

void CostumeManager::RefreshItems() {
    const auto catalog = SharedCatalog::Current();
    // The inventory listener can call this while the screen is hidden; OnShow calls it again, so
    // skipping the work here loses nothing.
    if (catalog->Costumes.empty() || !IsScreenVisible() || !LumioManager::HasInstance()) {
        return;
    }
    IShowcaseHero* ragdoll = Ragdoll();
    const std::string hero = viewLockedHeroes && ragdoll != nullptr && !ragdoll->HeroId().empty()
                                 ? ragdoll->HeroId()
                                 : LocalData::HeroId().value_or(std::string());
    std::vector<std::string> candidates;
    for (const auto& [id, properties] : catalog->Costumes) {
        if (properties->customData.heroId == hero) {
            candidates.push_back(id);
        }
    }
    // Sorting by id gives the cards a starting order that doesn't depend on how the catalog is
    // iterated.
    std::sort(candidates.begin(), candidates.end());
    auto& inventory = LumioManager::Inst()->Inventory;
    MakeCards(candidates, inventory.Costumes, [this](const std::string& id) { SelectCostume(id); });
    CheckActivity();
    ShowCards(candidates, inventory.Costumes, inventory, CostumeClass);
}

void CostumeManager::CheckActivity() {
    int unlocked = 0;
    if (LumioManager::HasInstance()) {
        for (const auto& hero : LumioManager::Inst()->Inventory.Heroes) {
            unlocked += hero->IsUnlocked() ? 1 : 0;
        }
    }
    // Stepping needs somewhere to go. With viewLockedHeroes off, one unlocked hero hides both
    // buttons and two show them; with it on, both are shown whatever the count.
    for (auto* button : {nextButton.Get(), prevButton.Get()}) {
        if (button != nullptr) {
            button->gameObject()->SetActive(viewLockedHeroes || unlocked > 1);
        }
    }
}

// Any costume can be shown, but only an owned one, or the default look, is stored for the hero.
// Tapping an unowned card therefore changes CostumeId and the showcase while the stored choice
// stays as it was.
void CostumeManager::SelectCostume(const std::string& costumeId) {
    // Compared before CostumeId is overwritten, so that selecting the same costume again doesn't
    // restart the scale tween.
    const bool changed = CostumeId != costumeId;
    CostumeId = costumeId;
    IShowcaseHero* ragdoll = Ragdoll();
    const std::string hero = ragdoll != nullptr ? ragdoll->HeroId() : std::string();
    if (costumeId.empty()) {
        LocalData::SetCostume(hero, "");
    } else if (Owned(costumeId)) {
        LocalData::SetCostume(hero, costumeId);
    }
    if (Engine::Transform* maker = ragdoll != nullptr ? ragdoll->MakerTransform() : nullptr) {
        if (costumeId.empty()) {
            Character::CostumeCreator::InstantiateDefault(maker, hero);
        } else {
            Character::CostumeCreator::InstantiateAsync(maker, costumeId);
        }
    }
    RefreshUnlockButton();
    if (changed) {
        PlayRagdollScaleTween(ragdoll, currentRagdollScaleTween);
    }
    if (HowToUnlockVisualizer* how = howToUnlock.Get()) {
        if (costumeId.empty()) {
            how->UpdateUI(HeroEntry(hero).get());
        } else {
            auto entry = LumioManager::HasInstance()
                             ? LumioManager::Inst()->Inventory.Costumes.Find(costumeId)
                             : nullptr;
            // A costume missing from the inventory is described by a stand-alone entry with count
            // 0, kept alive here while UpdateUI reads it.
            const auto shown = entry ? entry : std::make_shared<InventoryCostume>(costumeId, 0);
            how->UpdateUI(shown.get());
        }
    }
}

void CostumeManager::SelectHero(const InventoryHero& hero) {
    // A locked hero is only previewed; the stored hero stays the last unlocked one chosen.
    if (hero.IsUnlocked()) {
        LocalData::SetHero(hero);
    }
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        ragdoll->Create(hero.id);
        ragdoll->ApplySkins(LocalData::GetSkins(hero.id));
    }
    SelectCostume(LocalData::GetCostume(hero.id));
    if (HeroVisualizer* card = defaultVisualizer.Get()) {
        card->Visualize(HeroEntry(hero.id));
    }
    RefreshUnlockButton();
    // Restarted even when the costume's change started one.
    PlayRagdollScaleTween(Ragdoll(), currentRagdollScaleTween);
    if (HowToUnlockVisualizer* how = howToUnlock.Get()) {
        // Comes after SelectCostume, which filled the hint for the costume, so that the hero's own
        // hint is what remains.
        how->UpdateUI(&hero);
    }
}

void CostumeManager::SwitchHero(int idxDelta) {
    if (!LumioManager::HasInstance()) {
        return;
    }
    const auto& heroes = LumioManager::Inst()->Inventory.Heroes.Value;
    const std::string startId = ShownHeroId();
    // The predicate limits the step to heroes that may be viewed, so locked ones are passed over
    // when viewLockedHeroes is off.
    const auto next = StepRound(heroes, startId, idxDelta, [this](const InventoryHero& hero) {
        return viewLockedHeroes || hero.IsUnlocked();
    });
    // Holding a shared pointer keeps the entry alive while SelectHero works on a reference to it.
    // With no hero to step to, the starting hero is selected again.
    const std::shared_ptr<InventoryHero> result = next ? heroes[*next] : nullptr;
    SelectHero(result ? *result : *HeroEntry(startId));
}

void CostumeManager::OnNextClicked() {
    SwitchHero(1);
    // SelectHero doesn't rebuild the cards, so they would still be the previous hero's without
    // this.
    RefreshItems();
}

void CostumeManager::OnPrevClicked() {
    SwitchHero(-1);
    RefreshItems();
}

// Offers one thing at a time: the hero when the default look is selected and the hero is locked,
// or the selected costume when it isn't owned. The button is hidden if neither applies or no gem
// price is found.
void CostumeManager::RefreshUnlockButton() {
    UIPurchaseButton* button = unlockButton.Get();
    if (button == nullptr) {
        return;
    }
    IShowcaseHero* ragdoll = Ragdoll();
    const auto hero = HeroEntry(ragdoll != nullptr ? ragdoll->HeroId() : std::string());
    float price = 0;
    bool shown = false;
    if (CostumeId.empty()) {
        if (!hero->IsUnlocked() && GemPrice(hero->id, price)) {
            button->SetCurrency(StoreCurrency::GE).SetPrice(price).SetClickable(true);
            shown = true;
        }
    } else if (!Owned(CostumeId) && GemPrice(CostumeId, price)) {
        button->SetCurrency(StoreCurrency::GE).SetPrice(price);
        if (hero->IsUnlocked()) {
            button->SetClickable(true);
        } else {
            // The costume's price stays visible under a locked hero, but the button refuses the
            // click and carries the reason.
            button->SetClickable(false, NeedToUnlockHeroFirst);
        }
        shown = true;
    }
    button->gameObject()->SetActive(shown);
    if (shown) {
        // The caption shows what the button charges: the same rounding, half to even.
        if (UI::LocalizedTextMesh* text = unlockPriceText.Get()) {
            // Half to even means a price of 2.5 is captioned 2 and one of 3.5 is captioned 4.
            text->SetTextValue(UI::Localization::Translate("Unlock") + " " +
                               Gameplay::SpriteConst::GetCurrencySpriteTag(StoreCurrency::GE) +
                               std::to_string(static_cast<long long>(Engine::Mathf::RoundHalfEven(price))));
        }
    }
}

void CostumeManager::OnUnlockClicked() {
    IShowcaseHero* ragdoll = Ragdoll();
    UIPurchaseButton* button = unlockButton.Get();
    if (ragdoll == nullptr || button == nullptr) {
        return;
    }
    const auto hero = HeroEntry(ragdoll->HeroId());
    // Follows the cases of RefreshUnlockButton: a costume is clickable only under an unlocked
    // hero, so a click under a locked one buys the hero.
    const bool costume = hero->IsUnlocked();
    CollectionRequests::Unlock(costume ? CostumeId : hero->id, costume ? CostumeClass : "hero",
                               button->Currency(), CollectionRequests::ShowUnlockedOn(uiElement));
}

void CostumeManager::OnTryClicked() {
    IShowcaseHero* ragdoll = Ragdoll();
    const std::string hero = ragdoll != nullptr ? ragdoll->HeroId() : std::string();
    // Copied so the callback owns its values. It captures no pointer to this screen and finds the
    // menu's current one through MenuCostumes instead.
    const std::string costume = CostumeId;
    Gameplay::PracticeRoomManager::SelectedHeroId = hero;
    Gameplay::PracticeRoomManager::SelectedCostumeId = costume;
    Gameplay::PracticeRoomManager::LoadScene(Engine::Action<>([hero, costume] {
        CostumeManager* screen = MenuCostumes();
        if (screen == nullptr) {
            return;
        }
        if (UI::UIElement* element = screen->uiElement.Get()) {
            element->Show();
        }
        Engine::Ref<CostumeManager> ref(screen);
        // The screen could be destroyed during the two frames of delay, so it is held by a Ref and
        // checked again.
        SharedUtility::TaskMaster::AddFrameDelayed(Engine::Action<>([ref, hero, costume] {
                                                       if (CostumeManager* s = ref.Get()) {
                                                           s->SelectHero(*HeroEntry(hero));
                                                           // Must follow SelectHero, which puts on the hero's
                                                           // stored costume. If A is stored and the unowned B
                                                           // was tried, this brings B back.
                                                           s->SelectCostume(costume);
                                                           s->RefreshItems();
                                                       }
                                                   }),
                                                   2);
    }));
}

} // namespace Vorn::Game::Menu
