#include "models/CatalogItem.h"
#include "models/GD.h"
#include "models/TheoreticalItem.h"
#include "models/utility/tests/utility_log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using Lumio::Shared::Models::CatalogItem;
using Lumio::Shared::Models::Currency;
using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::StoreCurrency;
using Lumio::Utility::LogType;
using Lumio::Utility::Testing::LogCapture;

TEST(GD, ExtractFromIdNamesTheClassOfEveryPrefix) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"card_panda", "card"},
        {"h_panda", "hero"},
        {"c_wooden", "chest"},
        {"b_key_doubler", "booster"},
        {"e_wave", "emote"},
        {"s_cape", "skin"},
        {"cs_pirate", "costume"},
        {"pw_roller", "paint_weapon"},
        {"spw_roller_gold", "paint_weapon_skin"},
        {"KT", "currency"},
        {"CO", "currency"},
        {"co", ""},
        {"unlockable_missions", ""},
        {"game_event_paint", ""},
        {"ability_double_jump", ""},
        {"", ""},
    };
    for (const auto& [id, itemClass] : cases) {
        EXPECT_EQ(GD::ItemClass::ExtractFromId(id), itemClass) << id;
    }
}

TEST(GD, ConsumableClassesAndIdsLogUnknownOnes) {
    LogCapture log;
    EXPECT_FALSE(GD::ItemClass::IsConsumable(""));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(GD::ItemClass::IsConsumable("booster"));
    EXPECT_FALSE(GD::ItemClass::IsConsumable("paint_weapon_skin"));
    EXPECT_FALSE(GD::ItemClass::IsConsumable("widget"));
    EXPECT_TRUE(GD::ItemClass::IsNotConsumableNotHero("widget"));
    EXPECT_FALSE(GD::ItemClass::IsNotConsumableNotHero("hero"));
    EXPECT_TRUE(GD::ItemClass::IsNotConsumableNotHero("skin"));
    EXPECT_FALSE(GD::ItemClass::IsNotConsumableNotHero("card"));

    EXPECT_TRUE(GD::IDs::IsConsumable("b_key_doubler"));
    EXPECT_FALSE(GD::IDs::IsConsumable("pw_roller"));
    EXPECT_TRUE(GD::IDs::IsConsumable("GE"));
    EXPECT_FALSE(GD::IDs::IsConsumable("cs_pirate"));
    EXPECT_FALSE(GD::IDs::IsConsumable("mystery"));
    const std::vector<LogCapture::Line> expected{{LogType::Error, "Unknown Item Class widget"},
                                                 {LogType::Error, "Unknown Item Class widget"},
                                                 {LogType::Error, "Unknown Item ID prefix mystery"}};
    EXPECT_EQ(log.Lines(), expected);
}

TEST(GD, SkinIdsAreTheFiveGroupsInOrdinalOrder) {
    const auto& skins = GD::IDs::SKIN_IDS();
    ASSERT_EQ(skins.size(), 112u);
    EXPECT_EQ(std::set<std::string_view>(skins.begin(), skins.end()).size(), 112u);
    EXPECT_TRUE(std::ranges::is_sorted(skins));
    EXPECT_EQ(skins[0], "s_alien_headband");
    EXPECT_EQ(skins[1], "s_arab_headdress");
    EXPECT_EQ(skins[2], "s_archer_hat");
    EXPECT_EQ(skins[3], "s_backpack");
    EXPECT_EQ(skins.back(), "s_wrestling_mask");
    EXPECT_EQ(&GD::IDs::SKIN_IDS(), &skins) << "built once";
}

TEST(GD, CurrencyCodes) {
    const std::pair<std::string_view, Currency> cases[] = {
        {"KE", Currency::KE}, {"GE", Currency::GE}, {"AD", Currency::AD}, {"TI", Currency::TI},
        {"KT", Currency::KT}, {"CO", Currency::CO}, {"ke", Currency::CO}, {"", Currency::CO}};
    for (const auto& [text, currency] : cases) {
        EXPECT_EQ(GD::CurrencyFromString(text), currency) << text;
    }
    EXPECT_EQ(GD::ToCurrencyString(StoreCurrency::CO), "CO");
    EXPECT_EQ(GD::ToCurrencyString(StoreCurrency::GE), "GE");
    EXPECT_EQ(GD::ToCurrencyString(StoreCurrency::AD), "AD");
    EXPECT_EQ(GD::ToCurrencyString(StoreCurrency::None), "");
    EXPECT_EQ(GD::ToCurrencyString(static_cast<StoreCurrency>(2)), "");

    const auto grant = GD::ToTheoretical(Currency::KT, 40);
    EXPECT_EQ(grant.id, "KT");
    EXPECT_EQ(grant.itemClass, "currency");
    EXPECT_EQ(grant.amount, 40);
    EXPECT_EQ(grant.expire, 0);
}

TEST(GD, FixedListsAndLeaderboards) {
    EXPECT_EQ(GD::IDs::HERO_IDS.front(), "h_alien");
    EXPECT_EQ(GD::IDs::HERO_IDS.back(), "h_wolf");
    for (std::size_t i = 0; i < GD::IDs::HERO_IDS.size(); ++i) {
        EXPECT_EQ("card_" + std::string(GD::IDs::HERO_IDS[i].substr(2)), GD::IDs::CARD_IDS[i]);
    }
    const auto& heroBoards = GD::Leaderboards::GetAllHeroLeaderboards();
    ASSERT_EQ(heroBoards.size(), 19u);
    EXPECT_EQ(heroBoards[12], (GD::Leaderboards::TypeAndName{"global", "h_panda"}));
}

TEST(GD, CatalogDrivenListsAreReplacedWhole) {
    GD::IDs::ResetCatalogValues();
    ASSERT_NE(GD::IDs::EMOTE_IDS(), nullptr);
    EXPECT_TRUE(GD::IDs::EMOTE_IDS()->empty());

    std::vector<CatalogItem> catalog(4);
    catalog[0].id = "e_wave";
    catalog[0].itemClass = "emote";
    catalog[1].id = "cs_pirate";
    catalog[1].itemClass = "costume";
    catalog[2].id = "e_dance";
    catalog[2].itemClass = "emote";
    catalog[3].id = "spw_gold";
    catalog[3].itemClass = "paint_weapon_skin";
    GD::IDs::UpdateCatalogValues(catalog);
    const auto held = GD::IDs::EMOTE_IDS();
    EXPECT_EQ(*held, (std::vector<std::string>{"e_wave", "e_dance"}));
    EXPECT_EQ(*GD::IDs::COSTUME_IDS(), std::vector<std::string>{"cs_pirate"});
    EXPECT_EQ(*GD::IDs::PAINT_WEAPON_SKIN_IDS(), std::vector<std::string>{"spw_gold"});

    GD::IDs::UpdateCatalogValues({catalog[1]});
    EXPECT_TRUE(GD::IDs::EMOTE_IDS()->empty());
    EXPECT_EQ(held->size(), 2u) << "a held list stays as it was";
    GD::IDs::ResetCatalogValues();
}

} // namespace
