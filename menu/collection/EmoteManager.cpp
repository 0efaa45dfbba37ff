/*
 * Fills the emote screen by cloning a template card per catalog emote, then keeps cards, switches
 * and order in step with the inventory mirror. Refreshtems is the centre: showing the screen, an
 * inventory update and a changed switch all lead to it, and it does nothing while the screen is
 * hidden or the catalog is empty. Switch changes go through EnableEmote and DisableEmote into the
 * stored disabled set, which ShowSwitch reads back when cards are redrawn. A purchase runs from
 * the info popup through a confirmation to UnlockWithGems, which sends the backend request.
 */
#include "menu/collection/EmoteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsSearch.h"
#include "foundation/tools/ToolsTextCompare.h"
#include "menu/UIVideoDescriptionPopUp.h"
#include "menu/collection/CollectionRequests.h"
#include "menu/collection/UnlockReward.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"
#include "online/RewardDescription.h"
#include "online/containers/Title.h"
#include "ui/UIButton.h"
#include "ui/UIPopup.h"
#include "ui/UIToggle.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Game::Menu {

namespace {
using Lumio::Shared::Models::InventoryEmote;
using Lumio::Shared::Models::SharedCatalog;
using Lumio::Shared::Models::StoreCurrency;
using Networking::LumioManager;

// Item class used both to count held emotes and to name the item in the unlock request; the two
// uses have to agree.
constexpr const char* EmoteClass = "emote";

// Adding and removing the listener both build the action here, so the removal names the same
// method and object as the registration.
Engine::Action<> RefreshEmotes(EmoteManager* self) {
    return Engine::Action<>::Bind<&EmoteManager::Refreshtems>(self);
}

// Without an online manager the count is 0, so every emote then reads as not owned and its switch
// is locked.
std::int32_t Held(const std::string& id) {
    return LumioManager::HasInstance() ? LumioManager::Inst()->Inventory.GetItemAmount(id, EmoteClass) : 0;
}

/// On for an owned emote that is not switched off; only an owned emote's switch can be operated.
void ShowSwitch(UI::UIToggle& toggle, const std::string& id) {
    const bool owned = Held(id) > 0;
    toggle.SetInteractable(owned);
    toggle.SetState(owned && !LocalData::DisabledEmotes.contains(id));
}
} // namespace

const Engine::FieldTable& EmoteManager::DesignerFields() {
    // Built once, on the first call, and chained to the base table so that the inherited fields
    // stay listed.
    static const auto table = Engine::FieldTable(&InventoryManagerBase::DesignerFields())
                                  .Field("templateVisualizer", &EmoteManager::templateVisualizer);
    return table;
}

void EmoteManager::OnInitialize() {
    InventoryManagerBase::OnInitialize();
    // The disabled set is loaded before the listener is added, because a refresh reads it through
    // ShowSwitch.
    LocalData::LoadDisabledEmotes();
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.Emotes.AddListener(RefreshEmotes(this),
                                                           Networking::ShouldRaise::IfNonDefaultValue);
    }
    if (EmoteVisualizer* card = templateVisualizer.Get()) {
        // The template serves only as a source for clones; it is hidden and never enters List.
        card->gameObject()->SetActive(false);
    }
}

void EmoteManager::OnSceneDestroy() {
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.Emotes.RemoveListener(RefreshEmotes(this));
    }
}

void EmoteManager::OnShow() {
    // The base runs first: Refreshtems returns at once unless the screen already counts as
    // visible.
    InventoryManagerBase::OnShow();
    Refreshtems();
}

void EmoteManager::OnHide() {
    InventoryManagerBase::OnHide();
    Engine::PlayerPrefs::Save();
    if (LumioManager::HasInstanceCheck()) {
        // The inventory itself has not changed here. Raising the update lets listeners of the
        // emotes read the disabled set again after the player has worked the switches.
        LumioManager::Inst()->Inventory.Emotes.RaiseOnUpdated();
    }
}

// Clones the template beside itself under the same parent and names the clone after the emote id.
// Returns null when no template is set; adding the card to List is left to the caller.
EmoteVisualizer* EmoteManager::MakeCard(const std::string& id) {
    EmoteVisualizer* etalon = templateVisualizer.Get();
    if (etalon == nullptr) {
        return nullptr;
    }
    Engine::GameObject* object = Engine::Instantiate(etalon->gameObject(), etalon->transform()->parent());
    // The template was switched off in OnInitialize, so the clone has to be switched on.
    object->SetActive(true);
    object->SetName(id);
    auto* card = object->GetComponent<EmoteVisualizer>();
    auto entry = LumioManager::HasInstance() ? LumioManager::Inst()->Inventory.Emotes.Find(id) : nullptr;
    // An emote the player has no entry for is drawn from a temporary entry with count 0.
    card->Visualize(entry ? entry : std::make_shared<InventoryEmote>(id, 0));
    if (auto* toggle = object->GetComponent<UI::UIToggle>()) {
        // A card without an inventory entry is drawn only now: its switch starts in the state it shows.
        ShowSwitch(*toggle, id);
        // The handlers are added after the starting state is set, so setting that state cannot
        // reach them. They capture the id by value because the parameter is only a reference.
        toggle->onSelectedEvent.Add(Engine::Action<>([this, id] { EnableEmote(id); }));
        toggle->onDeselectEvent.Add(Engine::Action<>([this, id] { DisableEmote(id); }));
    }
    if (auto* info = SharedUtility::Tools::FindChild<UI::UIButton>(card, {"info"})) {
        // The click handler holds an engine reference instead of a raw pointer; OnInfoClick
        // accepts null for a card that no longer exists.
        Engine::Ref<EmoteVisualizer> ref(card);
        info->onClickEvent.Add(Engine::Action<>([this, ref] { OnInfoClick(ref.Get()); }));
    }
    return card;
}

void EmoteManager::OnInfoClick(EmoteVisualizer* vis) {
    const std::string id = vis != nullptr ? vis->ItemId().value_or("") : std::string();
    UIVideoDescriptionPopUp* popup = UIVideoDescriptionPopUp::Main();
    if (id.empty() || popup == nullptr) {
        return;
    }
    popup->Clear();
    popup->SetVideo(id);
    popup->SetDescription(UI::Localization::Translate("Emote"));
    popup->AddCloseButtons({});
    const auto properties = Lumio::Shared::Models::CatalogTables::Find(SharedCatalog::Current()->Emotes, id);
    const std::string heroId = properties ? properties->customData.heroId : std::string();
    // An emote tied to no hero is ready at once; a hero-bound one can be bought only when that
    // hero is in the inventory and unlocked.
    bool heroReady = heroId.empty();
    if (!heroReady && LumioManager::HasInstance()) {
        const auto hero = LumioManager::Inst()->Inventory.Heroes.Find(heroId);
        heroReady = hero && hero->IsUnlocked();
    }
    float price = 0;
    // The purchase button needs all three: a ready hero, no copy held yet, and a gem price in the
    // price book. Otherwise the popup shows just the preview.
    if (heroReady && Held(id) < 1 &&
        Networking::Title::PriceBook().Value.TryGetPrice(id, StoreCurrency::GE, price, 0.0f)) {
        // The fraction is dropped, so a price of 99.9 is shown as 99 and the balance is compared
        // with 99.
        const auto whole = static_cast<long long>(std::trunc(price));
        // The store's shared purchase popup is not in this menu yet: the main popup asks, and the gems are
        // checked before sending (nothing is taken off before the answer).
        popup->AddButtonWithText(
            "<sprite name=gem>" + std::to_string(whole), Engine::Action<>([this, id, whole] {
                UI::UIPopup* confirm = UI::UIPopup::Main();
                if (confirm == nullptr) {
                    return;
                }
                confirm->Clear()
                    .AddCloseButtons({})
                    .AddTextValue(UI::Localization::Translate("Please Confirm"))
                    .AddButton("Purchase", Engine::Action<>([this, id, whole] {
                                   // The balance is read when Purchase is pressed, not when the
                                   // popup was opened, so gems gained or spent in between count.
                                   if (LumioManager::HasInstance() &&
                                       LumioManager::Inst()->Inventory.Gems.Value >= whole) {
                                       UnlockWithGems(id);
                                   } else if (UI::UIPopup* lacking = UI::UIPopup::Notification()) {
                                       lacking->Clear().SetTitle("#OutOfGems").Open();
                                   }
                               }),
                               UI::ButtonStyle::Yellow, true)
                    .Open();
            }),
            UI::ButtonStyle::Yellow, true);
    }
    popup->Open();
}

// Two stable passes: the first sorts by id, the second by count, hero binding and rarity, so cards
// equal in all three keep their id order. With counts 2, 0 and 0, the first card leads; of the
// other two a hero-bound one comes next, whatever its rarity.
void EmoteManager::Order() {
    const auto catalog = SharedCatalog::Current();
    std::stable_sort(List.begin(), List.end(), [](EmoteVisualizer* a, EmoteVisualizer* b) {
        return SharedUtility::Tools::Compare(a->ItemId().value_or(""), b->ItemId().value_or(""),
                                             SharedUtility::StringComparison::CurrentCulture) < 0;
    });
    struct Keys {
        std::int32_t count;
        bool heroBound;
        int rarity;
    };
    const auto keys = [&catalog](EmoteVisualizer* card) {
        const std::string id = card->ItemId().value_or("");
        const auto properties = Lumio::Shared::Models::CatalogTables::Find(catalog->Emotes, id);
        return Keys{Held(id), properties && !properties->customData.heroId.empty(),
                    properties ? static_cast<int>(properties->Rarity()) : -1};
    };
    std::stable_sort(List.begin(), List.end(), [&keys](EmoteVisualizer* a, EmoteVisualizer* b) {
        const Keys ka = keys(a);
        const Keys kb = keys(b);
        if (ka.count != kb.count) {
            return ka.count > kb.count;
        }
        if (ka.heroBound != kb.heroBound) {
            return ka.heroBound;
        }
        return ka.rarity < kb.rarity;
    });
}

void EmoteManager::Refreshtems() {
    const auto catalog = SharedCatalog::Current();
    if (catalog->Emotes.empty() || !IsScreenVisible()) {
        return;
    }
    // Cards are made only when the catalog has outgrown the list: with 12 emotes and 10 cards,
    // FindCard skips the 10 and two are added. Later refreshes reuse the cards.
    if (List.size() < catalog->Emotes.size()) {
        std::vector<std::string> ids;
        for (const auto& [id, properties] : catalog->Emotes) {
            ids.push_back(id);
        }
        // The catalog table has no order of its own: cards are made in id order.
        std::sort(ids.begin(), ids.end());
        for (const std::string& id : ids) {
            if (FindCard(id) == nullptr) {
                if (EmoteVisualizer* card = MakeCard(id)) {
                    List.push_back(card);
                }
            }
        }
    }
    // Sorting can precede the redraw below because Order takes the counts from the inventory, not
    // from what the cards show.
    Order();
    if (LumioManager::HasInstance()) {
        // A copy: a card's toggle may refresh the screen again.
        const auto entries = LumioManager::Inst()->Inventory.Emotes.Value;
        for (const auto& entry : entries) {
            EmoteVisualizer* card = FindCard(entry->id);
            if (card == nullptr) {
                // An inventory emote that has no card, such as one absent from the catalog, is
                // logged and skipped; the remaining entries are still drawn.
                Engine::Debug::LogError("Visualzier is Not Found");
                continue;
            }
            card->Visualize(entry);
            if (auto* toggle = card->gameObject()->GetComponent<UI::UIToggle>()) {
                ShowSwitch(*toggle, entry->id);
            }
        }
    }
    // The position on screen follows List: the card at index i gets sibling index i, set from the
    // last card to the first.
    for (auto i = List.size(); i-- > 0;) {
        List[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
}

void EmoteManager::EnableEmote(const std::string& emoteId) {
    // Acts only if the id really left the disabled set. That also ends the loop in which a refresh
    // sets a switch whose handler calls back here: the second call finds nothing to erase and does
    // not refresh again.
    if (Held(emoteId) > 0 && LocalData::DisabledEmotes.erase(emoteId) > 0) {
        LocalData::SaveDisabledEmotes();
        Refreshtems();
    }
}

void EmoteManager::DisableEmote(const std::string& emoteId) {
    // The mirror of EnableEmote: insert reports false for an id already in the set, so a repeated
    // event neither saves nor refreshes.
    if (Held(emoteId) > 0 && LocalData::DisabledEmotes.insert(emoteId).second) {
        LocalData::SaveDisabledEmotes();
        Refreshtems();
    }
}

void EmoteManager::UnlockWithGems(const std::string& emoteId) {
    float price = 0;
    // The price is looked up only to make sure that one exists; the request carries the id, class
    // and currency, not the amount.
    if (!Networking::Title::PriceBook().Value.TryGetPrice(emoteId, StoreCurrency::GE, price, 0.0f)) {
        Engine::Debug::LogError("Unable to find the item price " + emoteId);
        return;
    }
    CollectionRequests::Unlock(emoteId, EmoteClass, StoreCurrency::GE,
                               CollectionRequests::ShowUnlockedOn(uiElement));
}

} // namespace Vorn::Game::Menu
