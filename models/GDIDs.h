#pragma once

// GD::IDs: the fixed item ids and id lists, and the lists that follow the catalog.

#include "models/GD.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Shared::Models {

struct GD::IDs {
    static constexpr std::array<std::string_view, 19> HERO_IDS{
        "h_alien",      "h_axolotl", "h_bomber_bot", "h_bulldog", "h_bunny",    "h_chameleon", "h_dragon",
        "h_ginger_cat", "h_gorilla", "h_grumpy_cat", "h_jaguar",  "h_kangaroo", "h_panda",     "h_penguin",
        "h_racoon",     "h_shaman",  "h_shark",      "h_turtle",  "h_wolf"};
    static constexpr std::array<std::string_view, 19> CARD_IDS{
        "card_alien",     "card_axolotl",  "card_bomber_bot", "card_bulldog", "card_bunny",
        "card_chameleon", "card_dragon",   "card_ginger_cat", "card_gorilla", "card_grumpy_cat",
        "card_jaguar",    "card_kangaroo", "card_panda",      "card_penguin", "card_racoon",
        "card_shaman",    "card_shark",    "card_turtle",     "card_wolf"};
    static constexpr std::array<std::string_view, 7> PAINT_WEAPON_IDS{
        "pw_assault", "pw_bazooka", "pw_dual_uzi", "pw_roller", "pw_shotgun", "pw_sniper", "pw_umbrella"};
    static constexpr std::array<std::string_view, 6> CURRENCY_IDS{"CO", "GE", "KE", "TI", "AD", "KT"};
    static constexpr std::array<std::string_view, 4> CHEST_IDS{"c_cardboard", "c_wooden", "c_steel",
                                                               "c_golden"};
    static constexpr std::array<std::string_view, 2> BOOSTER_IDS{"b_key_doubler", "b_premium_battle_pass"};
    static constexpr std::array<std::string_view, 1> UNLOCKABLE_IDS{"unlockable_missions"};
    static constexpr std::array<std::string_view, 3> BUNDLE_LAYOUT_IDS{"generic", "horizontal", "grid_2"};
    static constexpr std::array<std::string_view, 10> AD_PLACEMENTS{"generate_daily_mission",
                                                                    "generate_weekly_mission",
                                                                    "reroll_mission",
                                                                    "refill_key_tokens",
                                                                    "chest_bonus",
                                                                    "match_bonus",
                                                                    "boost_battle_pass",
                                                                    "shop_daily_item_purchase",
                                                                    "shop_purchase",
                                                                    "wheelspin"};

    static constexpr std::array<std::string_view, 10> SKIN_GLASSES_IDS{"s_disguise_mask",
                                                                       "s_heart_sunglasses",
                                                                       "s_lady_sunglasses",
                                                                       "s_round_glasses",
                                                                       "s_shutter_shade_sun_glasses",
                                                                       "s_sleeping_eye_mask",
                                                                       "s_star_sunglasses",
                                                                       "s_sunglasses",
                                                                       "s_vintage_round_sunglasses",
                                                                       "s_willy_wonka_goggles"};
    static constexpr std::array<std::string_view, 58> SKIN_HATS_IDS{"s_alien_headband",
                                                                    "s_arab_headdress",
                                                                    "s_archer_hat",
                                                                    "s_bandage_head_wrap",
                                                                    "s_barbarian_helmet",
                                                                    "s_baseball_helmet",
                                                                    "s_bear_hat",
                                                                    "s_bicycle_helmet",
                                                                    "s_black_cowboy_hat",
                                                                    "s_bunny_headband",
                                                                    "s_captain_hat",
                                                                    "s_chief_headdress",
                                                                    "s_chinese_conical_hat",
                                                                    "s_chinese_general_helm",
                                                                    "s_combat_helmet",
                                                                    "s_deer_ear",
                                                                    "s_rabbit_ear",
                                                                    "s_fbi_cap",
                                                                    "s_firefighter_helmet",
                                                                    "s_fluted_chef_hat",
                                                                    "s_football_helmet",
                                                                    "s_fur_hat",
                                                                    "s_gatsby_cap",
                                                                    "s_graduation_cap",
                                                                    "s_greek_helmet",
                                                                    "s_heart_headband",
                                                                    "s_jester_hat",
                                                                    "s_judge_wig",
                                                                    "s_laurel_crown",
                                                                    "s_leather_hat",
                                                                    "s_mexican_musician_hat",
                                                                    "s_motorcycle_helmet",
                                                                    "s_musketeer_hat",
                                                                    "s_native_american_hat",
                                                                    "s_nun_hat",
                                                                    "s_nurse_hat",
                                                                    "s_pharaoh_hat",
                                                                    "s_pickelhaube",
                                                                    "s_pink_sun_hat",
                                                                    "s_pirate_hat",
                                                                    "s_pope_hat",
                                                                    "s_princess_tiara",
                                                                    "s_reggae_cap",
                                                                    "s_roman_helmet",
                                                                    "s_safety_helmet",
                                                                    "s_samurai_helmet",
                                                                    "s_shark_hat",
                                                                    "s_spider_hat",
                                                                    "s_steampunk_hat",
                                                                    "s_thorn_crown",
                                                                    "s_top_hat",
                                                                    "s_umbrella_hat",
                                                                    "s_uncle_sam_hat",
                                                                    "s_unicorn_hat",
                                                                    "s_viking_helmet",
                                                                    "s_vintage_motorcycle",
                                                                    "s_winter_hat",
                                                                    "s_women_turban_hat"};
    static constexpr std::array<std::string_view, 23> SKIN_MASKS_IDS{"s_bandana",
                                                                     "s_black_face_mask",
                                                                     "s_burglar_mask",
                                                                     "s_carnival_mask",
                                                                     "s_cat_mask",
                                                                     "s_chinese_opera_mask",
                                                                     "s_diving_mask",
                                                                     "s_eye_patch",
                                                                     "s_face_mask",
                                                                     "s_fancy_mask",
                                                                     "s_gas_mask",
                                                                     "s_japan_fox_mask",
                                                                     "s_japanese_demon_mask",
                                                                     "s_mask_hockey",
                                                                     "s_plague_mask",
                                                                     "s_rabbit_mask",
                                                                     "s_ski_goggles",
                                                                     "s_theater_happy_mask",
                                                                     "s_theater_sad_mask",
                                                                     "s_venetian_mask",
                                                                     "s_welding_mask",
                                                                     "s_white_surgical_mask",
                                                                     "s_wrestling_mask"};
    static constexpr std::array<std::string_view, 11> SKIN_MUSTACHE_IDS{
        "s_mustache01", "s_mustache02", "s_mustache03", "s_mustache04", "s_mustache05", "s_mustache06",
        "s_mustache07", "s_mustache08", "s_mustache09", "s_mustache10", "s_mustache11"};
    static constexpr std::array<std::string_view, 10> SKIN_OTHER_IDS{"s_backpack",
                                                                     "s_cape",
                                                                     "s_duck_ring",
                                                                     "s_flamingo_ring",
                                                                     "s_gift_bow",
                                                                     "s_hook_hand",
                                                                     "s_inflatable_pool_float_ring",
                                                                     "s_necktie",
                                                                     "s_skirt",
                                                                     "s_unicorn_ring"};

    // Every skin id, in ordinal order; built on first use.
    static const std::vector<std::string_view>& SKIN_IDS();

    using IdList = std::shared_ptr<const std::vector<std::string>>;

    // Filled from the catalog (UpdateCatalogValues); empty lists before. Each update publishes new lists,
    // so a reader keeps a consistent list for as long as it holds one.
    static IdList EMOTE_IDS();
    static IdList COSTUME_IDS();
    static IdList PAINT_WEAPON_SKIN_IDS();

    // The ids of the emotes, costumes and paint-weapon skins of the catalog, each in catalog order.
    static void UpdateCatalogValues(const std::vector<CatalogItem>& catalogItems);
    // Back to the empty lists (between tests).
    static void ResetCatalogValues();

    static bool IsConsumable(std::string_view itemId);
};

} // namespace Lumio::Shared::Models
