/*
 * Builds the inventory module's request wrappers out of the client facade. MakeWrapper learns from
 * decltype of the member which request and response a wrapper serves, so the type pairs are
 * spelled in the header alone.
 */
#include "lumio/client/UserInventory.h"

#include "lumio/client/LumioClient.h"

namespace Lumio::Client::Modules {

// PurchaseItem's time-out is computed here once, so RequestTimeout must have its value before this
// runs: with 10 the wrapper is given 20. The other wrappers are made without an argument and get
// whatever MakeWrapper uses by default.
UserInventory::UserInventory(LumioClient& manager)
    : Utility::Module<LumioClient>(&manager),
      ChooseInitialHero(manager.MakeWrapper<decltype(ChooseInitialHero)>()),
      UpgradeHero(manager.MakeWrapper<decltype(UpgradeHero)>()),
      UnlockItem(manager.MakeWrapper<decltype(UnlockItem)>()),
      ClaimBonus(manager.MakeWrapper<decltype(ClaimBonus)>()),
      ClaimBattlePassItem(manager.MakeWrapper<decltype(ClaimBattlePassItem)>()),
      ClaimTrophyRoadItem(manager.MakeWrapper<decltype(ClaimTrophyRoadItem)>()),
      ClaimDailyLeaderboardReward(manager.MakeWrapper<decltype(ClaimDailyLeaderboardReward)>()),
      ClaimMVPLeaderboardReward(manager.MakeWrapper<decltype(ClaimMVPLeaderboardReward)>()),
      ClaimMissionReward(manager.MakeWrapper<decltype(ClaimMissionReward)>()),
      ClaimReferredUserReward(manager.MakeWrapper<decltype(ClaimReferredUserReward)>()),
      BoostBattlePass(manager.MakeWrapper<decltype(BoostBattlePass)>()),
      PurchaseItem(manager.MakeWrapper<decltype(PurchaseItem)>(manager.RequestTimeout * 2)),
      ConsumeCurrency(manager.MakeWrapper<decltype(ConsumeCurrency)>()),
      PurchaseWheelspin(manager.MakeWrapper<decltype(PurchaseWheelspin)>()),
      OpenChest(manager.MakeWrapper<decltype(OpenChest)>()),
      ExchangeCurrency(manager.MakeWrapper<decltype(ExchangeCurrency)>()) {}

} // namespace Lumio::Client::Modules
