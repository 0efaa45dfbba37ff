#pragma once
// The title-data registry: one typed, observable container per title-data key, filled from every
// title-data dictionary that arrives with the combined data. The containers live for the whole process
// and are created when first used; main thread only.

#include "models/AdSettings.h"
#include "models/AddressablesSettings.h"
#include "models/AnalyticsSettings.h"
#include "models/AttributionSettings.h"
#include "models/BattlePass.h"
#include "models/CurrencyRechargeSettings.h"
#include "models/GameResultRewards.h"
#include "models/GraphicsSettings.h"
#include "models/InventorySettings.h"
#include "models/LeaderboardSettings.h"
#include "models/MatchType.h"
#include "models/OfferSettings.h"
#include "models/OtherSettings.h"
#include "models/PingSetting.h"
#include "models/PriceBook.h"
#include "models/ProgressSettings.h"
#include "models/RoomSettings.h"
#include "models/TrophyRoad.h"
#include "models/TrophySettings.h"
#include "models/VersionSettings.h"
#include "models/VoiceChatSettings.h"
#include "models/WheelspinSettings.h"
#include "models/WinStreakSettings.h"
#include "online/containers/TitleDataContainer.h"

#include <map>
#include <string>
#include <vector>

namespace Vorn::Networking {

class Title {
public:
    template <class T>
    using Container = TitleDataContainer<T>;
    using GameplayRewardsByMode =
        std::map<std::string,
                 std::map<Lumio::Shared::Models::MatchType, Lumio::Shared::Models::GameResultRewards>>;

    class Settings {
    public:
        static Container<std::vector<Lumio::Shared::Models::PingSetting>>& Ping();
        static Container<Lumio::Shared::Models::AdSettings>& Ads();
        static Container<Lumio::Shared::Models::AnalyticsSettings>& Analytics();
        static Container<Lumio::Shared::Models::AttributionSettings>& Attribution();
        static Container<Lumio::Shared::Models::AddressablesSettings>& Addressables();
        static Container<GameplayRewardsByMode>& GameplayRewards();
        static Container<std::vector<Lumio::Shared::Models::WinStreakSettings>>& WinStreak();
        static Container<Lumio::Shared::Models::GraphicsSettings>& Graphics();
        static Container<Lumio::Shared::Models::LeaderboardSettings>& Leaderboards();
        static Container<Lumio::Shared::Models::ProgressSettings>& Progress();
        static Container<std::map<std::string, Lumio::Shared::Models::CurrencyRechargeSettings>>&
        CurrencyRecharge();
        static Container<Lumio::Shared::Models::TrophySettings>& Trophy();
        static Container<Lumio::Shared::Models::InventorySettings>& Inventory();
        static Container<Lumio::Shared::Models::VersionSettings>& Version();
        static Container<Lumio::Shared::Models::VoiceChatSettings>& VoiceChat();
        static Container<Lumio::Shared::Models::RoomSettings>& Room();
        static Container<Lumio::Shared::Models::OfferSettings>& Offers();
        static Container<Lumio::Shared::Models::WheelspinSettings>& Wheelspin();
        static Container<Lumio::Shared::Models::OtherSettings>& Other();
    };

    static Container<std::vector<Lumio::Shared::Models::BattlePass>>& BattlePasses();
    static Container<Lumio::Shared::Models::PriceBook>& PriceBook();
    static Container<Lumio::Shared::Models::TrophyRoad>& TrophyRoad();

    // The server settings and the mission buckets have their models in later folders: their owners build
    // those two containers and join them here at start-up, keeping their place in the update order.
    // An empty slot is skipped; a null pointer empties it.
    static void JoinServerSettings(ITitleDataContainer* container);
    static void JoinMissions(ITitleDataContainer* container);

    // False until the first complete update, and again after Destroy.
    static inline bool IsFetched = false;

    // Feeds every container in a fixed order, then sets IsFetched. A text that does not parse is logged
    // with its key and stops the update there: later containers keep their values, IsFetched is left
    // as it was, and the result is false.
    static bool Update(const TitleData& titleData);

    // Drops every listener and puts every container back to its default.
    static void Destroy();
};

} // namespace Vorn::Networking
