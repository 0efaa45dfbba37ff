/*
 * Connects the economy's request handlers to the host and holds the payment step they can share.
 * The constructor prepares the tables and registers one handler per request type, each forwarding
 * to a private method. Pay then sends a price either to the player's balance or to the advert
 * limit.
 */
#include "backend/economy/EconomyService.h"

#include "backend/economy/Grants.h"

namespace Lumio::Backend::Economy {

namespace Models = Shared::Models;

EconomyService::EconomyService(BackendHost& host, std::uint32_t seed)
    : host_(host), adViews_(host.Db()), random_(seed) {
    // Creating the table only if it is absent keeps existing rows across restarts, and the primary
    // key allows one row per user.
    host.Db().Execute("CREATE TABLE IF NOT EXISTS economy_initial_hero "
                      "(user_id TEXT PRIMARY KEY, hero_id TEXT NOT NULL, utc INTEGER NOT NULL);");
    // Passed to every registration below; a new handler that charges or grants needs it too, or a
    // resent request would not be answered with its first answer.
    const HandleOptions once{.once = true};
    // The handlers capture `this`, so the service must stay alive and in place for as long as the
    // host can call them.
    host.Handle<Q::ChooseInitialHeroRequest, Q::ChooseInitialHeroResponse>(
        [this](RequestContext& ctx, const Q::ChooseInitialHeroRequest& request) { return ChooseInitialHero(ctx, request); },
        once);
    host.Handle<Q::UpgradeHeroRequest, Q::UpgradeHeroResponse>(
        [this](RequestContext& ctx, const Q::UpgradeHeroRequest& request) { return UpgradeHero(ctx, request); }, once);
    host.Handle<Q::UnlockItemRequest, Q::UnlockItemResponse>(
        [this](RequestContext& ctx, const Q::UnlockItemRequest& request) { return UnlockItem(ctx, request); }, once);
    host.Handle<Q::UnlockHeroRequest, Q::UnlockHeroResponse>(
        [this](RequestContext& ctx, const Q::UnlockHeroRequest& request) { return UnlockHero(ctx, request); }, once);
    host.Handle<Q::PurchaseItemRequest, Q::PurchaseItemResponse>(
        [this](RequestContext& ctx, const Q::PurchaseItemRequest& request) { return PurchaseItem(ctx, request); }, once);
    host.Handle<Q::ConsumeCurrencyRequest, Q::ConsumeCurrencyResponse>(
        [this](RequestContext& ctx, const Q::ConsumeCurrencyRequest& request) { return ConsumeCurrency(ctx, request); },
        once);
    host.Handle<Q::ExchangeCurrencyRequest, Q::ExchangeCurrencyResponse>(
        [this](RequestContext& ctx, const Q::ExchangeCurrencyRequest& request) { return ExchangeCurrency(ctx, request); },
        once);
    host.Handle<Q::BoostBattlePassRequest, Q::BoostBattlePassResponse>(
        [this](RequestContext& ctx, const Q::BoostBattlePassRequest& request) { return BoostBattlePass(ctx, request); },
        once);
    host.Handle<Q::PurchaseWheelspinRequest, Q::PurchaseWheelspinResponse>(
        [this](RequestContext& ctx, const Q::PurchaseWheelspinRequest& request) {
            return PurchaseWheelspin(ctx, request);
        },
        once);
    host.Handle<Q::OpenChestRequest, Q::OpenChestResponse>(
        [this](RequestContext& ctx, const Q::OpenChestRequest& request) { return OpenChest(ctx, request); }, once);
}

// An empty result means the price was paid; a Failure is meant to be returned to the client as it
// is. The caller must stop on a failure and must save the player after a success.
std::optional<Failure> EconomyService::Pay(RequestContext& ctx, PlayerRecord& player, Models::StoreCurrency currency,
                                           std::int32_t price) {
    // Refused before the currency is looked at, so neither kind of payment ever sees a negative
    // price.
    if (price < 0) {
        return Failure::BadRequest("no such price");
    }
    switch (currency) {
    case Models::StoreCurrency::CO:
    case Models::StoreCurrency::GE: {
        // Changes the balance on the record only; it lasts once the caller saves the player.
        const auto charged = Charge(player, currency == Models::StoreCurrency::CO ? "CO" : "GE", price);
        if (!charged) {
            return ToFailure(charged.GetError());
        }
        return std::nullopt;
    }
    case Models::StoreCurrency::AD:
        // Here the price is a number of views. They are written to the database straight away
        // instead of with the player's record, and a price of 0 succeeds without recording any.
        if (!adViews_.TryUse(ctx.Db(), ctx.GetContent(), ctx.UserId(), price, ctx.NowUtcMs())) {
            return Failure::BadRequest("no more rewarded adverts for now");
        }
        return std::nullopt;
    default:
        return Failure::BadRequest("not a store currency");
    }
}

} // namespace Lumio::Backend::Economy
