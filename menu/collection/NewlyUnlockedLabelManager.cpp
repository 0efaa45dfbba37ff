/*
 * Keeps a short list of item ids in step with the player preferences and the menu badges.
 * Inventory changes add ids in OnLocalItemAmountChanged, badge clicks remove them in OnClicked,
 * and both go through Save, which stores the list and recounts the badges. Load does the same
 * recount at scene start. The category table decides which badge an id belongs to, for counting as
 * well as for removing. The list exists only until OnSceneDestroy resets it, and the listeners
 * check for that.
 */
#include "menu/collection/NewlyUnlockedLabelManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "models/GD.h"
#include "models/GDIDs.h"
#include "online/LumioManager.h"
#include "ui/NotificationTagManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>

namespace Vorn::Game::Menu {

namespace {

using Lumio::Shared::Models::GD;
using Networking::LumioManager;
using UI::NotificationTag;

// Ties a badge to its items. Several badges share the SKIN class, so they need an id list to tell
// them apart; the others get by with the class alone.
struct Category {
    NotificationTag tag;
    std::span<const std::string_view> skinIds; // empty: counted by item class
    std::string_view itemClass;
};

const std::vector<Category>& Categories() {
    static const std::vector<Category> categories = {
        {NotificationTag::NewlyUnlocked_Hats, GD::IDs::SKIN_HATS_IDS, GD::ItemClass::SKIN},
        {NotificationTag::NewlyUnlocked_Masks, GD::IDs::SKIN_MASKS_IDS, GD::ItemClass::SKIN},
        {NotificationTag::NewlyUnlocked_Glasses, GD::IDs::SKIN_GLASSES_IDS, GD::ItemClass::SKIN},
        {NotificationTag::NewlyUnlocked_Mustaches, GD::IDs::SKIN_MUSTACHE_IDS, GD::ItemClass::SKIN},
        {NotificationTag::NewlyUnlocked_OtherSkins, GD::IDs::SKIN_OTHER_IDS, GD::ItemClass::SKIN},
        {NotificationTag::NewlyUnlocked_Emotes, {}, GD::ItemClass::EMOTE},
        {NotificationTag::NewlyUnlocked_Costumes, {}, GD::ItemClass::COSTUME},
        {NotificationTag::NewlyUnlocked_PaintWeapons, {}, GD::ItemClass::PAINT_WEAPON},
        {NotificationTag::NewlyUnlocked_PaintWeaponSkins, {}, GD::ItemClass::PAINT_WEAPON_SKIN},
    };
    return categories;
}

// An id list takes precedence over the item class. With skinClassRequired a listed id must also
// have the SKIN class; without it, being listed is enough. Counting uses the strict form and
// removing the loose one, so a click clears at least everything that was counted.
bool InCategory(const Category& category, std::string_view id, bool skinClassRequired) {
    if (!category.skinIds.empty()) {
        const bool listed =
            std::find(category.skinIds.begin(), category.skinIds.end(), id) != category.skinIds.end();
        return listed && (!skinClassRequired || GD::ItemClass::ExtractFromId(id) == GD::ItemClass::SKIN);
    }
    return GD::ItemClass::ExtractFromId(id) == category.itemClass;
}

// Builds the same binding for Add and Remove, so that the removal names the listener that was
// added.
Engine::Action<const std::string&, const std::string&, std::int32_t>
AmountListener(NewlyUnlockedLabelManager* self) {
    return Engine::Action<const std::string&, const std::string&,
                          std::int32_t>::Bind<&NewlyUnlockedLabelManager::OnLocalItemAmountChanged>(self);
}

} // namespace

const Engine::FieldTable& NewlyUnlockedLabelManager::DesignerFields() {
    static const Engine::FieldTable table;
    return table;
}

bool NewlyUnlockedLabelManager::Contains(std::string_view itemId) const {
    return newlyUnlockedItems && std::find(newlyUnlockedItems->begin(), newlyUnlockedItems->end(), itemId) !=
                                     newlyUnlockedItems->end();
}

void NewlyUnlockedLabelManager::OnSceneStart() {
    // An instance that is already registered is left in place.
    if (!HasInstance()) {
        m_Inst = this;
        hasInstance = true;
    }
    UI::NotificationTagManager::OnClicked.Add(
        Engine::Action<NotificationTag>::Bind<&NewlyUnlockedLabelManager::OnClicked>(this));
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.OnLocalItemAmountChanged.Add(AmountListener(this));
    }
    // Comes after the subscriptions because it can throw: a bad stored value then still leaves the
    // listeners connected.
    Load();
}

void NewlyUnlockedLabelManager::OnSceneDestroy() {
    MonoSingleton::OnDestroy();
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.OnLocalItemAmountChanged.Remove(AmountListener(this));
    }
    UI::NotificationTagManager::OnClicked.Remove(
        Engine::Action<NotificationTag>::Bind<&NewlyUnlockedLabelManager::OnClicked>(this));
    // From here on Contains answers false, and amount changes and clicks are ignored.
    newlyUnlockedItems.reset();
}

void NewlyUnlockedLabelManager::Load() {
    const std::string stored = Engine::PlayerPrefs::GetString(PrefsKey, "[]");
    // The false makes a parse error come back as a discarded value, so broken text and a wrong
    // shape end in the same check below.
    const nlohmann::json parsed = nlohmann::json::parse(stored, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array() ||
        !std::all_of(parsed.begin(), parsed.end(), [](const nlohmann::json& v) { return v.is_string(); })) {
        // The list is set to empty before the throw, so that items got later can still be
        // recorded.
        newlyUnlockedItems = std::vector<std::string>();
        throw std::runtime_error("NewlyUnlockedLabelManager: \"" + std::string(PrefsKey) +
                                 "\" is not a list of ids");
    }
    newlyUnlockedItems = parsed.get<std::vector<std::string>>();
    UpdateNotificationTags();
}

// Stores an empty array when there is no list. The badges are recounted here, so callers that save
// need not do it themselves.
void NewlyUnlockedLabelManager::Save() {
    Engine::PlayerPrefs::SetString(
        PrefsKey, nlohmann::json(newlyUnlockedItems.value_or(std::vector<std::string>())).dump());
    UpdateNotificationTags();
}

void NewlyUnlockedLabelManager::OnLocalItemAmountChanged(const std::string& itemId,
                                                         const std::string& itemClass, std::int32_t amount) {
    // Consumables and heroes are not tracked, nor is a change that leaves or reports less than
    // one.
    if (!newlyUnlockedItems || amount < 1 || itemClass.empty() ||
        !GD::ItemClass::IsNotConsumableNotHero(itemClass)) {
        return;
    }
    // The reported amount must equal what the inventory holds: a report of 1 while it holds 3 is
    // ignored.
    if (!LumioManager::HasInstance() ||
        LumioManager::Inst()->Inventory.GetItemAmount(itemId, itemClass) != amount) {
        return;
    }
    if (Contains(itemId)) {
        return;
    }
    newlyUnlockedItems->push_back(itemId);
    // New ids go to the back and the oldest leave from the front: with 30 stored, one more makes
    // 31 and the first is erased.
    while (newlyUnlockedItems->size() > MaxItems) {
        newlyUnlockedItems->erase(newlyUnlockedItems->begin());
    }
    Save();
}

// Publishes every category, also those at 0, so that a badge whose items were all removed is
// cleared.
void NewlyUnlockedLabelManager::UpdateNotificationTags() {
    for (const Category& category : Categories()) {
        std::int32_t count = 0;
        if (newlyUnlockedItems) {
            for (const std::string& id : *newlyUnlockedItems) {
                count += InCategory(category, id, true) ? 1 : 0;
            }
        }
        UI::NotificationTagManager::UpdateValue(category.tag, count, false);
    }
}

void NewlyUnlockedLabelManager::OnClicked(NotificationTag tag) {
    if (!newlyUnlockedItems) {
        return;
    }
    const auto& categories = Categories();
    const auto category =
        std::find_if(categories.begin(), categories.end(), [tag](const Category& c) { return c.tag == tag; });
    // Tags that belong to other parts of the menu also arrive here and are passed over.
    if (category == categories.end()) {
        return;
    }
    const std::size_t before = newlyUnlockedItems->size();
    std::erase_if(*newlyUnlockedItems,
                  [&](const std::string& id) { return InCategory(*category, id, false); });
    // Saves only if something was removed, which spares a write for a click on a badge without new
    // items.
    if (newlyUnlockedItems->size() < before) {
        Save();
    }
}

void NewlyUnlockedLabelManager::OnHide() {
    // The action runs once: it is called, the list it may have changed is saved, and then it is
    // cleared.
    if (OnInventoryHideAction) {
        OnInventoryHideAction();
        Save();
        OnInventoryHideAction = {};
    }
}

} // namespace Vorn::Game::Menu
