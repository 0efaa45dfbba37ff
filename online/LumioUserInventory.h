#pragma once
// The client's mirror of the player's currencies and item collections. Whole inventories from the backend
// replace it; between two of them the "Locally" operations apply a confirmed purchase, reward or unlock
// to the client's copy only. Also keeps the recent rewarded-advert uses on the phone. Main thread.

#include "foundation/core/ModuleBase.h"
#include "models/Currency.h"
#include "models/InventoryBooster.h"
#include "models/InventoryCard.h"
#include "models/InventoryChest.h"
#include "models/InventoryCostume.h"
#include "models/InventoryEmote.h"
#include "models/InventoryHero.h"
#include "models/InventoryItem.h"
#include "models/InventoryPaintWeapon.h"
#include "models/InventoryPaintWeaponSkin.h"
#include "models/InventorySkin.h"
#include "models/TheoreticalItem.h"
#include "models/Token.h"
#include "models/UserInventoryModel.h"
#include "online/containers/DataContainer.h"
#include "online/containers/DataContainerValueType.h"
#include "online/containers/InventoryContainer.h"
#include "online/containers/InventoryPredefinedContainer.h"
#include "online/containers/ListenerList.h"
#include "online/containers/PlayerPrefsDataContainer.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Networking {

class LumioManager;

class LumioUserInventory : public SharedUtility::ModuleBase<LumioManager> {
public:
    using Currency = Lumio::Shared::Models::Currency;
    using Token = Lumio::Shared::Models::Token;
    using CurrencyContainer = DataContainerValueType<std::int32_t>;
    using Hero = Lumio::Shared::Models::InventoryHero;
    using Card = Lumio::Shared::Models::InventoryCard;

    static constexpr std::string_view ConsumedAdTokensKey = "cons_ad_tok";

    LumioUserInventory();

    CurrencyContainer Coins;
    CurrencyContainer Gems;
    CurrencyContainer Keys;
    CurrencyContainer KeyTokens;
    CurrencyContainer Tickets;
    InventoryPredefinedContainer<Hero> Heroes;
    InventoryPredefinedContainer<Card> Cards;
    InventoryPredefinedContainer<Lumio::Shared::Models::InventoryChest> Chests;
    InventoryPredefinedContainer<Lumio::Shared::Models::InventoryBooster> Boosters;
    InventoryContainer<Lumio::Shared::Models::InventoryEmote> Emotes;
    InventoryPredefinedContainer<Lumio::Shared::Models::InventorySkin> Skins;
    InventoryContainer<Lumio::Shared::Models::InventoryCostume> Costumes;
    InventoryPredefinedContainer<Lumio::Shared::Models::InventoryPaintWeapon> PaintWeapons;
    InventoryContainer<Lumio::Shared::Models::InventoryPaintWeaponSkin> PaintWeaponSkins;
    // What the backend reported as expired with the last inventory.
    DataContainer<std::vector<Lumio::Shared::Models::InventoryItem>> ExpiredItems;
    // Backend times (Unix milliseconds) of the recent rewarded-advert uses.
    PlayerPrefsDataContainer<std::vector<std::int64_t>> ConsumedAdTokens;

    // (item id, item class, amount), after every local change.
    ListenerList<const std::string&, const std::string&, std::int32_t> OnLocalItemAmountChanged;

    // True once a whole inventory was applied; never reset here.
    bool IsFetched() const { return fetched_; }
    void SetFetched(bool fetched) { fetched_ = fetched; }

    // The balance of CO, GE, KE, KT or TI; null for AD and any other code (compared exactly).
    CurrencyContainer* GetCurrency(Currency currency);
    CurrencyContainer* GetCurrency(std::string_view code);

    void Update(const Lumio::Shared::Models::UserInventoryModel& inventory);
    // Codes without a balance are skipped; listeners run only for changed balances.
    void UpdateCurrency(const std::map<std::string, std::int32_t>& currency);
    void SetCurrencyLocally(const std::map<std::string, std::int32_t>& currency) { UpdateCurrency(currency); }
    // The value set; 0 (logged) for a currency without a balance.
    std::int32_t SetCurrencyLocally(Currency currency, std::int32_t value);
    // The balance after the call: a debit below 0 changes nothing and gives the held balance.
    std::int32_t ModifyCurrencyLocally(Currency currency, std::int32_t amount);

    // False (logged, nothing changed, no event) for an id a fixed-id collection lacks, and for a
    // currency grant whose id names no held balance.
    bool ModifyItemAmountLocally(const std::string& id, const std::string& itemClass, std::int32_t addAmount,
                                 std::int64_t setExpire);
    void ModifyItemAmountsLocally(std::span<const Lumio::Shared::Models::TheoreticalItem> items);

    // A negative amount is refused (logged).
    bool TryConsumeTokenLocally(Token token, std::int32_t tokenAmount);
    // AD: the advert limit minus the uses within its window (older uses are dropped and saved); GE: gems.
    std::int32_t GetAvailableTokens(Token token);

    std::int32_t GetItemAmount(std::string_view itemId);
    std::int32_t GetItemAmount(std::string_view itemId, std::string_view itemClass);
    // 0 (logged) when the card is not a catalog card.
    std::int32_t GetAvailableCards(const Hero& hero);
    bool ContainsCards(std::string_view cardId, std::int32_t count) const;
    bool ContainsResources(const std::vector<Card>& resources) const;
    bool CanUpgrade(const Hero* hero) const;
    // Takes the cards and raises Cards when enough are held; no item-amount event.
    bool ConsumeCardsLocally(std::string_view cardId, std::int32_t count);

    void RemoveExpiredItems();
    void RaiseAllOnUpdated();

    void Destroy() override;

protected:
    void OnInitialize() override;

private:
    void RaiseLocalItemAmountChanged(const std::string& id, const std::string& itemClass,
                                     std::int32_t amount);
    std::int32_t HeldCount(std::string_view cardId) const;

    bool fetched_ = false;
};

} // namespace Vorn::Networking
