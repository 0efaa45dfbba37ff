/*
 * Defines the title-data containers as function-local statics and walks them in one fixed order,
 * both to feed them and to destroy them. Two places in that order are slots holding pointers to
 * containers built elsewhere, which may be null. Update hands the same dictionary to one container
 * after another and stops at the first failure, while Destroy visits them all.
 */
#include "online/containers/Title.h"

#include "engine/core/Log.h"

#include <array>

namespace Vorn::Networking {

namespace Models = Lumio::Shared::Models;

// Each accessor builds its container on the first call, so code in other source files can use it
// during static initialization without depending on link order. Every later call returns the same
// object.
#define VORN_TITLE_CONTAINER(Owner, Name, Type, Key)                                                         \
    Title::Container<Type>& Owner::Name() {                                                                  \
        static Title::Container<Type> container(Key, Type{});                                                \
        return container;                                                                                    \
    }

VORN_TITLE_CONTAINER(Title::Settings, Ping, std::vector<Models::PingSetting>, "ping_settings")
VORN_TITLE_CONTAINER(Title::Settings, Ads, Models::AdSettings, "settings_ads")
VORN_TITLE_CONTAINER(Title::Settings, Analytics, Models::AnalyticsSettings, "settings_analytics")
VORN_TITLE_CONTAINER(Title::Settings, Attribution, Models::AttributionSettings, "settings_attribution")
VORN_TITLE_CONTAINER(Title::Settings, Addressables, Models::AddressablesSettings, "settings_addressables")
VORN_TITLE_CONTAINER(Title::Settings, GameplayRewards, Title::GameplayRewardsByMode,
                     "settings_gameplay_rewards")
VORN_TITLE_CONTAINER(Title::Settings, WinStreak, std::vector<Models::WinStreakSettings>,
                     "settings_win_streak")
VORN_TITLE_CONTAINER(Title::Settings, Graphics, Models::GraphicsSettings, "settings_graphics")
VORN_TITLE_CONTAINER(Title::Settings, Leaderboards, Models::LeaderboardSettings, "settings_leaderboards")
VORN_TITLE_CONTAINER(Title::Settings, Progress, Models::ProgressSettings, "settings_progress")
using CurrencyRechargeByCode = std::map<std::string, Models::CurrencyRechargeSettings>;
// The alias is needed because the comma inside std::map<...> would split the macro argument in
// two.
VORN_TITLE_CONTAINER(Title::Settings, CurrencyRecharge, CurrencyRechargeByCode, "settings_currency_recharge")
VORN_TITLE_CONTAINER(Title::Settings, Trophy, Models::TrophySettings, "settings_trophy")
VORN_TITLE_CONTAINER(Title::Settings, Inventory, Models::InventorySettings, "settings_inventory")
VORN_TITLE_CONTAINER(Title::Settings, Version, Models::VersionSettings, "settings_version")
VORN_TITLE_CONTAINER(Title::Settings, VoiceChat, Models::VoiceChatSettings, "settings_voice_chat")
VORN_TITLE_CONTAINER(Title::Settings, Room, Models::RoomSettings, "settings_room")
VORN_TITLE_CONTAINER(Title::Settings, Offers, Models::OfferSettings, "settings_offers")
VORN_TITLE_CONTAINER(Title::Settings, Wheelspin, Models::WheelspinSettings, "settings_wheelspin")
VORN_TITLE_CONTAINER(Title::Settings, Other, Models::OtherSettings, "settings_other")
VORN_TITLE_CONTAINER(Title, BattlePasses, std::vector<Models::BattlePass>, "battle_pass_seasons")
VORN_TITLE_CONTAINER(Title, PriceBook, Models::PriceBook, "price_book")
VORN_TITLE_CONTAINER(Title, TrophyRoad, Models::TrophyRoad, "trophy_road")

#undef VORN_TITLE_CONTAINER

namespace {

// Returns a reference to the pointer itself, so the join function can assign through it and the
// update order reads the current one.
ITitleDataContainer*& ServerSettingsSlot() {
    static ITitleDataContainer* container = nullptr;
    return container;
}

ITitleDataContainer*& MissionsSlot() {
    static ITitleDataContainer* container = nullptr;
    return container;
}

// The update order: a listener of an earlier container runs before later containers are fed.
std::array<ITitleDataContainer*, 24> InUpdateOrder() {
    using S = Title::Settings;
    // A new container must be listed here as well as defined above, or Update and Destroy never
    // reach it. The array size has to grow with the list: a 25th entry does not compile at 24,
    // while a missing one leaves a null that both loops skip. Taking the addresses also builds any
    // container not used so far.
    return {&S::Ping(),
            ServerSettingsSlot(),
            &S::Ads(),
            &S::Analytics(),
            &S::Attribution(),
            &S::Addressables(),
            &S::Graphics(),
            &S::GameplayRewards(),
            &S::Leaderboards(),
            &S::Progress(),
            &S::CurrencyRecharge(),
            &S::Trophy(),
            &S::Inventory(),
            &S::Version(),
            &S::VoiceChat(),
            &S::Room(),
            &S::Offers(),
            &S::Wheelspin(),
            &S::WinStreak(),
            &S::Other(),
            &Title::BattlePasses(),
            &Title::TrophyRoad(),
            MissionsSlot(),
            &Title::PriceBook()};
}

} // namespace

// Only the pointer is kept, so the container must outlive its place in the slot; join null before
// destroying it.
void Title::JoinServerSettings(ITitleDataContainer* container) {
    ServerSettingsSlot() = container;
}

void Title::JoinMissions(ITitleDataContainer* container) {
    MissionsSlot() = container;
}

bool Title::Update(const TitleData& titleData) {
    // The order is copied when the loop starts, so a container joined by a listener during this
    // pass is first fed by the next Update.
    for (ITitleDataContainer* container : InUpdateOrder()) {
        if (container == nullptr) {
            continue;
        }
        const auto result = container->OnTitleDataUpdated(titleData);
        if (!result) {
            Engine::Debug::LogError("Title.Update: unable to parse \"" + container->GetKey() +
                                    "\": " + result.GetError().message);
            // Nothing is rolled back. If the Ads text fails, Ping and the server settings already
            // hold new values, while the 21 entries after Ads keep their old ones.
            return false;
        }
    }
    // Set only after the whole pass, so listeners called during the first Update still read false.
    IsFetched = true;
    return true;
}

// The flag drops before any container is reset. Both slots keep their pointers, so a later Update
// feeds the joined containers again without another join.
void Title::Destroy() {
    IsFetched = false;
    for (ITitleDataContainer* container : InUpdateOrder()) {
        if (container != nullptr) {
            container->Destroy();
        }
    }
}

} // namespace Vorn::Networking
