/*
 * Adds items and currencies to a loaded player record, takes currency from it and tells what the
 * player holds. Grant sorts each request: a currency code goes to a balance, a hero or paint
 * weapon to Unlock, and the other supported classes to AddCounted or, when already owned, to a
 * change of their time limit. If nothing was added because the item is held for good, Grant calls
 * itself with the coins or cards that DuplicateOf chose. Time limits are judged against the nowMs
 * passed in, so one request should use one moment for its checks and its grant.
 */
#include "backend/economy/Grants.h"

#include "models/GD.h"
#include "models/GDIDs.h"
#include "models/HeroCustomData.h"
#include "models/JsonReader.h"
#include "models/SkinCustomData.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace Lumio::Backend::Economy {

namespace Models = Shared::Models;
using Models::GD;

namespace {

Utility::Error UnknownItem(std::string_view id) {
    return {Utility::ErrorKind::Argument, std::string(UnknownItemParameter), "unknown item " + std::string(id)};
}

Utility::Error BadAmount(std::string message) {
    return {Utility::ErrorKind::ArgumentOutOfRange, "amount", std::move(message)};
}

// An expire of 0 or less means no time limit. The end itself is already too late: with expire 1000
// the item is live at 999 and gone at 1000.
bool IsLive(const Models::InventoryItem& item, std::int64_t nowMs) {
    return item.expire <= 0 || item.expire > nowMs;
}

// Returns a pointer into the vector, or null when no id matches. Adding to the list may move its
// elements, so the pointer must not be used after a push_back or emplace_back.
template <class List>
auto* FindIn(List& items, std::string_view id) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

// The list that holds items of a counted class; null for heroes, paint weapons and unknown classes.
template <class Inventory>
auto* CountedList(Inventory& inventory, std::string_view itemClass) {
    using List = decltype(&inventory.cards);
    if (itemClass == GD::ItemClass::CARD) {
        return &inventory.cards;
    }
    if (itemClass == GD::ItemClass::CHEST) {
        return &inventory.chests;
    }
    if (itemClass == GD::ItemClass::BOOSTER) {
        return &inventory.boosters;
    }
    if (itemClass == GD::ItemClass::EMOTE) {
        return &inventory.emotes;
    }
    if (itemClass == GD::ItemClass::SKIN) {
        return &inventory.skins;
    }
    if (itemClass == GD::ItemClass::COSTUME) {
        return &inventory.costumes;
    }
    if (itemClass == GD::ItemClass::PAINT_WEAPON_SKIN) {
        return &inventory.paintWeaponSkins;
    }
    // The null needs the same pointer type as the other returns, because `auto*` allows only one.
    // That type follows the constness of the inventory, so Owns can pass a const record and Grant
    // a changeable one.
    return List{nullptr};
}

// Custom data that cannot be parsed counts as Common, so a duplicate of such an item still has a
// value.
Models::Rarity RarityOf(const Models::CatalogItem& item) {
    if (item.itemClass == GD::ItemClass::HERO) {
        Models::HeroCustomData data;
        return Utility::JsonReader::ParseInto(item.customData, data) ? data.stats.rarity : Models::Rarity::Common;
    }
    // Every other class with a rarity keeps it at the top of its custom data.
    Models::SkinCustomData data;
    return Utility::JsonReader::ParseInto(item.customData, data) ? data.rarity : Models::Rarity::Common;
}

// The enum value is the index into the four amounts, clamped so that it cannot read outside them.
// With {10, 20, 50, 100}, a rarity of value 2 gives 50 and one of value 7 gives 100.
std::int32_t DuplicateValue(Models::Rarity rarity, std::array<std::int32_t, 4> byRarity) {
    const auto index = static_cast<std::size_t>(std::clamp(static_cast<std::int32_t>(rarity), 0, 3));
    return byRarity[index];
}

// An owned permanent item granted again: a hero turns into its cards, anything else into coins.
Models::TheoreticalItem DuplicateOf(const Models::CatalogItem& item, const Content& content) {
    const Models::Rarity rarity = RarityOf(item);
    if (item.itemClass == GD::ItemClass::HERO) {
        // The hero's prefix is replaced by "card_". When the catalog has no such card, the hero
        // falls through to the coin amounts below.
        std::string cardId = "card_" + item.id.substr(GD::Prefix::HERO.size());
        if (content.FindItem(cardId) != nullptr) {
            return {std::move(cardId), std::string(GD::ItemClass::CARD), DuplicateValue(rarity, {10, 20, 50, 100})};
        }
    }
    return {"CO", std::string(GD::ItemClass::CURRENCY), DuplicateValue(rarity, {50, 100, 250, 500})};
}

Utility::Result<void> AddCurrency(PlayerRecord& player, std::string_view code, std::int32_t amount) {
    auto& balance = player.inventory.currency[std::string(code)];
    // Compared by subtraction, because balance + amount could itself overflow. This relies on a
    // positive amount, which Grant checks first.
    if (balance > std::numeric_limits<std::int32_t>::max() - amount) {
        return BadAmount("the balance of " + std::string(code) + " would overflow");
    }
    balance += amount;
    return {};
}

// Adds `amount` to a counted item; an expiring grant only lengthens the item's time, and a permanent
// one makes it permanent.
Utility::Result<void> AddCounted(std::vector<Models::InventoryItem>& list, const Models::TheoreticalItem& item,
                                 std::int32_t amount, std::int64_t nowMs) {
    Models::InventoryItem* held = FindIn(list, item.id);
    if (held == nullptr) {
        Models::InventoryItem added;
        added.id = item.id;
        added.count = amount;
        added.expire = item.expire;
        list.push_back(std::move(added));
        return {};
    }
    // The row of an expired item stays in the list, so its leftover count is dropped first: 7
    // expired units and 3 new ones give 3, not 10.
    if (!IsLive(*held, nowMs)) {
        held->count = 0;
        held->expire = item.expire;
    } else if (held->expire > 0) {
        // For an item held until 5000, a grant until 3000 leaves 5000, one until 8000 gives 8000
        // and a permanent one gives 0. An item already at 0 skips this branch and so cannot become
        // limited again.
        held->expire = item.expire <= 0 ? 0 : std::max(held->expire, item.expire);
    }
    if (held->count > std::numeric_limits<std::int32_t>::max() - amount) {
        return BadAmount("the count of " + item.id + " would overflow");
    }
    held->count = std::max(held->count, 0) + amount;
    return {};
}

// Unlocks a hero or paint weapon (level 0) unless it is already live; true when it was added.
template <class Item>
bool Unlock(std::vector<Item>& list, const Models::TheoreticalItem& item, std::int64_t nowMs) {
    Item* held = FindIn(list, item.id);
    // A missing row, a negative level and an expired row all need a real unlock below. A live row
    // returns early, and the false for a permanent one is what makes Grant pay out a duplicate.
    if (held != nullptr && held->lvl >= 0 && IsLive(*held, nowMs)) {
        if (held->expire > 0) {
            // An item held for a time: a new grant lengthens or removes the limit.
            held->expire = item.expire <= 0 ? 0 : std::max(held->expire, item.expire);
            return true;
        }
        return false;
    }
    if (held == nullptr) {
        held = &list.emplace_back();
        held->id = item.id;
    }
    held->count = 1;
    // An expired hero keeps its level: a row at level 3 comes back at 3, while a locked one at -1
    // starts at 0.
    held->lvl = std::max(held->lvl, 0);
    held->expire = item.expire;
    return true;
}

} // namespace

bool IsCurrencyCode(std::string_view id) {
    const auto& codes = GD::IDs::CURRENCY_IDS;
    return std::find(codes.begin(), codes.end(), id) != codes.end();
}

bool Owns(const PlayerRecord& player, std::string_view itemId, std::string_view itemClass, std::int64_t nowMs) {
    const auto& inventory = player.inventory;
    // Heroes and paint weapons are judged by level, not by count, because their row can exist with
    // a negative level while they are still locked.
    if (itemClass == GD::ItemClass::HERO) {
        const auto* hero = FindIn(inventory.heroes, itemId);
        return hero != nullptr && hero->lvl >= 0 && IsLive(*hero, nowMs);
    }
    if (itemClass == GD::ItemClass::PAINT_WEAPON) {
        const auto* weapon = FindIn(inventory.paintWeapons, itemId);
        return weapon != nullptr && weapon->lvl >= 0 && IsLive(*weapon, nowMs);
    }
    const auto* list = CountedList(inventory, itemClass);
    if (list == nullptr) {
        return false;
    }
    const auto* held = FindIn(*list, itemId);
    return held != nullptr && held->count > 0 && IsLive(*held, nowMs);
}

Utility::Result<std::vector<Models::TheoreticalItem>> Grant(PlayerRecord& player,
                                                            const Models::TheoreticalItem& item,
                                                            const Content& content, std::int64_t nowMs) {
    if (item.amount <= 0) {
        return BadAmount("a grant needs a positive amount, not " + std::to_string(item.amount));
    }
    // Currencies are matched first, so their codes never reach the catalog lookup. The class may
    // be left empty, but one other than CURRENCY is refused.
    if (IsCurrencyCode(item.id)) {
        if (!item.itemClass.empty() && item.itemClass != GD::ItemClass::CURRENCY) {
            return UnknownItem(item.id + " of class " + item.itemClass);
        }
        if (auto added = AddCurrency(player, item.id, item.amount); !added) {
            return added.GetError();
        }
        return std::vector<Models::TheoreticalItem>{{item.id, std::string(GD::ItemClass::CURRENCY), item.amount}};
    }
    const Models::CatalogItem* entry = content.FindItem(item.id);
    if (entry == nullptr || (!item.itemClass.empty() && item.itemClass != entry->itemClass)) {
        return UnknownItem(item.itemClass.empty() ? item.id : item.id + " of class " + item.itemClass);
    }
    Models::TheoreticalItem granted{entry->id, entry->itemClass, item.amount};
    granted.expire = item.expire;

    const bool consumable = GD::ItemClass::IsConsumable(entry->itemClass);
    if (!consumable) {
        // Owned once, whatever the amount.
        granted.amount = 1;
    }
    bool added = false;
    if (entry->itemClass == GD::ItemClass::HERO) {
        added = Unlock(player.inventory.heroes, granted, nowMs);
    } else if (entry->itemClass == GD::ItemClass::PAINT_WEAPON) {
        added = Unlock(player.inventory.paintWeapons, granted, nowMs);
    } else if (auto* list = CountedList(player.inventory, entry->itemClass)) {
        // A cosmetic held for good leaves `added` false and goes on to the duplicate; one held for
        // a time has its limit extended or removed. An expired one is not owned, so it takes the
        // AddCounted path, which starts its count again at 1.
        if (!consumable && Owns(player, entry->id, entry->itemClass, nowMs)) {
            Models::InventoryItem* held = FindIn(*list, entry->id);
            added = held->expire > 0;
            if (added) {
                held->expire = granted.expire <= 0 ? 0 : std::max(held->expire, granted.expire);
            }
        } else {
            if (auto counted = AddCounted(*list, granted, granted.amount, nowMs); !counted) {
                return counted.GetError();
            }
            added = true;
        }
    } else {
        return UnknownItem(entry->id + " of class " + entry->itemClass);
    }
    if (added) {
        return std::vector<Models::TheoreticalItem>{granted};
    }
    const Models::TheoreticalItem duplicate = DuplicateOf(*entry, content);
    // The second call grants coins or a hero's cards. Coins end in the currency branch, so the
    // recursion cannot go on. If that balance is full, the error goes back to the first caller.
    return Grant(player, duplicate, content, nowMs);
}

Utility::Result<void> Charge(PlayerRecord& player, std::string_view currency, std::int32_t amount) {
    if (!IsCurrencyCode(currency)) {
        return Utility::Error{Utility::ErrorKind::Argument, "currency", "unknown currency " + std::string(currency)};
    }
    if (amount < 0) {
        return BadAmount("cannot charge a negative amount");
    }
    if (Balance(player, currency) < amount) {
        return Utility::Error{Utility::ErrorKind::ArgumentOutOfRange, std::string(BalanceParameter),
                              "not enough " + std::string(currency)};
    }
    // Skipping zero keeps operator[] from adding an entry for a currency the player never held.
    if (amount > 0) {
        player.inventory.currency[std::string(currency)] -= amount;
    }
    return {};
}

std::int32_t Balance(const PlayerRecord& player, std::string_view currency) {
    const auto found = player.inventory.currency.find(std::string(currency));
    return found == player.inventory.currency.end() ? 0 : found->second;
}

// Decided by the parameter, not by the error kind: Charge reports an unknown currency as an
// Argument error too, yet under "currency", so it is answered as a bad request.
Failure ToFailure(const Utility::Error& error) {
    if (error.parameter == UnknownItemParameter) {
        return Failure::NotFound(error.message);
    }
    return Failure::BadRequest(error.message);
}

} // namespace Lumio::Backend::Economy
