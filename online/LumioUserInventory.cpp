/*
 * Applies backend inventories and local changes to the balances and item collections and answers
 * how much of something is held. Text codes lead to a balance through GetCurrency, and item
 * classes lead to a collection through VisitCollection, so granting and reading share one mapping.
 * Local grants write the new amount first and then announce it through OnLocalItemAmountChanged; a
 * refused change leaves balances and entries as they were. Advert uses work differently: they are
 * a stored list of times, pruned whenever the remaining tokens are asked for.
 */
#include "online/LumioUserInventory.h"

#include "engine/core/Log.h"
#include "models/EnumNames.h"
#include "models/GD.h"
#include "online/LumioTime.h"
#include "online/containers/Title.h"

#include <type_traits>

namespace Vorn::Networking {

namespace {

using Lumio::Shared::Models::GD;

// Copies the ids into strings of the caller's own. Any range whose elements can build a
// std::string fits, a constant array as well as the result of SKIN_IDS().
template <class Ids>
std::vector<std::string> IdList(const Ids& ids) {
    return {std::begin(ids), std::end(ids)};
}

// Adds to the entry of `id`, creating it first when the collection is open (`addMissing`).
template <class Container>
bool ModifyEntry(Container& container, const std::string& id, std::int32_t addAmount, std::int64_t setExpire,
                 bool addMissing) {
    // Without `addMissing` an absent id gives an empty result, and the refusal comes before the
    // first write, so nothing has changed when false is returned.
    auto entry = addMissing ? container.FindOrAdd(id) : container.Find(id);
    if (!entry) {
        Engine::Debug::LogError("ModifyItemAmountLocally: no entry " + id);
        return false;
    }
    // The expiry is replaced, not extended, so callers pass the final value even for an entry that
    // already exists. The amount is added instead: a count of 3 with addAmount 2 becomes 5.
    entry->expire = setExpire;
    // Decided per entry type at compile time: types with a `lvl` member gain levels, the others
    // gain pieces.
    if constexpr (requires { entry->lvl; }) {
        entry->lvl += addAmount;
    } else {
        entry->count += addAmount;
    }
    container.RaiseOnUpdated();
    return true;
}

// Calls visit(collection, open) with the collection of a listed item class; false for any other class.
// An open collection takes ids it does not hold yet.
template <class Visit>
bool VisitCollection(LumioUserInventory& inventory, std::string_view itemClass, Visit&& visit) {
    using Class = GD::ItemClass;
    // The visitor is compiled for all nine collection types, so it must be generic and use `if
    // constexpr` for members that some entries lack. A new item class needs a branch here before
    // grants and GetItemAmount can reach it.
    if (itemClass == Class::HERO) {
        visit(inventory.Heroes, false);
    } else if (itemClass == Class::SKIN) {
        visit(inventory.Skins, false);
    } else if (itemClass == Class::CHEST) {
        visit(inventory.Chests, false);
    } else if (itemClass == Class::CARD) {
        visit(inventory.Cards, false);
    } else if (itemClass == Class::BOOSTER) {
        visit(inventory.Boosters, false);
    } else if (itemClass == Class::EMOTE) {
        visit(inventory.Emotes, true);
    } else if (itemClass == Class::COSTUME) {
        visit(inventory.Costumes, true);
    } else if (itemClass == Class::PAINT_WEAPON) {
        visit(inventory.PaintWeapons, true);
    } else if (itemClass == Class::PAINT_WEAPON_SKIN) {
        visit(inventory.PaintWeaponSkins, true);
    } else {
        return false;
    }
    return true;
}

// The code of a held currency, empty for AD and other values.
std::string_view HeldCode(LumioUserInventory::Currency currency) {
    using Currency = LumioUserInventory::Currency;
    switch (currency) {
    case Currency::CO:
        return GD::Currency::CO;
    case Currency::GE:
        return GD::Currency::GE;
    case Currency::KE:
        return GD::Currency::KE;
    case Currency::TI:
        return GD::Currency::TI;
    case Currency::KT:
        return GD::Currency::KT;
    case Currency::AD:
        break;
    }
    // The empty view stands for "no balance"; GetCurrency turns it into null.
    return {};
}

} // namespace

// Emotes, Costumes and PaintWeaponSkins get no id list and take their entries from Update and
// local grants. The stored advert uses are read later, in OnInitialize.
LumioUserInventory::LumioUserInventory()
    : Heroes(IdList(GD::IDs::HERO_IDS)), Cards(IdList(GD::IDs::CARD_IDS)), Chests(IdList(GD::IDs::CHEST_IDS)),
      Boosters(IdList(GD::IDs::BOOSTER_IDS)), Skins(IdList(GD::IDs::SKIN_IDS())),
      PaintWeapons(IdList(GD::IDs::PAINT_WEAPON_IDS)),
      ConsumedAdTokens(std::string(ConsumedAdTokensKey), {}, false) {}

void LumioUserInventory::OnInitialize() {
    // Load raises once, with the stored list or with the empty default.
    ConsumedAdTokens.Load();
}

void LumioUserInventory::Destroy() {
    // Uses consumed or pruned by this class are saved at once; this last save also covers changes
    // made directly on the public container.
    ConsumedAdTokens.Save();
}

LumioUserInventory::CurrencyContainer* LumioUserInventory::GetCurrency(Currency currency) {
    // Goes through the text code so that both overloads end in the same container. A new currency
    // has to be added to HeldCode and to the overload below, or this one returns null for it.
    const std::string_view code = HeldCode(currency);
    return code.empty() ? nullptr : GetCurrency(code);
}

LumioUserInventory::CurrencyContainer* LumioUserInventory::GetCurrency(std::string_view code) {
    if (code == GD::Currency::CO) {
        return &Coins;
    }
    if (code == GD::Currency::GE) {
        return &Gems;
    }
    if (code == GD::Currency::KE) {
        return &Keys;
    }
    if (code == GD::Currency::KT) {
        return &KeyTokens;
    }
    if (code == GD::Currency::TI) {
        return &Tickets;
    }
    return nullptr;
}

// Containers are overwritten one after another, balances first, so a currency listener that reads
// the heroes during this call still finds the previous ones.
void LumioUserInventory::Update(const Lumio::Shared::Models::UserInventoryModel& inventory) {
    UpdateCurrency(inventory.currency);
    Heroes.UpdateValues(inventory.heroes);
    Cards.UpdateValues(inventory.cards);
    Chests.UpdateValues(inventory.chests);
    Boosters.UpdateValues(inventory.boosters);
    Emotes.UpdateValues(inventory.emotes);
    Skins.UpdateValues(inventory.skins);
    Costumes.UpdateValues(inventory.costumes);
    PaintWeapons.UpdateValues(inventory.paintWeapons);
    PaintWeaponSkins.UpdateValues(inventory.paintWeaponSkins);
    ExpiredItems.UpdateValue(inventory.expiredItems);
    // Set last: while the first inventory is being applied, listeners still see IsFetched() as
    // false.
    fetched_ = true;
}

void LumioUserInventory::UpdateCurrency(const std::map<std::string, std::int32_t>& currency) {
    // A currency the map leaves out keeps its balance, so a partial map is fine and an empty one
    // changes nothing.
    for (const auto& [code, amount] : currency) {
        if (CurrencyContainer* balance = GetCurrency(code)) {
            balance->TryUpdateValue(amount);
        }
    }
}

std::int32_t LumioUserInventory::SetCurrencyLocally(Currency currency, std::int32_t value) {
    CurrencyContainer* balance = GetCurrency(currency);
    if (balance == nullptr) {
        Engine::Debug::LogError("SetCurrencyLocally: no balance of " +
                                std::string(Lumio::Utility::NameOf(currency)));
        return 0;
    }
    // Takes the value as given and raises no item-amount event; the check against overdrawing and
    // the event belong to ModifyCurrencyLocally.
    balance->TryUpdateValue(value);
    return value;
}

std::int32_t LumioUserInventory::ModifyCurrencyLocally(Currency currency, std::int32_t amount) {
    CurrencyContainer* balance = GetCurrency(currency);
    if (balance == nullptr) {
        Engine::Debug::LogError("ModifyCurrencyLocally: no balance of " +
                                std::string(Lumio::Utility::NameOf(currency)));
        return 0;
    }
    // Copied before the write, because balance->Value has already changed when the sum is built
    // again for the event and the result.
    const std::int32_t held = balance->Value;
    // A debit is all or nothing: with 30 held, -50 returns 30 without an event, while -30 goes
    // through and leaves 0. The sign test keeps credits out of the refusal, so +5 on a balance of
    // -20 gives -15.
    if (amount < 0 && held + amount < 0) {
        return held;
    }
    SetCurrencyLocally(currency, held + amount);
    RaiseLocalItemAmountChanged(std::string(HeldCode(currency)), std::string(GD::ItemClass::CURRENCY),
                                amount);
    return held + amount;
}

bool LumioUserInventory::ModifyItemAmountLocally(const std::string& id, const std::string& itemClass,
                                                 std::int32_t addAmount, std::int64_t setExpire) {
    if (itemClass == GD::ItemClass::CURRENCY) {
        // A grant under an id that is no held currency's code would otherwise be credited as coins.
        if (GetCurrency(id) == nullptr) {
            Engine::Debug::LogError("ModifyItemAmountLocally: no currency balance " + id);
            return false;
        }
        // setExpire plays no part here, since a balance has no expiry.
        ModifyCurrencyLocally(GD::CurrencyFromString(id), addAmount);
    }
    bool changed = true;
    VisitCollection(*this, itemClass, [&](auto& collection, bool open) {
        changed = ModifyEntry(collection, id, addAmount, setExpire, open);
    });
    if (changed) {
        RaiseLocalItemAmountChanged(id, itemClass, addAmount);
    }
    return changed;
}

void LumioUserInventory::ModifyItemAmountsLocally(
    std::span<const Lumio::Shared::Models::TheoreticalItem> items) {
    // Items are applied independently: a refused one is logged and the rest still go in, with no
    // rollback and no result for the caller.
    for (const auto& item : items) {
        ModifyItemAmountLocally(item.id, item.itemClass, item.amount, item.expire);
    }
}

// For adverts this both prunes and counts. With a limit of 5 per 60 minutes and uses 10, 30 and 61
// minutes old, the oldest is erased, two count and 3 remain. The result is negative when the limit
// has been lowered below the number of uses still in the window.
std::int32_t LumioUserInventory::GetAvailableTokens(Token token) {
    if (token == Token::GE) {
        return Gems.Value;
    }
    const auto& ads = Title::Settings::Ads().Value;
    // Widened before multiplying: in 32 bits the product would overflow from 35792 minutes on.
    const std::int64_t window = static_cast<std::int64_t>(ads.rewardedAdLimitIntervalMinutes) * 60000;
    const std::int64_t oldest = LumioTime::ServerUtc() - window;
    auto& uses = ConsumedAdTokens.Value;
    std::int32_t count = 0;
    bool removed = false;
    // Runs from the back, so an erase shifts only elements already visited. The condition tests
    // `i` before lowering it, which lets the unsigned index reach 0 without running the body on a
    // wrapped value.
    for (auto i = uses.size(); i-- > 0;) {
        // A use exactly at the edge of the window still counts.
        if (uses[i] < oldest) {
            uses.erase(uses.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        } else {
            ++count;
        }
    }
    // Skipped when nothing was dropped, so repeated queries do not write to storage.
    if (removed) {
        ConsumedAdTokens.Save();
    }
    return ads.rewardedAdLimitCount - count;
}

bool LumioUserInventory::TryConsumeTokenLocally(Token token, std::int32_t tokenAmount) {
    if (tokenAmount < 0) {
        // Going on would credit gems, or spend an advert use, for a negative price.
        Engine::Debug::LogError("Token amount is invalid: " + std::to_string(tokenAmount));
        return false;
    }
    // This query prunes old advert uses, so even a refused call can change the stored list.
    if (GetAvailableTokens(token) < tokenAmount) {
        Engine::Debug::LogError("Out of tokens [" + std::string(Lumio::Utility::NameOf(token)) + " : " +
                                std::to_string(tokenAmount) + "]");
        return false;
    }
    if (token == Token::AD) {
        ConsumedAdTokens.Value.push_back(LumioTime::ServerUtc());
        // Stored before the listeners run, so the use is already kept when they react to it.
        ConsumedAdTokens.Save();
        ConsumedAdTokens.RaiseOnUpdated();
        return true;
    }
    // The check above ensures enough gems, so this debit cannot run into the refusal in
    // ModifyCurrencyLocally, which also raises the event with the negated amount.
    ModifyCurrencyLocally(Currency::GE, -tokenAmount);
    return true;
}

std::int32_t LumioUserInventory::GetItemAmount(std::string_view itemId) {
    return GetItemAmount(itemId, GD::ItemClass::ExtractFromId(itemId));
}

std::int32_t LumioUserInventory::GetItemAmount(std::string_view itemId, std::string_view itemClass) {
    if (itemClass.empty()) {
        itemClass = GD::ItemClass::ExtractFromId(itemId);
    }
    if (itemClass == GD::ItemClass::CURRENCY) {
        // Null for AD, which has no balance and therefore reads as 0.
        const CurrencyContainer* balance = GetCurrency(GD::CurrencyFromString(itemId));
        return balance != nullptr ? balance->Value : 0;
    }
    std::int32_t amount = 0;
    const bool listed = VisitCollection(*this, itemClass, [&](auto& collection, bool) {
        const auto entry = collection.Find(itemId);
        // An id that is not held keeps the amount at 0 without a log; an error is logged only for
        // a class that has no collection.
        if (!entry) {
            return;
        }
        // Levelled items count as owned once unlocked.
        if constexpr (requires { entry->lvl; }) {
            amount = entry->IsUnlocked() ? 1 : 0;
        } else {
            amount = entry->count;
        }
    });
    if (!listed) {
        Engine::Debug::LogError("Unknown item class " + std::string(itemClass));
    }
    return amount;
}

// Silent lookup for the const checks below, where a missing card simply means 0. GetAvailableCards
// logs the same case.
std::int32_t LumioUserInventory::HeldCount(std::string_view cardId) const {
    const auto card = Cards.Find(cardId);
    return card ? card->count : 0;
}

std::int32_t LumioUserInventory::GetAvailableCards(const Hero& hero) {
    const std::string cardId = hero.CardId();
    const auto card = Cards.Find(cardId);
    if (!card) {
        Engine::Debug::LogError("GetAvailableCards: no card " + cardId);
        return 0;
    }
    return card->count;
}

bool LumioUserInventory::ContainsCards(std::string_view cardId, std::int32_t count) const {
    return HeldCount(cardId) >= count;
}

bool LumioUserInventory::ContainsResources(const std::vector<Card>& resources) const {
    // Each entry is compared with the full held count on its own, so a card is expected once per
    // list. An empty list gives true.
    for (const Card& card : resources) {
        if (HeldCount(card.id) < card.count) {
            return false;
        }
    }
    return true;
}

bool LumioUserInventory::CanUpgrade(const Hero* hero) const {
    // Without its catalog record the costs read as 0, which must not count as affordable.
    if (hero == nullptr || !hero->IsUpgradeable() || hero->Properties() == nullptr) {
        return false;
    }
    // Both costs must be covered, and exactly enough passes: 20 of 20 cards with 499 of 500 coins
    // gives false. Nothing is deducted here.
    return HeldCount(hero->CardId()) >= hero->GetRequiredCardsForUpgrade() &&
           Coins.Value >= hero->GetRequiredCoinsForUpgrade();
}

bool LumioUserInventory::ConsumeCardsLocally(std::string_view cardId, std::int32_t count) {
    // The const applies to the handle, not to the entry, so the subtraction below reaches the
    // stored card.
    const auto card = Cards.Find(cardId);
    if (!card) {
        Engine::Debug::LogError("ConsumeCardsLocally: no card " + std::string(cardId));
        return false;
    }
    if (card->count < count) {
        return false;
    }
    // Taking the last cards leaves the entry in place with a count of 0.
    card->count -= count;
    Cards.RaiseOnUpdated();
    return true;
}

void LumioUserInventory::RemoveExpiredItems() {
    // Balances have no expiry and are not visited; ExpiredItems stays as the backend sent it.
    Heroes.RemoveExpired();
    Cards.RemoveExpired();
    Chests.RemoveExpired();
    Boosters.RemoveExpired();
    Emotes.RemoveExpired();
    Skins.RemoveExpired();
    Costumes.RemoveExpired();
    PaintWeapons.RemoveExpired();
    PaintWeaponSkins.RemoveExpired();
}

void LumioUserInventory::RaiseAllOnUpdated() {
    // Notifies listeners even though no value has changed, balances first and then the
    // collections.
    Coins.RaiseOnUpdated();
    Gems.RaiseOnUpdated();
    Keys.RaiseOnUpdated();
    KeyTokens.RaiseOnUpdated();
    Tickets.RaiseOnUpdated();
    Heroes.RaiseOnUpdated();
    Cards.RaiseOnUpdated();
    Chests.RaiseOnUpdated();
    Boosters.RaiseOnUpdated();
    Emotes.RaiseOnUpdated();
    Skins.RaiseOnUpdated();
    Costumes.RaiseOnUpdated();
    PaintWeapons.RaiseOnUpdated();
    PaintWeaponSkins.RaiseOnUpdated();
    ConsumedAdTokens.RaiseOnUpdated();
}

// Passes on the change, not the new total. Callers write the new amount before calling, so a
// listener that reads the inventory sees the result.
void LumioUserInventory::RaiseLocalItemAmountChanged(const std::string& id, const std::string& itemClass,
                                                     std::int32_t amount) {
    const auto listeners = OnLocalItemAmountChanged.Get();
    if (!listeners) {
        return;
    }
    for (const auto& listener : *listeners) {
        Engine::Debug::Guarded([&] { listener(id, itemClass, amount); });
    }
}

} // namespace Vorn::Networking
