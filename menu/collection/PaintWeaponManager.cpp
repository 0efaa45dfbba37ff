/*
 * Runs the weapon screen: it shows a weapon on the showcase hero, lists that weapon's skins as
 * cards and offers to unlock or try them. PaintWeaponId and PaintWeaponSkinId hold the current
 * choice, and cards, arrows and keys change it through Select, which stores it if unlocked,
 * replaces the model and updates the button and the hint. RefreshItems rebuilds the cards
 * separately, so a change of weapon needs both calls. Skin models load asynchronously and are
 * matched against the current choice when they arrive. OnHide clears the choice, so the next
 * OnShow starts afresh from the stored one.
 */
#include "menu/collection/PaintWeaponManager.h"

#include "engine/assets/ContentHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsTextCompare.h"
#include "match/GameplayConst.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "menu/collection/CardOrdering.h"
#include "menu/collection/CollectionRequests.h"
#include "menu/collection/CostumeManager.h"
#include "menu/collection/StepRound.h"
#include "menu/collection/UnlockReward.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"
#include "menu/scenes/ShowcaseWeaponMount.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"
#include "online/RewardDescription.h"
#include "online/containers/Title.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeapon.h"
#include "paint/presentation/ShowcaseWeaponCreator.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/localization/Localization.h"

#include <algorithm>

namespace Vorn::Game::Menu {

namespace {
using Gameplay::Presentation::ShowcaseWeapon;
using Gameplay::Presentation::ShowcaseWeaponCreator;
using Lumio::Shared::Models::CatalogTables;
using Lumio::Shared::Models::InventoryHero;
using Lumio::Shared::Models::InventoryPaintWeapon;
using Lumio::Shared::Models::InventoryPaintWeaponSkin;
using Lumio::Shared::Models::SharedCatalog;
using Lumio::Shared::Models::StoreCurrency;
using Networking::LumioManager;

constexpr const char* WeaponClass = "paint_weapon";
constexpr const char* WeaponSkinClass = "paint_weapon_skin";

// Used for both adding and removing, so that the two calls name the same listener.
Engine::Action<> RefreshPaintWeapons(PaintWeaponManager* self) {
    return Engine::Action<>::Bind<&PaintWeaponManager::RefreshItems>(self);
}

std::shared_ptr<InventoryPaintWeapon> WeaponEntry(const std::string& id) {
    return LumioManager::HasInstance() && !id.empty() ? LumioManager::Inst()->Inventory.PaintWeapons.Find(id)
                                                      : nullptr;
}

std::shared_ptr<InventoryPaintWeaponSkin> SkinEntry(const std::string& id) {
    return LumioManager::HasInstance() && !id.empty()
               ? LumioManager::Inst()->Inventory.PaintWeaponSkins.Find(id)
               : nullptr;
}

// Goes by the inventory amount, unlike Select and OnMenuReady, which ask the entry whether it is
// unlocked.
bool Owns(const std::string& id) {
    return LumioManager::HasInstance() && !id.empty() &&
           LumioManager::Inst()->Inventory.GetItemAmount(id) > 0;
}

// Serves weapons and skins alike, as both are looked up in the same price book by id. False means
// that there is no such price.
bool WeaponGemPrice(const std::string& id, float& price) {
    return Networking::Title::PriceBook().Value.TryGetPrice(id, StoreCurrency::GE, price, 0.0f);
}

// Does not return null: a hero missing from the inventory gets a fresh entry with just the id, so
// the caller can dereference the result.
std::shared_ptr<InventoryHero> WeaponHeroEntry(const std::string& heroId) {
    auto hero = LumioManager::HasInstance() ? LumioManager::Inst()->Inventory.Heroes.Find(heroId) : nullptr;
    return hero ? hero : std::make_shared<InventoryHero>(heroId);
}

// Finds the screen of the menu that exists now, for callbacks that outlive the one they were
// started from.
PaintWeaponManager* MenuPaintWeapons() {
    return MenuManager::HasInstanceCheck()
               ? dynamic_cast<PaintWeaponManager*>(MenuManager::Inst()->paintWeaponManager.Get())
               : nullptr;
}
} // namespace

void PaintWeaponManager::OnInitialize() {
    UnlockableShowcaseScreen::OnInitialize();
    if (LumioManager::HasInstanceCheck()) {
        // The listener stays on while the screen is hidden; RefreshItems itself returns early
        // then.
        LumioManager::Inst()->Inventory.PaintWeapons.AddListener(RefreshPaintWeapons(this),
                                                                 Networking::ShouldRaise::IfNonDefaultValue);
    }
    WireControls();
}

void PaintWeaponManager::OnSceneDestroy() {
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.PaintWeapons.RemoveListener(RefreshPaintWeapons(this));
    }
    UnlockableShowcaseScreen::OnSceneDestroy();
}

// Takes the first that is set: the screen's current choice, the stored weapon, then the first
// weapon in the catalog. The result is empty if none of them gives an id, so callers have to allow
// for that.
std::string PaintWeaponManager::GetPaintWeaponId() const {
    if (!PaintWeaponId.empty()) {
        return PaintWeaponId;
    }
    if (const auto stored = LocalData::PaintWeaponId(); stored && !stored->empty()) {
        return *stored;
    }
    const auto catalog = SharedCatalog::Current();
    // The backend's catalog order: the table itself has none.
    if (const auto raw = catalog->RawCatalog) {
        for (const auto& item : *raw) {
            if (catalog->PaintWeapons.contains(item.id)) {
                return item.id;
            }
        }
    }
    return std::string();
}

// Removes stored choices the player no longer has unlocked, before a screen puts them to use. A
// locked selected weapon loses its selection and its skin; any other weapon loses only a skin that
// is missing or locked.
void PaintWeaponManager::OnMenuReady(bool isReady) {
    if (!isReady || !LumioManager::HasInstance()) {
        return;
    }
    const std::string selected = LocalData::PaintWeaponId().value_or(std::string());
    for (const auto& weapon : LumioManager::Inst()->Inventory.PaintWeapons) {
        if (weapon->id == selected && !weapon->IsUnlocked()) {
            LocalData::SetPaintWeapon(nullptr);
            LocalData::SetPaintWeaponSkin(selected, "");
            // The skin of this weapon was cleared just above, so the check below has nothing left
            // to do.
            continue;
        }
        const std::string skin = LocalData::GetPaintWeaponSkin(weapon->id);
        if (skin.empty()) {
            continue;
        }
        const auto entry = SkinEntry(skin);
        if (!entry || !entry->IsUnlocked()) {
            LocalData::SetPaintWeaponSkin(weapon->id, "");
        }
    }
}

void PaintWeaponManager::OnShow() {
    InventoryManagerBase::OnShow();
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        const auto last = ragdoll->LastCreatedHeroId();
        // Prefers the hero last shown on the showcase, which may be one the player only looked at,
        // over the stored one.
        const std::string hero = last && !last->empty() ? *last : LocalData::HeroId().value_or(std::string());
        ragdoll->Create(hero);
        ragdoll->ApplySkins(LocalData::GetSkins(hero));
        ragdoll->SetVisibility(true);
    }
    for (auto* button : {nextButton.Get(), prevButton.Get()}) {
        if (button != nullptr) {
            button->gameObject()->SetActive(true);
        }
    }
    const std::string weapon = GetPaintWeaponId();
    // Comes after the hero is created, because the new model is made under the hero's maker
    // transform.
    Select(weapon, LocalData::GetPaintWeaponSkin(weapon));
    // Needed besides Select, which returns early when the choice has not changed.
    VisualizeDefault(GetPaintWeaponId());
    RefreshItems();
}

void PaintWeaponManager::OnHide() {
    InventoryManagerBase::OnHide();
    if (ShowcaseWeapon* weapon = Current.Get()) {
        Engine::Object::Destroy(weapon->gameObject());
        Current = nullptr;
    }
    // Cleared also while a skin is still loading: the next show selects afresh (the same choice would
    // otherwise be taken as shown and leave the showcase without a weapon), and the model that arrives
    // later is dropped.
    PaintWeaponId.clear();
    PaintWeaponSkinId.clear();
    const auto* costumes = MenuManager::HasInstanceCheck()
                               ? dynamic_cast<CostumeManager*>(MenuManager::Inst()->costumeManager.Get())
                               : nullptr;
    // While the costume screen is visible the hero is left in view and its last id is kept, so
    // moving to that screen does not make the hero vanish.
    if (costumes != nullptr && costumes->IsScreenVisible()) {
        return;
    }
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        ragdoll->SetVisibility(false);
        ragdoll->ClearLastCreatedHeroId();
    }
}

void PaintWeaponManager::VisualizeDefault(const std::string& paintWeaponId) {
    PaintWeaponVisualizer* card = defaultVisualizer.Get();
    if (card == nullptr) {
        return;
    }
    // A weapon the inventory does not list (a stored id a later catalog dropped) has no default card.
    const auto entry = WeaponEntry(paintWeaponId);
    card->gameObject()->SetActive(entry != nullptr);
    if (entry) {
        card->Visualize(entry);
    }
}

// Rebuilds the cards for the current weapon's skins. Called on show, after a change of weapon and
// whenever the weapon inventory changes.
void PaintWeaponManager::RefreshItems() {
    const auto catalog = SharedCatalog::Current();
    if (!IsScreenVisible() || !LumioManager::HasInstance()) {
        return;
    }
    const std::string weapon = GetPaintWeaponId();
    std::vector<std::string> candidates;
    for (const auto& [id, properties] : catalog->PaintWeaponSkins) {
        if (properties->customData.paintWeaponId == weapon) {
            candidates.push_back(id);
        }
    }
    // The catalog table has no order of its own, so sorting by id gives the same candidate list on
    // every refresh.
    std::sort(candidates.begin(), candidates.end());
    auto& inventory = LumioManager::Inst()->Inventory;
    // The click handler holds the weapon by value, so a skin is always selected together with the
    // weapon it was listed for.
    MakeCards(candidates, inventory.PaintWeaponSkins,
              [this, weapon](const std::string& id) { Select(weapon, id); });
    ShowCards(candidates, inventory.PaintWeaponSkins, inventory, WeaponSkinClass);
}

// Makes a weapon and skin the current choice. An empty weapon id means the current or default
// weapon, and an empty skin id means the weapon's default look. Locked items can be looked at too,
// but they are not stored as the player's selection.
void PaintWeaponManager::Select(const std::string& paintWeaponId, const std::string& paintWeaponSkinId) {
    const std::string weapon = paintWeaponId.empty() ? GetPaintWeaponId() : paintWeaponId;
    // Choosing the same again would only destroy the model and load it anew.
    if (weapon == PaintWeaponId && paintWeaponSkinId == PaintWeaponSkinId) {
        return;
    }
    // Both ids are set before loading starts, because the completion handler compares its skin
    // with PaintWeaponSkinId.
    PaintWeaponId = weapon;
    PaintWeaponSkinId = paintWeaponSkinId;
    const auto weaponEntry = WeaponEntry(weapon);
    const bool weaponUnlocked = weaponEntry && weaponEntry->IsUnlocked();
    if (weaponUnlocked) {
        LocalData::SetPaintWeapon(weaponEntry.get());
    }
    std::shared_ptr<InventoryPaintWeaponSkin> skinEntry;
    // The default look needs no unlock check; storing it overwrites a skin remembered for this
    // weapon.
    if (paintWeaponSkinId.empty()) {
        if (!weapon.empty()) {
            LocalData::SetPaintWeaponSkin(weapon, "");
        }
    } else if (weaponUnlocked) {
        // Looked up only for an unlocked weapon, so a skin is stored only if both it and its
        // weapon are unlocked.
        skinEntry = SkinEntry(paintWeaponSkinId);
        if (skinEntry && skinEntry->IsUnlocked()) {
            LocalData::SetPaintWeaponSkin(weapon, paintWeaponSkinId);
        }
    }
    VisualizeDefault(weapon);
    // The old model goes at once, so the showcase is without a weapon until a skin has loaded.
    if (ShowcaseWeapon* previous = Current.Get()) {
        Engine::Object::Destroy(previous->gameObject());
        Current = nullptr;
    }
    IShowcaseHero* ragdoll = Ragdoll();
    Engine::Transform* maker = ragdoll != nullptr ? ragdoll->MakerTransform() : nullptr;
    // Without a maker transform no model is made, but the choice stands and the button and the
    // hint below are still updated.
    if (maker != nullptr && !weapon.empty()) {
        if (paintWeaponSkinId.empty()) {
            PutOn(ShowcaseWeaponCreator::InstantiateDefault(maker, weapon));
        } else {
            // The load may finish after the screen is gone, so the handler keeps a reference it
            // can test and a copy of the skin id.
            const Engine::Ref<PaintWeaponManager> self(this);
            const std::string skin = paintWeaponSkinId;
            ShowcaseWeaponCreator::InstantiateAsync(maker, skin)
                .Completed([self, skin](const Engine::ContentHandle<Engine::Ref<Engine::GameObject>>& done) {
                    Engine::GameObject* loaded = done.Result().Get();
                    if (loaded == nullptr) {
                        return;
                    }
                    PaintWeaponManager* screen = self.Get();
                    // The player moved on while it loaded: only the skin still shown is kept.
                    if (screen == nullptr || screen->PaintWeaponSkinId != skin) {
                        Engine::Object::Destroy(loaded);
                        return;
                    }
                    screen->PutOn(loaded->GetComponent<ShowcaseWeapon>());
                });
        }
    }
    RefreshUnlockButton();
    PlayRagdollScaleTween(ragdoll, currentRagdollScaleTween);
    if (HowToUnlockVisualizer* how = howToUnlock.Get()) {
        // Without a looked-up entry a temporary one carries the skin id. For the default look that
        // id is empty, which makes UpdateUI hide the hint. UpdateUI does not keep the pointer, so
        // the entry may go at the end of this block.
        const auto shown =
            skinEntry ? skinEntry : std::make_shared<InventoryPaintWeaponSkin>(paintWeaponSkinId, 0);
        how->UpdateUI(shown.get());
    }
}

// Makes the given model the current one and binds it to the showcase. Null just leaves the screen
// without a model, for instance when the loaded object has no ShowcaseWeapon.
void PaintWeaponManager::PutOn(ShowcaseWeapon* weapon) {
    // Guards against a second model on the showcase, and against destroying the one being put on.
    if (ShowcaseWeapon* previous = Current.Get(); previous != nullptr && previous != weapon) {
        Engine::Object::Destroy(previous->gameObject());
    }
    Current = weapon;
    if (weapon == nullptr) {
        return;
    }
    // The menu's showcase hero offers the weapon's view of it through its mount; a showcase that is that view
    // itself binds directly. Otherwise the model stays under the maker where it was made.
    Engine::Component* showcase = ragdollReference.Get();
    if (auto* hero = dynamic_cast<ShowcaseRagdollVisualizer*>(showcase)) {
        weapon->Init(ShowcaseWeaponMount::Of(*hero));
    } else if (auto* ragdoll = dynamic_cast<Vorn::Menu::ShowcaseRagdollVisualizer*>(showcase)) {
        weapon->Init(*ragdoll);
    }
}

void PaintWeaponManager::SwitchPaintWeapon(int idxDelta) {
    if (!LumioManager::HasInstance()) {
        return;
    }
    const auto& weapons = LumioManager::Inst()->Inventory.PaintWeapons.Value;
    const std::string startId = GetPaintWeaponId();
    // Every weapon qualifies, locked or not.
    const auto next = StepRound(weapons, startId, idxDelta, [](const auto&) { return true; });
    // If no step is possible, the weapon stays as it is and Select finds nothing to change.
    const std::string result = next ? weapons[*next]->id : startId;
    Select(result, LocalData::GetPaintWeaponSkin(result));
}

// Puts a hero on the showcase together with the stored weapon and its skin. A locked hero is shown
// but not stored. An empty stored weapon is resolved inside Select.
void PaintWeaponManager::SelectHero(const InventoryHero& hero) {
    if (hero.IsUnlocked()) {
        LocalData::SetHero(hero);
    }
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        ragdoll->Create(hero.id);
        ragdoll->ApplySkins(LocalData::GetSkins(hero.id));
    }
    const std::string weapon = LocalData::PaintWeaponId().value_or(std::string());
    Select(weapon, LocalData::GetPaintWeaponSkin(weapon));
    // Select does the same two steps but returns early for an unchanged choice, so they are
    // repeated here for the new hero.
    RefreshUnlockButton();
    PlayRagdollScaleTween(Ragdoll(), currentRagdollScaleTween);
    if (HowToUnlockVisualizer* how = howToUnlock.Get()) {
        // Replaces the hint Select gave for the skin with the one for the hero.
        how->UpdateUI(&hero);
    }
}

void PaintWeaponManager::OnNextClicked() {
    SwitchPaintWeapon(1);
    // Select does not touch the cards, which still belong to the previous weapon.
    RefreshItems();
}

void PaintWeaponManager::OnPrevClicked() {
    SwitchPaintWeapon(-1);
    RefreshItems();
}

void PaintWeaponManager::Update() {
    if (!IsScreenVisible()) {
        return;
    }
    // If both arrows go down in the same frame, only the left one counts.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow)) {
        OnPrevClicked();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow)) {
        OnNextClicked();
    }
}

// Offers what is not owned yet. The default look offers the weapon, and a chosen skin offers the
// skin. The button is hidden when the item is owned or has no price.
void PaintWeaponManager::RefreshUnlockButton() {
    UIPurchaseButton* button = unlockButton.Get();
    if (button == nullptr) {
        return;
    }
    float price = 0;
    bool shown = false;
    if (PaintWeaponSkinId.empty()) {
        if (!PaintWeaponId.empty() && !Owns(PaintWeaponId) && WeaponGemPrice(PaintWeaponId, price)) {
            button->SetCurrency(StoreCurrency::GE).SetPrice(price).SetClickable(true);
            shown = true;
        }
    } else if (!Owns(PaintWeaponSkinId) && WeaponGemPrice(PaintWeaponSkinId, price)) {
        button->SetCurrency(StoreCurrency::GE).SetPrice(price);
        // A skin for a weapon not yet owned shows its price, but the button is locked with a
        // reason: the weapon comes first.
        if (Owns(PaintWeaponId)) {
            button->SetClickable(true);
        } else {
            button->SetClickable(false, NeedToUnlockWeaponFirst);
        }
        shown = true;
    }
    button->gameObject()->SetActive(shown);
    if (shown) {
        // The caption shows what the button charges: the same rounding, half to even.
        if (UI::LocalizedTextMesh* text = unlockPriceText.Get()) {
            // A price of 2.5 reads 2 and one of 3.5 reads 4; the cast to an integer keeps decimals
            // out of the text.
            text->SetTextValue(UI::Localization::Translate("Unlock") + " " +
                               Gameplay::SpriteConst::GetCurrencySpriteTag(StoreCurrency::GE) +
                               std::to_string(static_cast<long long>(Engine::Mathf::RoundHalfEven(price))));
        }
    }
}

void PaintWeaponManager::OnUnlockClicked() {
    UIPurchaseButton* button = unlockButton.Get();
    if (button == nullptr) {
        return;
    }
    // Owning the weapon decides what is bought, in line with RefreshUnlockButton: with the weapon
    // owned only a skin can be on offer, and without it only the weapon can be clicked.
    const bool skin = Owns(PaintWeaponId);
    CollectionRequests::Unlock(skin ? PaintWeaponSkinId : PaintWeaponId, skin ? WeaponSkinClass : WeaponClass,
                               button->Currency(), CollectionRequests::ShowUnlockedOn(uiElement));
}

// Hands the shown hero, costume, weapon and skin to the practice room, locked or not, and restores
// the hero, weapon and skin on this screen afterwards.
void PaintWeaponManager::OnTryClicked() {
    IShowcaseHero* ragdoll = Ragdoll();
    const std::string hero = ragdoll != nullptr ? ragdoll->HeroId() : std::string();
    const std::string weapon = PaintWeaponId;
    const std::string skin = PaintWeaponSkinId;
    const auto* costumes = MenuManager::HasInstanceCheck()
                               ? dynamic_cast<CostumeManager*>(MenuManager::Inst()->costumeManager.Get())
                               : nullptr;
    Gameplay::PracticeRoomManager::SelectedHeroId = hero;
    Gameplay::PracticeRoomManager::SelectedCostumeId =
        costumes != nullptr ? costumes->CostumeId : std::string();
    Gameplay::PracticeRoomManager::SelectedPaintWeaponId = weapon;
    Gameplay::PracticeRoomManager::SelectedPaintWeaponSkinId = skin;
    // Captures copies of the ids instead of this screen, and looks up the menu's screen again when
    // it runs.
    Gameplay::PracticeRoomManager::LoadScene(Engine::Action<>([hero, weapon, skin] {
        PaintWeaponManager* screen = MenuPaintWeapons();
        if (screen == nullptr) {
            return;
        }
        if (UI::UIElement* element = screen->uiElement.Get()) {
            // Showing the screen selects the stored choice, so the tried one is applied two frames
            // later, on top of it.
            element->Show();
        }
        Engine::Ref<PaintWeaponManager> ref(screen);
        SharedUtility::TaskMaster::AddFrameDelayed(Engine::Action<>([ref, hero, weapon, skin] {
                                                       if (PaintWeaponManager* s = ref.Get()) {
                                                           s->SelectHero(*WeaponHeroEntry(hero));
                                                           // Has to follow SelectHero, which selects the stored
                                                           // weapon and would otherwise replace the tried one.
                                                           s->Select(weapon, skin);
                                                           s->RefreshItems();
                                                       }
                                                   }),
                                                   2);
    }));
}

} // namespace Vorn::Game::Menu
