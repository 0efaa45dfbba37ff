/*
 * Keeps one macro list of record types and derives from it a compile-time type list, which can be
 * asked whether it holds a type or walked entry by entry. The list macro is expanded with an entry
 * macro that turns each name into a template argument, and the membership trait at the end queries
 * the finished list. Nothing here exists at run time, and no state is shared. A record joins both
 * the test and the walk through one line in the list, provided that its header is included above
 * it.
 */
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

// Carries its types in the parameter pack alone, so it is used through its static members and
// needs no object. An empty list is valid: Contains is then false for every type and ForEach calls
// nothing. A type listed twice would still be contained once but visited twice.
template <class... Types>
struct TypeList {
    // The match is exact: const, references and base classes are not looked through. With
    // M::RoomModel in the list, Contains<M::RoomModel> is true, while Contains<const M::RoomModel>
    // is false, so a caller that deduces T strips such qualifiers first.
    template <class T>
    static constexpr bool Contains = (std::is_same_v<T, Types> || ...);

    // Each type is passed as an explicit template argument with no value, so the callable must
    // have a templated call operator that takes no arguments, such as `[]<class T>() { ... }`; a
    // plain function does not compile. The comma fold runs the calls from left to right in list
    // order and drops their results. The same object serves each call, so state it gathers carries
    // over from one type to the next.
    template <class Function>
    static void ForEach(Function&& function) {
        (function.template operator()<Types>(), ...);
    }
};

// The record lists are written as X-macros, so that the list types and the codec's explicit instantiations
// (CodecInstances.h) come from one set of names: `TypeListOf<void LIST(LUMIO_TYPE_LIST_ENTRY)>` is the
// TypeList of the list's entries (the leading void absorbs the first comma).
template <class Ignored, class... Types>
using TypeListOf = TypeList<Types...>;

// The comma comes before the name so that entries chain without a separator: X(A) X(B) after void
// becomes `void , A , B`. The macro takes one argument, so a type with a comma between its own
// template arguments would be split in two and needs an alias to be listed.
#define LUMIO_TYPE_LIST_ENTRY(T) , T

namespace M = Shared::Models;

// The names are looked up where the macro is expanded, so the alias M must be visible there too.
// Listing a type covers neither its nested types nor other instantiations of its template:
// PriceBook and PriceBook::Price are separate entries, and so is each TemporaryContainer. Every
// line but the last must end in a backslash, and a `//` comment inside would swallow the entries
// after it.
#define LUMIO_REGISTERED_RECORDS(X)                                                                          \
    X(M::AppleSearchAdsAttribution)                                                                          \
    X(M::BattlePassItem)                                                                                     \
    X(M::BattlePassPlayerProgress)                                                                           \
    X(M::CatalogItem)                                                                                        \
    X(M::CurrencyRechargeInfo)                                                                               \
    X(M::GeoCoordinates)                                                                                     \
    X(M::InventoryHeroItem)                                                                                  \
    X(M::InventoryItem)                                                                                      \
    X(M::InventoryPaintWeaponItem)                                                                           \
    X(M::MinMaxFloat)                                                                                        \
    X(M::MinMaxInt)                                                                                          \
    X(M::PlayerInfo)                                                                                         \
    X(M::PlayerMatchInfo)                                                                                    \
    X(M::PlayerProfileModel)                                                                                 \
    X(M::PlayerStatistics)                                                                                   \
    X(M::PlayerStoreInfo)                                                                                    \
    X(M::PriceBook)                                                                                          \
    X(M::PriceBook::Price)                                                                                   \
    X(M::PriceEntryFull)                                                                                     \
    X(M::PurchaseRecord)                                                                                     \
    X(M::RemoteSettings)                                                                                     \
    X(M::RoomAssignedMatch)                                                                                  \
    X(M::RoomMember)                                                                                         \
    X(M::RoomMemberGroup)                                                                                    \
    X(M::RoomModel)                                                                                          \
    X(M::ShopStorefront)                                                                                     \
    X(M::SpecialStorefrontPack)                                                                              \
    X(M::StorefrontItem)                                                                                     \
    X(M::StreakInfo)                                                                                         \
    X(M::TemporaryContainer<M::PriceBook>)                                                                   \
    X(M::TemporaryContainer<std::vector<M::StorefrontItem>>)                                                 \
    X(M::TemporaryContainer<M::SpecialStorefrontPack>)                                                       \
    X(M::TemporarySpecialOffer)                                                                              \
    X(M::TheoreticalItem)                                                                                    \
    X(M::TrophyRoadPlayerProgress)                                                                           \
    X(M::TrophyRoadRewardItem)                                                                               \
    X(M::UserAccountInfo)                                                                                    \
    X(M::UserAnalyticsModel)                                                                                 \
    X(M::UserBanRecord)                                                                                      \
    X(M::UserDataModel)                                                                                      \
    X(M::UserEvent)                                                                                          \
    X(M::UserInventoryModel)                                                                                 \
    X(M::UserRevenueSource)                                                                                  \
    X(M::WheelspinDrop)                                                                                      \
    X(M::WheelspinResult)

using RegisteredRecords = TypeListOf<void LUMIO_REGISTERED_RECORDS(LUMIO_TYPE_LIST_ENTRY)>;

// Works for any type, giving false rather than an error for one outside the list, such as int. A
// container of a listed record does not count as listed: M::StorefrontItem gives true and
// std::vector<M::StorefrontItem> false, although the TemporaryContainer around that vector is an
// entry of its own.
template <class T>
struct IsRegisteredRecord : std::bool_constant<RegisteredRecords::Contains<T>> {};

} // namespace Lumio::Messaging
