/*
 * Declares request and response pairs as plain data, with no exchange logic beyond one lookup for
 * the wheelspin. Each Fields first lets the Request or Response base visit its own members, then
 * adds the members of the class from key 1 upwards. Currencies appear in three forms: text codes,
 * enums and maps from code to amount. Optional members can be told apart from empty or zero ones,
 * while plain integers and flags start at a fixed default and cannot.
 */
#pragma once

// Spending currencies and adverts: store purchases, currency exchange, battle-pass boosts, paid bonus
// missions, the wheelspin and chests.

#include "lumio/schema/Message.h"
#include "models/PurchaseRecord.h"
#include "models/StoreCurrency.h"
#include "models/TheoreticalItem.h"
#include "models/Token.h"
#include "models/WheelspinDrop.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Queries {

// Currency code ("CO", "GE", "KE", "TI", "KT", "AD") to amount.
using CurrencyMap = std::map<std::string, std::int32_t>;

// A shelf name and a numeric id describe the store entry. The id starts at 0 and has no unset
// state, whereas the shelf can be left out.
class PurchaseItemRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.PurchaseItemRequest")

    std::optional<std::string> storeShelf;
    std::int32_t storeId = 0;
    // Key 3 is retired and travels as nil; this system never sets a product id.
    std::optional<std::string> productId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        // Without this call the base's members would not be visited, and the message would go out
        // or be read without them. The same holds for the other messages here.
        Request::Fields(self, visit);
        visit("storeShelf", self.storeShelf, Lumio::Utility::Key(1));
        visit("storeId", self.storeId, Lumio::Utility::Key(2));
        visit("productId", self.productId, Lumio::Utility::Key(4));
    }
    LUMIO_VISIT_FIELDS
};

class PurchaseItemResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.PurchaseItemResponse")

    std::optional<std::vector<Models::TheoreticalItem>> claimedItems;
    // The player's recent purchases after this one, taken whole.
    std::optional<std::vector<Models::PurchaseRecord>> latestPurchases;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("claimedItems", self.claimedItems, Lumio::Utility::Key(1));
        visit("latestPurchases", self.latestPurchases, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The source is an enum and the target a text code, so the two cannot be compared directly. Only
// the amount on the target side is stated; the request has no member for what is to be paid.
class ExchangeCurrencyRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ExchangeCurrencyRequest")

    Models::StoreCurrency sourceCurrency = Models::StoreCurrency::CO;
    std::optional<std::string> targetCurrency;
    std::int32_t targetAmount = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("sourceCurrency", self.sourceCurrency, Lumio::Utility::Key(1));
        visit("targetCurrency", self.targetCurrency, Lumio::Utility::Key(2));
        visit("targetAmount", self.targetAmount, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class ExchangeCurrencyResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ExchangeCurrencyResponse")

    // Balances after the exchange, and the change of each currency.
    std::optional<CurrencyMap> currency;
    // Amounts are signed, so a currency that was spent can show a negative change. With CO at 80
    // in `currency` and -20 here, the balance before was 100. Both maps are optional and need a
    // check before use, and a code may be missing from either, so look it up with find.
    std::optional<CurrencyMap> currencyChange;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("currency", self.currency, Lumio::Utility::Key(1));
        visit("currencyChange", self.currencyChange, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The layout, currency at 1 and amount at 2, is the same as in ConsumeCurrencyRequest and
// RefillKeyTokensRequest. The bytes of those members do not tell the three apart; the message name
// does.
class BoostBattlePassRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.BoostBattlePassRequest")

    // The currency code paid.
    std::optional<std::string> currency;
    std::int32_t amount = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("currency", self.currency, Lumio::Utility::Key(1));
        visit("amount", self.amount, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// Carries a single total and no currency map, so the balance of the currency paid is not part of
// this answer. A total of 0 looks the same as a member that was never filled.
class BoostBattlePassResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.BoostBattlePassResponse")

    // The player's keys after the boost.
    std::int32_t keys = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("keys", self.keys, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class ConsumeCurrencyRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ConsumeCurrencyRequest")

    std::optional<std::string> currency;
    // Signed and starting at 0; the type itself does not keep out a negative amount.
    std::int32_t amount = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("currency", self.currency, Lumio::Utility::Key(1));
        visit("amount", self.amount, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// Check the flag and not the presence of the map: `currency` is optional and independent of it.
// The flag starts false, so a response in which it was never filled counts as a refusal.
class ConsumeCurrencyResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ConsumeCurrencyResponse")

    std::optional<CurrencyMap> currency;
    // True when the amount was taken.
    bool isSuccess = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("currency", self.currency, Lumio::Utility::Key(1));
        visit("isSuccess", self.isSuccess, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// Protocol vocabulary; the game never sends it.
class RefillKeyTokensRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.RefillKeyTokensRequest")

    std::optional<std::string> currency;
    std::int32_t amount = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("currency", self.currency, Lumio::Utility::Key(1));
        visit("amount", self.amount, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// Returns a bare number where ConsumeCurrencyResponse returns a map, although the two requests
// have the same members.
class RefillKeyTokensResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.RefillKeyTokensResponse")

    std::int32_t keyTokens = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("keyTokens", self.keyTokens, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// The token is an enum with a default, so a request always names one, AD unless the sender changes
// it.
class PurchaseWheelspinRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.PurchaseWheelspinRequest")

    Models::Token token = Models::Token::AD;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("token", self.token, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// The outcome takes two steps to find: `resultSlot` picks an entry of the wheel's results, and
// that entry names the slot. TargetSlot does both and checks the index, so use it rather than
// indexing `results` directly.
class PurchaseWheelspinResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.PurchaseWheelspinResponse")

    // Index into `results` of `playerWheelspin`.
    std::int32_t resultSlot = 0;
    // The player's wheel after the spin.
    std::optional<Models::WheelspinDrop> playerWheelspin;

    // The wheel slot the spin lands on, or -1 when `resultSlot` is negative or not below both the number
    // of slots the wheel shows and the number of results.
    std::int32_t TargetSlot(std::size_t shownSlotCount) const {
        // The sign is tested before the conversion below, since -1 as std::size_t would become the
        // largest value. The wheel is tested here too, because the next check already reads its
        // results.
        if (resultSlot < 0 || !playerWheelspin) {
            return -1;
        }
        const auto index = static_cast<std::size_t>(resultSlot);
        // The index has to fit both counts. With 8 slots shown and 3 results, a `resultSlot` of 2
        // passes, while 3 gives -1 because there is no fourth result.
        if (index >= shownSlotCount || index >= playerWheelspin->results.size()) {
            return -1;
        }
        // The entry's own slot is returned, not the index, and the two may differ: if entry 2
        // holds slot 5, a `resultSlot` of 2 gives 5.
        return playerWheelspin->results[index].slot;
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("resultSlot", self.resultSlot, Lumio::Utility::Key(1));
        visit("playerWheelspin", self.playerWheelspin, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The chest is named by text alone, and an unset id stays distinct from an empty one.
class OpenChestRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.OpenChestRequest")

    std::optional<std::string> chestId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("chestId", self.chestId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class OpenChestResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.OpenChestResponse")

    // The chest's contents, and the bonus offered on top (claimable with ClaimBonusRequest).
    std::optional<std::vector<Models::TheoreticalItem>> claimedItems;
    std::optional<std::vector<Models::TheoreticalItem>> bonusItems;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("claimedItems", self.claimedItems, Lumio::Utility::Key(1));
        // Both lists have the same element type, so swapping keys 1 and 2 would still compile and
        // would show the bonus as already claimed. Either list may be unset as well as empty.
        visit("bonusItems", self.bonusItems, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
