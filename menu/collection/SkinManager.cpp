/*
 * Drives the skin screen: a card for each inventory skin, category toggles that filter the cards,
 * and buttons or arrow keys that step through heroes on the showcase. Showing the screen dresses
 * the showcase hero from LocalData and then refreshes the cards, while inventory changes refresh
 * them again only if the screen is visible. Tapping a card toggles that skin on the showcase
 * target and writes the held part of the outfit back under the hero's id. Locked heroes and skins
 * can be displayed when the view flags allow it, but they are kept out of what SelectSkin and
 * SwitchHero store.
 */
#include "menu/collection/SkinManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "foundation/storage/LocalData.h"
#include "hero/CostumeCreator.h"
#include "hero/Skin.h"
#include "hero/SkinElement.h"
#include "hero/SkinTarget.h"
#include "menu/collection/CardOrdering.h"
#include "menu/collection/CostumeManager.h"
#include "menu/collection/NewlyUnlockedLabelManager.h"
#include "menu/collection/StepRound.h"
#include "models/GDIDs.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"
#include "ui/UIMaterialSwapper.h"

#include <algorithm>

namespace Vorn::Game::Menu {

namespace {
using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::InventoryHero;
using Lumio::Shared::Models::SharedCatalog;
using Networking::LumioManager;

constexpr const char* SkinClass = "skin";

// Builds the binding for both AddListener and RemoveListener, so the two calls name the same
// method and object.
Engine::Action<> RefreshSkins(SkinManager* self) {
    return Engine::Action<>::Bind<&SkinManager::RefreshItems>(self);
}

// Without a LumioManager instance the amount is 0, so every skin then counts as not held.
std::int32_t SkinsHeld(const std::string& id) {
    return LumioManager::HasInstance() ? LumioManager::Inst()->Inventory.GetItemAmount(id, SkinClass) : 0;
}

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

// Copies the designer fields and leaves currentlyPlaying and currentRagdollScaleTween out, as
// those belong to the animations of one screen. The eleven fields here match those in
// DesignerFields, so a new designer field has to be added in both places.
SkinManager& SkinManager::operator=(const SkinManager& other) {
    InventoryManagerBase::operator=(other);
    templateVisualizer = other.templateVisualizer;
    hatsAndHelmetsToggle = other.hatsAndHelmetsToggle;
    maskToggle = other.maskToggle;
    glassesToggle = other.glassesToggle;
    mustacheToggle = other.mustacheToggle;
    otherToggle = other.otherToggle;
    nextButton = other.nextButton;
    prevButton = other.prevButton;
    ragdollReference = other.ragdollReference;
    viewLockedHeroes = other.viewLockedHeroes;
    viewLockedSkins = other.viewLockedSkins;
    return *this;
}

const Engine::FieldTable& SkinManager::DesignerFields() {
    // Built once on first use and chained to the base table, so the base class's fields stay
    // reachable through this one.
    static const auto table = Engine::FieldTable(&InventoryManagerBase::DesignerFields())
                                  .Field("templateVisualizer", &SkinManager::templateVisualizer)
                                  .Field("hatsAndHelmetsToggle", &SkinManager::hatsAndHelmetsToggle)
                                  .Field("maskToggle", &SkinManager::maskToggle)
                                  .Field("glassesToggle", &SkinManager::glassesToggle)
                                  .Field("mustacheToggle", &SkinManager::mustacheToggle)
                                  .Field("otherToggle", &SkinManager::otherToggle)
                                  .Field("nextButton", &SkinManager::nextButton)
                                  .Field("prevButton", &SkinManager::prevButton)
                                  .Field("ragdollReference", &SkinManager::ragdollReference)
                                  .Field("viewLockedHeroes", &SkinManager::viewLockedHeroes)
                                  .Field("viewLockedSkins", &SkinManager::viewLockedSkins);
    return table;
}

void SkinManager::OnInitialize() {
    InventoryManagerBase::OnInitialize();
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.Skins.AddListener(RefreshSkins(this),
                                                          Networking::ShouldRaise::IfNonDefaultValue);
    }
    if (SkinVisualizer* card = templateVisualizer.Get()) {
        // The template only serves as the source for copies in RefreshItems and must not appear
        // among the real cards.
        card->gameObject()->SetActive(false);
    }
    for (auto* toggle : {hatsAndHelmetsToggle.Get(), maskToggle.Get(), glassesToggle.Get(),
                         mustacheToggle.Get(), otherToggle.Get()}) {
        if (toggle != nullptr) {
            // The new state is ignored because CheckActivity reads all the toggles afresh.
            toggle->onStateChanged.Add(
                Engine::Action<UI::ToggleState>([this](UI::ToggleState) { CheckActivity(); }));
        }
    }
    if (UI::UIButton* b = nextButton.Get()) {
        b->onClickEvent.Add(Engine::Action<>::Bind<&SkinManager::OnNextClicked>(this));
    }
    if (UI::UIButton* b = prevButton.Get()) {
        b->onClickEvent.Add(Engine::Action<>::Bind<&SkinManager::OnPrevClicked>(this));
    }
    MenuManager::IsReady().AddListener(
        Engine::Action<const bool&>::Bind<&SkinManager::OnMenuReadyChanged>(this),
        Networking::ShouldRaise::IfNonDefaultValue);
}

void SkinManager::OnSceneDestroy() {
    if (LumioManager::HasInstanceCheck()) {
        // The listener holds a bare pointer to this object, so it has to go before the object
        // does. The instance check covers a manager that has already been torn down.
        LumioManager::Inst()->Inventory.Skins.RemoveListener(RefreshSkins(this));
    }
    MenuManager::IsReady().RemoveListener(
        Engine::Action<const bool&>::Bind<&SkinManager::OnMenuReadyChanged>(this));
}

// Prunes the stored outfits once the menu is ready: for each unlocked hero, skins that the
// inventory no longer has or that are locked are dropped. Stored outfits of locked heroes are left
// as they are.
void SkinManager::OnMenuReady(bool isReady) {
    if (!isReady || !LumioManager::HasInstance()) {
        return;
    }
    auto& inventory = LumioManager::Inst()->Inventory;
    for (const auto& hero : inventory.Heroes) {
        if (!hero->IsUnlocked()) {
            continue;
        }
        std::vector<std::string> skins = LocalData::GetSkins(hero->id);
        if (skins.empty()) {
            continue;
        }
        const std::size_t before = skins.size();
        std::erase_if(skins, [&inventory](const std::string& id) {
            const auto entry = inventory.Skins.Find(id);
            return !entry || !entry->IsUnlocked();
        });
        // Writes only when something was dropped. With three stored skins of which one is locked,
        // the size goes from 3 to 2 and the list is saved; with none locked nothing is written.
        if (skins.size() != before) {
            LocalData::SetSkins(hero->id, skins);
        }
    }
}

// With viewLockedHeroes on, the showcase may hold a locked hero that SwitchHero did not store, so
// the last created id takes precedence over LocalData. The result is empty when neither source has
// an id.
std::string SkinManager::ShownHeroId() const {
    IShowcaseHero* ragdoll = Ragdoll();
    if (viewLockedHeroes && ragdoll != nullptr) {
        if (const auto last = ragdoll->LastCreatedHeroId(); last && !last->empty()) {
            return *last;
        }
    }
    return LocalData::HeroId().value_or(std::string());
}

void SkinManager::OnShow() {
    InventoryManagerBase::OnShow();
    const std::string hero = ShownHeroId();
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        // The hero is created before the skins and costume are applied, since both go onto the
        // hero that Create puts on the showcase. SwitchHero keeps the same order.
        ragdoll->Create(hero);
        ragdoll->ApplySkins(LocalData::GetSkins(hero));
        ragdoll->SetVisibility(true);
        if (Engine::Transform* maker = ragdoll->MakerTransform()) {
            Character::CostumeCreator::InstantiateAsync(maker, LocalData::GetCostume(hero));
        }
    }
    RefreshItems();
}

void SkinManager::OnHide() {
    InventoryManagerBase::OnHide();
    // Switching to the costume screen keeps the same showcase hero.
    const auto* costumes = MenuManager::HasInstanceCheck()
                               ? dynamic_cast<CostumeManager*>(MenuManager::Inst()->costumeManager.Get())
                               : nullptr;
    // This relies on the costume screen already being visible when this one hides. Otherwise the
    // hero is hidden and its last created id cleared, and ShownHeroId falls back to the stored
    // hero.
    if (costumes != nullptr && costumes->IsScreenVisible()) {
        return;
    }
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        ragdoll->SetVisibility(false);
        ragdoll->ClearLastCreatedHeroId();
    }
}

// Adds cards for new skins, refreshes every card's content, then sorts them. Calls made while the
// screen is hidden do nothing; OnShow calls this again to catch up.
void SkinManager::RefreshItems() {
    if (SharedCatalog::Current()->Skins.empty() || !IsScreenVisible() || !LumioManager::HasInstance()) {
        return;
    }
    auto& skins = LumioManager::Inst()->Inventory.Skins;
    SkinVisualizer* etalon = templateVisualizer.Get();
    // Cards are created only while there are fewer of them than inventory entries, so an ordinary
    // refresh skips the search for missing ones. With 10 cards and 12 entries, the loop passes
    // over the skins that have a card and makes the rest.
    if (etalon != nullptr && List.size() < skins.Value.size()) {
        for (const auto& entry : skins) {
            if (FindCard(entry->id) != nullptr) {
                continue;
            }
            Engine::GameObject* object =
                Engine::Instantiate(etalon->gameObject(), etalon->transform()->parent());
            // The copy comes from a template that OnInitialize switched off, so it has to be
            // switched on.
            object->SetActive(true);
            object->SetName(entry->id);
            auto* card = object->GetComponent<SkinVisualizer>();
            card->Visualize(entry);
            if (auto* button = object->GetComponent<UI::UIButton>()) {
                // The handler outlives this loop, so it captures its own copy of the id and not a
                // reference to the entry.
                const std::string id = entry->id;
                button->onClickEvent.Add(Engine::Action<>([this, id] { SelectSkin(id); }));
            }
            List.push_back(card);
        }
    }
    CheckActivity();
    for (const auto& entry : skins) {
        SkinVisualizer* card = FindCard(entry->id);
        if (card == nullptr) {
            Engine::Debug::LogError("Visualzier is Not Found");
            continue;
        }
        card->Visualize(entry);
        if (auto* swapper = card->gameObject()->GetComponent<UI::UIMaterialSwapper>()) {
            // This goes by the held amount, not by IsUnlocked: none held picks index 0, one or
            // more picks -1.
            swapper->SwapMaterial(SkinsHeld(entry->id) == 0 ? 0 : -1);
        }
    }
    NewlyUnlockedLabelManager* labels =
        NewlyUnlockedLabelManager::HasInstanceCheck() ? NewlyUnlockedLabelManager::Inst() : nullptr;
    // Hands OrderCards three views of a card: its expiry (0 without an item), whether it counts as
    // unlocked, and a rarity comparison. A skin listed by the newly-unlocked labels counts as
    // unlocked here even if its item does not say so yet.
    OrderCards(
        List, unsortedList, [](const SkinVisualizer& card) { return card.Item() ? card.Item()->expire : 0; },
        [labels](const SkinVisualizer& card) {
            return card.Item() &&
                   (card.Item()->IsUnlocked() || (labels != nullptr && labels->Contains(card.Item()->id)));
        },
        [](const SkinVisualizer& a, const SkinVisualizer& b) {
            const auto rarity = [](const SkinVisualizer& card) {
                const auto properties = card.Item() ? card.Item()->GetBaseProperties() : nullptr;
                // A card with no item or no base properties gets -1, which keeps the comparison
                // defined for it.
                return properties ? static_cast<int>(properties->Rarity()) : -1;
            };
            return rarity(a) < rarity(b);
        });
    for (auto i = List.size(); i-- > 0;) {
        List[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
}

// Decides whether hero stepping is offered and which cards the toggles let through. It changes
// only active states, so a toggle can call it without rebuilding or sorting the cards.
void SkinManager::CheckActivity() {
    int unlocked = 0;
    if (LumioManager::HasInstance()) {
        for (const auto& hero : LumioManager::Inst()->Inventory.Heroes) {
            unlocked += hero->IsUnlocked() ? 1 : 0;
        }
    }
    // Stepping needs somewhere to go: with one unlocked hero and viewLockedHeroes off, both
    // buttons disappear, and Update then ignores the arrow keys because it looks at the next
    // button's state.
    const bool stepping = viewLockedHeroes || unlocked > 1;
    for (auto* button : {nextButton.Get(), prevButton.Get()}) {
        if (button != nullptr) {
            button->gameObject()->SetActive(stepping);
        }
    }
    const auto on = [](const Engine::Ref<UI::UIToggle>& toggle) { return toggle && toggle->IsOn(); };
    for (SkinVisualizer* card : List) {
        const std::string id = card->ItemId().value_or("");
        // The first list containing the id decides which toggle applies. A skin in none of the
        // lists stays hidden, as does one whose toggle is unset.
        bool shown = false;
        if (Listed(GD::IDs::SKIN_HATS_IDS, id)) {
            shown = on(hatsAndHelmetsToggle);
        } else if (Listed(GD::IDs::SKIN_MASKS_IDS, id)) {
            shown = on(maskToggle);
        } else if (Listed(GD::IDs::SKIN_GLASSES_IDS, id)) {
            shown = on(glassesToggle);
        } else if (Listed(GD::IDs::SKIN_MUSTACHE_IDS, id)) {
            shown = on(mustacheToggle);
        } else if (Listed(GD::IDs::SKIN_OTHER_IDS, id)) {
            shown = on(otherToggle);
        }
        card->gameObject()->SetActive(shown);
    }
}

// Takes the skin off if the showcase target already wears it, otherwise puts it on, then saves the
// outfit. Nothing happens without a showcase target.
void SkinManager::SelectSkin(const std::string& skinId) {
    IShowcaseHero* ragdoll = Ragdoll();
    Character::SkinTarget* target = ragdoll != nullptr ? ragdoll->SkinTarget() : nullptr;
    if (target == nullptr) {
        return;
    }
    Character::Skin* worn = nullptr;
    for (const auto& applied : target->Applied) {
        if (applied && applied->id == skinId) {
            worn = applied.Get();
        }
    }
    if (worn != nullptr) {
        // The skin leaves the target before its animation starts, so the save at the end of this
        // method need not wait for the tween.
        target->Remove(*worn);
        worn->Dismantle();
        // Each element squashes away in turn; the skin goes when the last one has.
        Engine::Sequence away = Engine::Tweens::Sequence();
        for (const auto& element : worn->elements) {
            if (Engine::Transform* t = element ? element->transform() : nullptr) {
                // Each element takes 0.2 + 0.15 + 0.05 = 0.4 s and they share one sequence, so a
                // skin with three elements is destroyed after about 1.2 s.
                away.Append(Engine::Tweens::Scale(t, Engine::Vector3(0.8f, 1.2f, 0.8f), 0.2f))
                    .Append(Engine::Tweens::Scale(t, Engine::Vector3(1.2f, 0.8f, 1.2f), 0.15f))
                    .Append(Engine::Tweens::Scale(t, Engine::Vector3(0.4f, 0.4f, 0.4f), 0.05f));
            }
        }
        // Held as a Ref and looked up again on completion, because the skin may have been
        // destroyed while the tween was running.
        Engine::Ref<Character::Skin> gone(worn);
        away.SetEase(Engine::Ease::OutQuad).SetAutoKill(true).OnComplete(Engine::Action<>([gone] {
            if (Character::Skin* skin = gone.Get()) {
                skin->Destroy();
            }
        }));
    } else {
        // Only putting on is gated; a worn skin can be taken off whether or not it is held. With
        // viewLockedSkins on, an unheld skin can be tried on but is filtered out of the save
        // below.
        if (!viewLockedSkins && SkinsHeld(skinId) == 0) {
            return;
        }
        for (Engine::Sequence& playing : currentlyPlaying) {
            // Completing first brings elements still popping to their own scale. Killing alone
            // would leave them stuck at an in-between size such as (0.8, 1.2, 0.8).
            playing.Complete();
            playing.Kill();
        }
        currentlyPlaying.clear();
        Character::Skin::Spawn(*target, {skinId});
        // Looks the new skin up by id among the applied ones. If it is not there, the loop below
        // runs over an empty list and nothing is animated.
        Character::Skin* added = nullptr;
        for (const auto& applied : target->Applied) {
            if (applied && applied->id == skinId) {
                added = applied.Get();
            }
        }
        for (const auto& element :
             added != nullptr ? added->elements : std::vector<Engine::Ref<Character::SkinElement>>{}) {
            Engine::Transform* t = element ? element->transform() : nullptr;
            if (t == nullptr) {
                continue;
            }
            // Read before the scale is overwritten, because the last step returns to it. An
            // element whose own scale is 1.3 starts at 0.6, passes through the squash and stretch,
            // and settles at 1.3 after 0.45 s.
            const Engine::Vector3 own = t->localScale();
            t->SetLocalScale(Engine::Vector3(0.6f, 0.6f, 0.6f));
            // One sequence per element, so they all pop together, unlike the removal above, which
            // goes element by element.
            Engine::Sequence pop = Engine::Tweens::Sequence();
            pop.Append(Engine::Tweens::Scale(t, Engine::Vector3(0.8f, 1.2f, 0.8f), 0.2f))
                .Append(Engine::Tweens::Scale(t, Engine::Vector3(1.2f, 0.8f, 1.2f), 0.15f))
                .Append(Engine::Tweens::Scale(t, own, 0.1f))
                .SetEase(Engine::Ease::OutQuad)
                .SetAutoKill(true);
            currentlyPlaying.push_back(pop);
        }
    }
    // Both putting on and taking off end here. If the hero wears two skins and only one is held,
    // just that one is stored, under the showcase hero's id.
    std::vector<std::string> owned;
    for (const std::string& id : target->AppliedIds()) {
        if (SkinsHeld(id) > 0) {
            owned.push_back(id);
        }
    }
    LocalData::SetSkins(ragdoll->HeroId(), owned);
}

void SkinManager::SwitchHero(int idxDelta) {
    if (!LumioManager::HasInstance()) {
        return;
    }
    const auto& heroes = LumioManager::Inst()->Inventory.Heroes.Value;
    const std::string startId = ShownHeroId();
    // Starts from the hero on display and accepts only unlocked heroes unless viewLockedHeroes is
    // on. An empty result leaves the showcase and the stored hero unchanged.
    const auto next = StepRound(heroes, startId, idxDelta, [this](const InventoryHero& hero) {
        return viewLockedHeroes || hero.IsUnlocked();
    });
    const std::shared_ptr<InventoryHero> result = next ? heroes[*next] : nullptr;
    if (!result) {
        return;
    }
    // A locked hero is displayed but not stored, so the player's saved choice stays on the last
    // unlocked one.
    if (result->IsUnlocked()) {
        LocalData::SetHero(*result);
    }
    if (IShowcaseHero* ragdoll = Ragdoll()) {
        ragdoll->Create(result->id);
        ragdoll->ApplySkins(LocalData::GetSkins(result->id));
        if (Engine::Transform* maker = ragdoll->MakerTransform()) {
            Character::CostumeCreator::InstantiateAsync(maker, LocalData::GetCostume(result->id));
        }
    }
    // Shares one handle across switches, so stepping quickly cuts the previous bounce short
    // instead of stacking another on it.
    PlayRagdollScaleTween(Ragdoll(), currentRagdollScaleTween);
}

void SkinManager::Update() {
    // Arrow keys follow the same rule as the buttons: they work only while this screen is visible
    // and stepping is offered. If both keys go down in one frame, left wins.
    if (!IsScreenVisible() || !(viewLockedHeroes || (nextButton && nextButton->gameObject()->activeSelf()))) {
        return;
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow)) {
        OnPrevClicked();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow)) {
        OnNextClicked();
    }
}

} // namespace Vorn::Game::Menu
