/*
 * Offers one public wrapper per operation, so a caller picks the member that matches the operation
 * and sends through it. The two template arguments of a wrapper tie its request type to its
 * response type. The class has no method besides its constructor and applies no answer to local
 * state; that is left to the code that sends the request.
 */
#pragma once

// Hero, item, reward, battle-pass, currency, wheelspin and chest operations. Callers fill the requests;
// the wrappers only carry them. A purchase waits twice the usual time-out.

#include "lumio/client/CloudRequest.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "models/utility/Module.h"

namespace Lumio::Client {
// A declaration is enough here, because the header only takes a reference to the facade and names
// it as a template argument. Code that reaches into the facade needs the full header, as
// UserInventory.cpp does.
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

// Wrappers are initialized in the order they are declared here, whatever the order of the
// constructor's list, so keep the two in step when adding one.
class UserInventory : public Utility::Module<LumioClient> {
public:
    // Explicit, so that a facade never turns silently into a module.
    explicit UserInventory(LumioClient& manager);

    // The constructor refers to this type as decltype(ChooseInitialHero), so changing the pair
    // here also changes the wrapper that is built.
    CloudRequest<Shared::Queries::ChooseInitialHeroRequest, Shared::Queries::ChooseInitialHeroResponse>
        ChooseInitialHero;
    CloudRequest<Shared::Queries::UpgradeHeroRequest, Shared::Queries::UpgradeHeroResponse> UpgradeHero;
    CloudRequest<Shared::Queries::UnlockItemRequest, Shared::Queries::UnlockItemResponse> UnlockItem;
    CloudRequest<Shared::Queries::ClaimBonusRequest, Shared::Queries::ClaimBonusResponse> ClaimBonus;
    CloudRequest<Shared::Queries::ClaimBattlePassItemRequest, Shared::Queries::ClaimBattlePassItemResponse>
        ClaimBattlePassItem;
    CloudRequest<Shared::Queries::ClaimTrophyRoadItemRequest, Shared::Queries::ClaimTrophyRoadItemResponse>
        ClaimTrophyRoadItem;
    CloudRequest<Shared::Queries::ClaimDailyLeaderboardRewardRequest,
                 Shared::Queries::ClaimDailyLeaderboardRewardResponse>
        ClaimDailyLeaderboardReward;
    CloudRequest<Shared::Queries::ClaimMVPLeaderboardRewardRequest,
                 Shared::Queries::ClaimMVPLeaderboardRewardResponse>
        ClaimMVPLeaderboardReward;
    CloudRequest<Shared::Queries::ClaimMissionRewardRequest, Shared::Queries::ClaimMissionRewardResponse>
        ClaimMissionReward;
    CloudRequest<Shared::Queries::ClaimReferredUserRewardRequest,
                 Shared::Queries::ClaimReferredUserRewardResponse>
        ClaimReferredUserReward;
    CloudRequest<Shared::Queries::BoostBattlePassRequest, Shared::Queries::BoostBattlePassResponse>
        BoostBattlePass;
    // Waits RequestTimeout x 2.
    CloudRequest<Shared::Queries::PurchaseItemRequest, Shared::Queries::PurchaseItemResponse> PurchaseItem;
    CloudRequest<Shared::Queries::ConsumeCurrencyRequest, Shared::Queries::ConsumeCurrencyResponse>
        ConsumeCurrency;
    CloudRequest<Shared::Queries::PurchaseWheelspinRequest, Shared::Queries::PurchaseWheelspinResponse>
        PurchaseWheelspin;
    CloudRequest<Shared::Queries::OpenChestRequest, Shared::Queries::OpenChestResponse> OpenChest;
    CloudRequest<Shared::Queries::ExchangeCurrencyRequest, Shared::Queries::ExchangeCurrencyResponse>
        ExchangeCurrency;
};

} // namespace Lumio::Client::Modules
