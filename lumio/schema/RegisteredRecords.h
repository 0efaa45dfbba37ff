#pragma once

// Every model record that travels in MessagePack, each served by the generated record formatter.

#include "models/AppleSearchAdsAttribution.h"
#include "models/BattlePassItem.h"
#include "models/BattlePassPlayerProgress.h"
#include "models/CatalogItem.h"
#include "models/CurrencyRechargeInfo.h"
#include "models/GeoCoordinates.h"
#include "models/InventoryHeroItem.h"
#include "models/InventoryItem.h"
#include "models/InventoryPaintWeaponItem.h"
#include "models/MinMaxFloat.h"
#include "models/MinMaxInt.h"
#include "models/PlayerInfo.h"
#include "models/PlayerMatchInfo.h"
#include "models/PlayerProfileModel.h"
#include "models/PlayerStatistics.h"
#include "models/PlayerStoreInfo.h"
#include "models/PriceBook.h"
#include "models/PriceEntryFull.h"
#include "models/PurchaseRecord.h"
#include "models/RemoteSettings.h"
#include "models/RoomAssignedMatch.h"
#include "models/RoomMember.h"
#include "models/RoomMemberGroup.h"
#include "models/RoomModel.h"
#include "models/ShopStorefront.h"
#include "models/SpecialStorefrontPack.h"
#include "models/StorefrontItem.h"
#include "models/StreakInfo.h"
#include "models/TemporaryContainer.h"
#include "models/TheoreticalItem.h"
#include "models/TrophyRoadPlayerProgress.h"
#include "models/TrophyRoadRewardItem.h"
#include "models/UserAccountInfo.h"
#include "models/UserAnalyticsModel.h"
#include "models/UserBanRecord.h"
#include "models/UserDataModel.h"
#include "models/UserEvent.h"
#include "models/UserInventoryModel.h"
#include "models/UserRevenueSource.h"
#include "models/WheelspinDrop.h"
#include "models/WheelspinResult.h"

#include <type_traits>
#include <vector>

namespace Lumio::Messaging {

template <class... Types>
struct TypeList {
    template <class T>
    static constexpr bool Contains = (std::is_same_v<T, Types> || ...);

    template <class Function>
    static void ForEach(Function&& function) {
        (function.template operator()<Types>(), ...);
    }
};

namespace M = Shared::Models;

using RegisteredRecords =
    TypeList<M::AppleSearchAdsAttribution, M::BattlePassItem, M::BattlePassPlayerProgress, M::CatalogItem,
             M::CurrencyRechargeInfo, M::GeoCoordinates, M::InventoryHeroItem, M::InventoryItem,
             M::InventoryPaintWeaponItem, M::MinMaxFloat, M::MinMaxInt, M::PlayerInfo, M::PlayerMatchInfo,
             M::PlayerProfileModel, M::PlayerStatistics, M::PlayerStoreInfo, M::PriceBook,
             M::PriceBook::Price, M::PriceEntryFull, M::PurchaseRecord, M::RemoteSettings,
             M::RoomAssignedMatch, M::RoomMember, M::RoomMemberGroup, M::RoomModel, M::ShopStorefront,
             M::SpecialStorefrontPack, M::StorefrontItem, M::StreakInfo, M::TemporaryContainer<M::PriceBook>,
             M::TemporaryContainer<std::vector<M::StorefrontItem>>,
             M::TemporaryContainer<M::SpecialStorefrontPack>, M::TemporarySpecialOffer, M::TheoreticalItem,
             M::TrophyRoadPlayerProgress, M::TrophyRoadRewardItem, M::UserAccountInfo, M::UserAnalyticsModel,
             M::UserBanRecord, M::UserDataModel, M::UserEvent, M::UserInventoryModel, M::UserRevenueSource,
             M::WheelspinDrop, M::WheelspinResult>;

template <class T>
struct IsRegisteredRecord : std::bool_constant<RegisteredRecords::Contains<T>> {};

} // namespace Lumio::Messaging
