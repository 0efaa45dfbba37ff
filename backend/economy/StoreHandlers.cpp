// Store purchases, spending and exchanging currency, and battle-pass boosts.

#include "backend/economy/EconomyService.h"
#include "backend/economy/Grants.h"
#include "backend/economy/Prices.h"
#include "backend/economy/TitleSettingsReader.h"
#include "models/AdSettings.h"
#include "models/GD.h"
#include "models/ProgressSettings.h"

#include <algorithm>

namespace Lumio::Backend::Economy {

namespace Models = Shared::Models;
using Models::GD;

namespace {

// How many recent purchases a player's data keeps.
constexpr std::size_t KeptPurchases = 20;
// Most of a currency one exchange may obtain.
constexpr std::int32_t MaxExchangeAmount = 10'000;

// A store slot: what it sells, for how much, how often.
struct Offer {
    // Points into the storefront given to FindOffer, which must outlive the offer.
    const Models::IStoreItem* slot = nullptr;
    std::vector<Models::TheoreticalItem> items;
    // Compared with NowUtcMs, so in UTC milliseconds; 0 means the offer has no end.
    std::int64_t validUntil = 0;
};

// The slots of an ordinary shelf sell one item each and share the shelf's end time, while a
// special pack has its own end time and its own list of items. An unknown shelf or id gives an
// empty result.
std::optional<Offer> FindOffer(const Models::ShopStorefront& store, std::string_view shelf, std::int32_t storeId) {
    const Models::ShopStorefront::Shelf* shelfItems = nullptr;
    if (shelf == GD::StoreShelves::DAILY_ITEMS) {
        shelfItems = &store.dailyItems;
    } else if (shelf == GD::StoreShelves::BOOSTER) {
        shelfItems = &store.boosters;
    } else if (shelf == GD::StoreShelves::CHESTS) {
        shelfItems = &store.chests;
    } else if (shelf == GD::StoreShelves::GEMS) {
        shelfItems = &store.gems;
    } else if (shelf == GD::StoreShelves::COINS) {
        shelfItems = &store.coins;
    } else if (shelf == GD::StoreShelves::SPECIAL_PACK) {
        // Taken by reference because the offer keeps the address of pack.item; a copy made by the
        // loop would be gone after the return.
        for (const auto& pack : store.specialPacks) {
            if (pack.item.storeId == storeId) {
                return Offer{&pack.item, pack.item.items, pack.validUntil};
            }
        }
        return std::nullopt;
    }
    if (shelfItems != nullptr) {
        for (const auto& slot : shelfItems->item) {
            if (slot.storeId == storeId) {
                return Offer{&slot, {Models::TheoreticalItem(slot.id, slot.itemClass, slot.amount)}, shelfItems->validUntil};
            }
        }
    }
    return std::nullopt;
}

// The balance a store currency is paid from; adverts have none.
std::optional<std::string> BalanceCode(Models::StoreCurrency currency) {
    // ExchangeCurrency relies on the empty result to leave the paid side out of the changes it
    // reports.
    switch (currency) {
    case Models::StoreCurrency::CO:
        return "CO";
    case Models::StoreCurrency::GE:
        return "GE";
    default:
        return std::nullopt;
    }
}

} // namespace

// Checks the offer, the cooldown, the price and what the player owns before Pay, then grants the
// items, notes the purchase and saves once at the end. The premium flag is set on `player` before
// the payment, so the returns on failure must stay ahead of Save.
Reply<Q::PurchaseItemResponse> EconomyService::PurchaseItem(RequestContext& ctx, const Q::PurchaseItemRequest& request) {
    if (request.productId && !request.productId->empty()) {
        return Failure::BadRequest("purchases with real money are not sold here");
    }
    const std::string shelf = request.storeShelf.value_or("");
    const Content& content = ctx.GetContent();
    const auto offer = FindOffer(content.storefront, shelf, request.storeId);
    const std::int64_t now = ctx.NowUtcMs();
    // The end time itself is too late: an offer valid until 1000 is refused from 1000 on.
    if (!offer || (offer->validUntil > 0 && offer->validUntil <= now)) {
        return Failure::NotFound("no store item " + std::to_string(request.storeId) + " on shelf " + shelf);
    }
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("no such player");
    }
    auto& purchases = player->data.latestPurchases;
    for (const auto& past : purchases) {
        // The cooldown belongs to one id on one shelf, as the same id may appear on another.
        // Bought at 1000 with a cooldown of 500, the slot is refused at 1499 and sold again at
        // 1500.
        if (past.storeId == request.storeId && past.storeShelf == shelf && now < past.utc + offer->slot->Cooldown()) {
            return Failure::Conflict("store item " + std::to_string(request.storeId) + " was bought recently");
        }
    }
    const auto book = LoadPriceBook(content);
    const auto price = WholePrice(offer->slot->GetPrice(&book));
    if (!price) {
        return Failure::Internal("store item " + std::to_string(request.storeId) + " has no price");
    }
    auto& battlePass = player->data.playerInfo.battlePass;
    for (const auto& item : offer->items) {
        // Consumables can be bought again and again, but an item owned once blocks the whole
        // offer. Without this check Grant would turn the paid item into a duplicate's value.
        if (!GD::ItemClass::IsConsumable(item.itemClass) && Owns(*player, item.id, item.itemClass, now)) {
            return Failure::Conflict(item.id + " is already owned");
        }
        if (item.id == GD::Boosters::PREMIUM_BATTLE_PASS) {
            if (battlePass.isPremium) {
                return Failure::Conflict("the premium battle pass is already active");
            }
            // The menus read the premium track from the player's data, not from the booster count.
            battlePass.isPremium = true;
        }
    }
    if (const auto failed = Pay(ctx, *player, offer->slot->Currency(), *price)) {
        return *failed;
    }
    Q::PurchaseItemResponse response;
    response.claimedItems.emplace();
    for (const auto& item : offer->items) {
        auto granted = Grant(*player, item, content, now);
        if (!granted) {
            return ToFailure(granted.GetError());
        }
        // Takes what Grant reports rather than the offer's own entries, so the client sees what
        // was really added.
        response.claimedItems->insert(response.claimedItems->end(), granted.Value().begin(), granted.Value().end());
    }
    Models::PurchaseRecord record;
    record.storeId = request.storeId;
    record.storeShelf = shelf;
    record.currency = offer->slot->Currency();
    record.price = static_cast<float>(*price);
    record.utc = now;
    purchases.push_back(std::move(record));
    if (purchases.size() > KeptPurchases) {
        // New records go to the back, so the oldest are cut from the front: of 21 records the
        // first goes and 20 stay. The cooldown check reads the same list, so KeptPurchases also
        // limits how far back it can look.
        purchases.erase(purchases.begin(), purchases.end() - static_cast<std::ptrdiff_t>(KeptPurchases));
    }
    ctx.Players().Save(*player);
    response.latestPurchases = purchases;
    return response;
}

// Adverts are counted by adViews_ and not as a balance, so that branch leaves `player` unchanged
// and needs no Save. The player is loaded in both cases because the answer carries the balances.
Reply<Q::ConsumeCurrencyResponse> EconomyService::ConsumeCurrency(RequestContext& ctx,
                                                                  const Q::ConsumeCurrencyRequest& request) {
    const std::string currency = request.currency.value_or("");
    if (!IsCurrencyCode(currency)) {
        return Failure::BadRequest("unknown currency " + currency);
    }
    if (request.amount <= 0) {
        return Failure::BadRequest("the amount must be positive");
    }
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("no such player");
    }
    Q::ConsumeCurrencyResponse response;
    if (currency == GD::Currency::AD) {
        response.isSuccess = adViews_.TryUse(ctx.Db(), ctx.GetContent(), ctx.UserId(), request.amount, ctx.NowUtcMs());
    } else {
        // A shortfall is an answer, not an error: the client tells the player from isSuccess.
        response.isSuccess = static_cast<bool>(Charge(*player, currency, request.amount));
        if (response.isSuccess) {
            ctx.Players().Save(*player);
        }
    }
    response.currency = player->inventory.currency;
    return response;
}

// Sells an amount of one currency for another at the book price. The target is paid out through
// Grant, so the overflow check on balances applies here too, and the player is saved only after
// both sides succeeded.
Reply<Q::ExchangeCurrencyResponse> EconomyService::ExchangeCurrency(RequestContext& ctx,
                                                                    const Q::ExchangeCurrencyRequest& request) {
    const std::string target = request.targetCurrency.value_or("");
    if (!IsCurrencyCode(target) || target == GD::Currency::AD) {
        return Failure::BadRequest("cannot obtain currency " + target);
    }
    if (request.targetAmount <= 0 || request.targetAmount > MaxExchangeAmount) {
        return Failure::BadRequest("the amount must be between 1 and " + std::to_string(MaxExchangeAmount));
    }
    const auto source = BalanceCode(request.sourceCurrency);
    // An empty `source`, as for adverts, never equals a target, so such a request goes on to the
    // price lookup.
    if (source == target) {
        return Failure::BadRequest("a currency is not exchanged for itself");
    }
    // The target code serves as the item id in the price book. The whole amount is priced at once,
    // so rounding happens once and not for each unit.
    const auto price = BookPrice(LoadPriceBook(ctx.GetContent()), target, request.sourceCurrency, request.targetAmount);
    if (!price) {
        return Failure::BadRequest(target + " is not sold for that currency");
    }
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("no such player");
    }
    if (const auto failed = Pay(ctx, *player, request.sourceCurrency, *price)) {
        return *failed;
    }
    const auto granted = Grant(*player, {target, std::string(GD::ItemClass::CURRENCY), request.targetAmount},
                               ctx.GetContent(), ctx.NowUtcMs());
    if (!granted) {
        return ToFailure(granted.GetError());
    }
    ctx.Players().Save(*player);
    Q::ExchangeCurrencyResponse response;
    response.currency = player->inventory.currency;
    response.currencyChange.emplace();
    // Paying 30 for 500 of the target is reported as -30 and 500. A source without a balance gets
    // no entry, so only the gain is listed.
    if (source) {
        (*response.currencyChange)[*source] = -*price;
    }
    (*response.currencyChange)[target] = request.targetAmount;
    return response;
}

// Trades one payment for a fixed number of keys taken from the progress settings. The payment
// comes first, and a failed grant returns before Save.
Reply<Q::BoostBattlePassResponse> EconomyService::BoostBattlePass(RequestContext& ctx,
                                                                  const Q::BoostBattlePassRequest& request) {
    const std::string currency = request.currency.value_or("");
    const Content& content = ctx.GetContent();
    // One boost per request: one advert, or its worth in gems.
    std::optional<Models::StoreCurrency> paidWith;
    std::int32_t price = 0;
    if (currency == GD::Currency::AD) {
        paidWith = Models::StoreCurrency::AD;
        price = 1;
    } else if (currency == GD::Currency::GE) {
        paidWith = Models::StoreCurrency::GE;
        price = ReadTitleData<Models::AdSettings>(content, GD::TitleDataKey::SETTINGS_ADS).adToGemsRate;
    }
    if (!paidWith) {
        return Failure::BadRequest("a boost is paid with an advert or gems, not " + currency);
    }
    // The client has to send the exact price. A request made with an outdated rate is refused
    // instead of being charged a different amount.
    if (request.amount != price) {
        return Failure::BadRequest("a boost costs " + std::to_string(price) + " " + currency);
    }
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("no such player");
    }
    if (const auto failed = Pay(ctx, *player, *paidWith, price)) {
        return *failed;
    }
    const auto keys = ReadTitleData<Models::ProgressSettings>(content, GD::TitleDataKey::SETTINGS_PROGRESS)
                          .battlePassBoostKeysValue;
    // Grant refuses an amount of 0 or less, so without this test a setting of 0 would make the
    // request fail after the payment.
    if (keys > 0) {
        if (const auto granted = Grant(*player, {"KE", std::string(GD::ItemClass::CURRENCY), keys}, content,
                                       ctx.NowUtcMs());
            !granted) {
            return ToFailure(granted.GetError());
        }
    }
    ctx.Players().Save(*player);
    Q::BoostBattlePassResponse response;
    // The whole balance after the boost, not just the keys it added.
    response.keys = Balance(*player, "KE");
    return response;
}

} // namespace Lumio::Backend::Economy
