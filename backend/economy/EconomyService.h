#pragma once

// The player's economy: the first hero, hero unlocks and upgrades, cosmetic unlocks, store purchases,
// spending and exchanging currency, battle-pass boosts, the wheelspin and chests. Prices, drops and rates
// come from the backend's content, never from the request; everything that charges or grants answers a
// resent request with its first answer.

#include "backend/core/BackendHost.h"
#include "backend/economy/AdViews.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "models/StoreCurrency.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace Lumio::Backend::Economy {

namespace Q = Shared::Queries;

class EconomyService {
public:
    // `seed` fixes the chest and wheel rolls (tests); by default they are unpredictable.
    explicit EconomyService(BackendHost& host, std::uint32_t seed = std::random_device{}());
    EconomyService(const EconomyService&) = delete;
    EconomyService& operator=(const EconomyService&) = delete;

private:
    Reply<Q::ChooseInitialHeroResponse> ChooseInitialHero(RequestContext& ctx, const Q::ChooseInitialHeroRequest& request);
    Reply<Q::UpgradeHeroResponse> UpgradeHero(RequestContext& ctx, const Q::UpgradeHeroRequest& request);
    Reply<Q::UnlockItemResponse> UnlockItem(RequestContext& ctx, const Q::UnlockItemRequest& request);
    Reply<Q::UnlockHeroResponse> UnlockHero(RequestContext& ctx, const Q::UnlockHeroRequest& request);
    Reply<Q::PurchaseItemResponse> PurchaseItem(RequestContext& ctx, const Q::PurchaseItemRequest& request);
    Reply<Q::ConsumeCurrencyResponse> ConsumeCurrency(RequestContext& ctx, const Q::ConsumeCurrencyRequest& request);
    Reply<Q::ExchangeCurrencyResponse> ExchangeCurrency(RequestContext& ctx, const Q::ExchangeCurrencyRequest& request);
    Reply<Q::BoostBattlePassResponse> BoostBattlePass(RequestContext& ctx, const Q::BoostBattlePassRequest& request);
    Reply<Q::PurchaseWheelspinResponse> PurchaseWheelspin(RequestContext& ctx,
                                                          const Q::PurchaseWheelspinRequest& request);
    Reply<Q::OpenChestResponse> OpenChest(RequestContext& ctx, const Q::OpenChestRequest& request);

    // Pays a price in a store currency: coins and gems from the balance, adverts against the advert limit.
    std::optional<Failure> Pay(RequestContext& ctx, PlayerRecord& player, Shared::Models::StoreCurrency currency,
                               std::int32_t price);

    BackendHost& host_;
    AdViews adViews_;
    std::mt19937 random_;
};

} // namespace Lumio::Backend::Economy
