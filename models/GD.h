#pragma once

// The vocabulary shared by the client, the match authority and the backend: item classes and id prefixes,
// currency codes, level limits, title-data keys, fixed ids and id lists, and the names of leaderboards,
// modes, ragdoll actions, analytics events and cloud-save slots.
//
// Texts are views of static storage. An empty view stands for "no text" (null): ExtractFromId answers it
// for an id of no known class.

#include "models/Currency.h"
#include "models/StoreCurrency.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lumio::Shared::Models {

struct CatalogItem;
struct TheoreticalItem;

class GD {
public:
    GD() = delete;

    struct Prefix {
        static constexpr std::string_view HERO = "h_";
        static constexpr std::string_view CARD = "card_";
        static constexpr std::string_view CHEST = "c_";
        static constexpr std::string_view BOOSTER = "b_";
        static constexpr std::string_view EMOTE = "e_";
        static constexpr std::string_view SKIN = "s_";
        static constexpr std::string_view COSTUME = "cs_";
        static constexpr std::string_view PAINT_WEAPON = "pw_";
        static constexpr std::string_view PAINT_WEAPON_SKIN = "spw_";
        static constexpr std::string_view UNLOCKABLE = "unlockable_";
        static constexpr std::string_view GAME_EVENT = "game_event_";
        static constexpr std::string_view ABILITY = "ability_";
    };

    struct ItemClass {
        static constexpr std::string_view CURRENCY = "currency";
        static constexpr std::string_view CARD = "card";
        static constexpr std::string_view HERO = "hero";
        static constexpr std::string_view CHEST = "chest";
        static constexpr std::string_view BOOSTER = "booster";
        static constexpr std::string_view EMOTE = "emote";
        static constexpr std::string_view SKIN = "skin";
        static constexpr std::string_view COSTUME = "costume";
        static constexpr std::string_view PAINT_WEAPON = "paint_weapon";
        static constexpr std::string_view PAINT_WEAPON_SKIN = "paint_weapon_skin";

        // The class named by the id's prefix, "currency" for a bare currency code, else empty.
        static std::string_view ExtractFromId(std::string_view itemId);
        // Card, chest, currency and booster are used up; an unknown class is logged and false.
        static bool IsConsumable(std::string_view itemClass);
        // The cosmetic, owned-once classes (an unknown class counts, after IsConsumable logged it).
        static bool IsNotConsumableNotHero(std::string_view itemClass);
    };

    struct Currency {
        static constexpr std::string_view CO = "CO";
        static constexpr std::string_view GE = "GE";
        static constexpr std::string_view KE = "KE";
        static constexpr std::string_view AD = "AD";
        static constexpr std::string_view TI = "TI";
        static constexpr std::string_view KT = "KT";
    };

    struct CONST {
        static constexpr std::int32_t MAX_HERO_LVL = 9;
        static constexpr std::int32_t MAX_HERO_LVL_PLUS_ONE = 10;
        static constexpr std::int32_t MAX_PAINT_WEAPON_LVL = 19;
    };

    struct TitleDataKey {
        static constexpr std::string_view TITLE_SETTINGS = "title_settings";
        static constexpr std::string_view SETTINGS_ADS = "settings_ads";
        static constexpr std::string_view SETTINGS_ATTRIBUTION = "settings_attribution";
        static constexpr std::string_view SETTINGS_ADDRESSABLES = "settings_addressables";
        static constexpr std::string_view SETTINGS_GAMEPLAY_REWARDS = "settings_gameplay_rewards";
        static constexpr std::string_view SETTINGS_GRAPHICS = "settings_graphics";
        static constexpr std::string_view SETTINGS_ANALYTICS = "settings_analytics";
        static constexpr std::string_view SETTINGS_LEADERBOARDS = "settings_leaderboards";
        static constexpr std::string_view SETTINGS_PROGRESS = "settings_progress";
        static constexpr std::string_view SETTINGS_CURRENCY_RECHARGE = "settings_currency_recharge";
        static constexpr std::string_view SETTINGS_TROPHY = "settings_trophy";
        static constexpr std::string_view SETTINGS_INVENTORY = "settings_inventory";
        static constexpr std::string_view SETTINGS_VERSION = "settings_version";
        static constexpr std::string_view SETTINGS_VOICE_CHAT = "settings_voice_chat";
        static constexpr std::string_view SETTINGS_ROOM = "settings_room";
        static constexpr std::string_view SETTINGS_OFFERS = "settings_offers";
        static constexpr std::string_view SETTINGS_WHEELSPIN = "settings_wheelspin";
        static constexpr std::string_view SETTINGS_WIN_STREAK = "settings_win_streak";
        static constexpr std::string_view SETTINGS_OTHER = "settings_other";
        static constexpr std::string_view PING_SETTINGS = "ping_settings";
        static constexpr std::string_view BATTLE_PASS_DATES = "battle_pass_dates";
        static constexpr std::string_view BATTLE_PASS_SEASONS = "battle_pass_seasons";
        static constexpr std::string_view TROPHY_ROAD = "trophy_road";
        static constexpr std::string_view PRICE_BOOK = "price_book";
        static constexpr std::string_view MISSIONS = "missions";
        static constexpr std::string_view SERVER_SETTINGS = "server_settings";
        static constexpr std::string_view REMOTE_ACTIONS = "remote_actions";
        static constexpr std::string_view REMOTE_SETTINGS = "remote_settings";
        static constexpr std::string_view DROP_BUCKET_SOURCES = "drop_bucket_sources";
        static constexpr std::string_view BACKEND_SETTINGS = "backend_settings";
        static constexpr std::string_view SHOP_SPECIAL_PACKS = "shop_special_packs";
        static constexpr std::string_view SHOP_SPECIAL_PACK_GENERATORS = "shop_special_pack_generators";
        static constexpr std::string_view SHOP_SPECIAL_PACK_PERSONAL_OFFERS =
            "shop_special_pack_personal_offers";
        static constexpr std::string_view SHOP_SPECIAL_PACK_STATIC_OFFERS = "shop_special_pack_static_offers";
        static constexpr std::string_view SHOP_DAILY_ITEMS = "shop_daily_items";
        static constexpr std::string_view SHOP_BOOSTERS = "shop_boosters";
        static constexpr std::string_view SHOP_CHESTS = "shop_chests";
        static constexpr std::string_view SHOP_GEMS = "shop_gems";
        static constexpr std::string_view SHOP_COINS = "shop_coins";
        static constexpr std::string_view WHEELSPIN = "wheelspin";
        static constexpr std::string_view PRECALCULATED_CHEST_REWARDS = "precalculated_chest_rewards";
    };

    struct StoreShelves {
        static constexpr std::string_view DAILY_ITEMS = "DAILY_ITEMS";
        static constexpr std::string_view BOOSTER = "BOOSTER";
        static constexpr std::string_view CHESTS = "CHESTS";
        static constexpr std::string_view GEMS = "GEMS";
        static constexpr std::string_view COINS = "COINS";
        static constexpr std::string_view SPECIAL_PACK = "SPECIAL_PACK";
    };

    struct Chests {
        static constexpr std::string_view CARDBOARD = "c_cardboard";
        static constexpr std::string_view WOODEN = "c_wooden";
        static constexpr std::string_view STEEL = "c_steel";
        static constexpr std::string_view GOLDEN = "c_golden";
    };

    struct Boosters {
        static constexpr std::string_view KEY_DOUBLER_BOOSTER = "b_key_doubler";
        static constexpr std::string_view PREMIUM_BATTLE_PASS = "b_premium_battle_pass";
    };

    struct PaintWeapons {
        static constexpr std::string_view Assault = "pw_assault";
        static constexpr std::string_view Bazooka = "pw_bazooka";
        static constexpr std::string_view DualUzi = "pw_dual_uzi";
        static constexpr std::string_view Roller = "pw_roller";
        static constexpr std::string_view Shotgun = "pw_shotgun";
        static constexpr std::string_view Sniper = "pw_sniper";
        static constexpr std::string_view Umbrella = "pw_umbrella";
    };

    struct Unlockables {
        static constexpr std::string_view Missions = "unlockable_missions";
    };

    struct IDs;
    struct Leaderboards;

    struct Modes {
        static constexpr std::string_view BRAWL = "brawl";
        static constexpr std::string_view CHICKEN = "chicken";
        static constexpr std::string_view CROWN = "crown";
        static constexpr std::string_view RACE = "race";
        static constexpr std::string_view PAINT = "paint";
        static constexpr std::string_view FOOTBALL = "football";
        static constexpr std::array<std::string_view, 6> IDs{BRAWL, CHICKEN, CROWN, RACE, PAINT, FOOTBALL};
    };

    struct RagdollActions {
        static constexpr std::string_view KEY = "ragdoll_actions";
        static constexpr std::string_view ACTION_DOUBLE_JUMP = "double_jump";
        static constexpr std::string_view ACTION_JUMP_KICK = "jump_kick";
        static constexpr std::string_view ACTION_THROW = "throw_objects";
        static constexpr std::string_view ACTION_POWER_PUNCH = "power_punch";
        static constexpr std::string_view ACTION_REVIVE_TEAMMATES = "revive_teammates";
        static constexpr std::array<std::string_view, 5> ALL{
            ACTION_DOUBLE_JUMP, ACTION_JUMP_KICK, ACTION_THROW, ACTION_POWER_PUNCH, ACTION_REVIVE_TEAMMATES};
    };

    struct Analytics {
        static constexpr std::string_view LOGGED_IN = "logged_in";
        static constexpr std::string_view LOGGED_OUT = "logged_out";
        static constexpr std::string_view INTERSTITIAL_AD_IMPRESSION = "interstitial_ad_impression";
        static constexpr std::string_view REWARDED_AD_IMPRESSION = "rewarded_ad_impression";
        static constexpr std::string_view STORE_ITEM_PURCHASE = "store_item_purchase";
        static constexpr std::string_view REPORT_GOOGLE_PLAY_INSTALL_REFERRER =
            "report_google_play_install_referrer";
        static constexpr std::string_view REPORT_APPLE_AD_SERVICES_ATTRIBUTION =
            "report_apple_ad_services_attribution";
    };

    struct CloudSave {
        static constexpr std::string_view DAILY_MISSIONS = "daily_missions";
        static constexpr std::string_view WEEKLY_MISSIONS = "weekly_missions";
        static constexpr std::array<std::string_view, 2> All{DAILY_MISSIONS, WEEKLY_MISSIONS};
    };

    // Hero-level rules of a room.
    struct Room {
        static constexpr std::int8_t HERO_LEVEL_BALANCED = -1;
        static constexpr std::int8_t HERO_LEVEL_NO_LIMITS = 0;
    };

    // "KE", "GE", "AD", "TI" and "KT" exactly; anything else, "CO" and empty included, is CO.
    static Models::Currency CurrencyFromString(std::string_view id);
    // "CO", "GE" or "AD"; empty for any other value.
    static std::string_view ToCurrencyString(StoreCurrency target);
    // A grant of the currency: id = its code, class "currency", no expiry.
    static TheoreticalItem ToTheoretical(Models::Currency target, std::int32_t amount);
};

} // namespace Lumio::Shared::Models

// The two larger groups have headers of their own; GD.h brings them along.
#include "models/GDIDs.h"
#include "models/GDLeaderboards.h"
