#include "catalog_fixture.h"
#include "models/InventoryHero.h"
#include "models/utility/tests/utility_log_capture.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

using namespace Lumio::Shared::Models;
using Lumio::Shared::Models::Testing::CatalogTest;
using Lumio::Shared::Models::Testing::Entry;
using Lumio::Shared::Models::Testing::SampleCatalog;
using Lumio::Utility::LogType;
using Lumio::Utility::Testing::LogCapture;

using SharedCatalogTest = CatalogTest;

TEST_F(SharedCatalogTest, UpdateFilesEveryKeptClassAndSkipsCurrencies) {
    ASSERT_TRUE(SharedCatalog::Update(SampleCatalog()));
    const auto tables = SharedCatalog::Current();
    EXPECT_TRUE(tables->IsFetched);
    ASSERT_NE(tables->RawCatalog, nullptr);
    EXPECT_EQ(tables->RawCatalog->size(), 5u);

    ASSERT_EQ(tables->Heroes.size(), 1u);
    const auto& panda = *tables->Heroes.at("h_panda");
    EXPECT_EQ(panda.displayName, "Panda");
    EXPECT_EQ(panda.description, "#PandaDescription") << "a hero's description is its localisation key";
    EXPECT_EQ(panda.Rarity(), Rarity::Epic);
    EXPECT_EQ(panda.customData.stats.speed, Speed::Fast);
    EXPECT_EQ(panda.customData.superpower.size(), 2u);
    EXPECT_FLOAT_EQ(panda.customData.config->walkSpeed, 12);

    ASSERT_EQ(tables->Cards.size(), 1u);
    EXPECT_EQ(tables->Cards.at("card_panda")->description, "plain description");
    ASSERT_EQ(tables->Chests.size(), 1u);
    const auto& chest = tables->Chests.at("c_wooden")->customData;
    EXPECT_TRUE(chest.buckets.empty());
    EXPECT_TRUE(chest.bonus.empty());
    ASSERT_EQ(tables->Emotes.size(), 1u);
    EXPECT_EQ(tables->Emotes.at("e_wave")->Rarity(), Rarity::Common);
    EXPECT_TRUE(tables->Boosters.empty());
    EXPECT_TRUE(tables->Skins.empty());

    LogCapture log;
    EXPECT_EQ(SharedCatalog::GetProperties("CO", "currency"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(SharedCatalog::GetProperties("c_wooden", "chest")->id, "c_wooden");
    EXPECT_EQ(SharedCatalog::GetProperties("c_missing", "chest"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, LogType::Exception);
}

TEST_F(SharedCatalogTest, RarityOfACardIsItsHeros) {
    ASSERT_TRUE(SharedCatalog::Update(SampleCatalog()));
    EXPECT_EQ(SharedCatalog::GetRarity("card_panda"), Rarity::Epic);
    EXPECT_EQ(SharedCatalog::GetRarity("card_panda", "card"), Rarity::Common);
    EXPECT_EQ(SharedCatalog::GetRarity("c_wooden"), Rarity::None);
    EXPECT_EQ(SharedCatalog::GetRarity(""), Rarity::None);
    EXPECT_EQ(SharedCatalog::GetRarity(TheoreticalItem("e_wave", 1)), Rarity::Common);

    LogCapture log;
    EXPECT_EQ(SharedCatalog::GetRarity("s_missing"), Rarity::None);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].second, "SharedCatalog.GetRarity: no skin with id s_missing");
}

TEST_F(SharedCatalogTest, LookupsBeforeAnyCatalogLogAndAnswerNeutrally) {
    LogCapture log;
    EXPECT_FALSE(SharedCatalog::Update({}));
    EXPECT_FALSE(SharedCatalog::IsFetched());
    EXPECT_EQ(SharedCatalog::GetRarity("h_panda"), Rarity::None);
    InventoryHero hero("h_ghost");
    hero.lvl = 2;
    EXPECT_EQ(SharedCatalog::GetDamage(hero), 0);
    const std::vector<LogCapture::Line> expected{
        {LogType::Error, "Error, catalog is null"},
        {LogType::Error, "Shared catalog is not fetched"},
        {LogType::Error, "SharedCatalog.GetRarity: no hero with id h_panda"},
        {LogType::Error, "SharedCatalog does not contain HERO ID : h_ghost"}};
    EXPECT_EQ(log.Lines(), expected);
}

TEST_F(SharedCatalogTest, HeroTablesByLevel) {
    ASSERT_TRUE(SharedCatalog::Update(SampleCatalog()));
    InventoryHero hero("h_panda");
    hero.lvl = 3;
    EXPECT_EQ(SharedCatalog::GetDamage(hero), 13);
    EXPECT_EQ(SharedCatalog::GetHitpoints(hero), 130);
    EXPECT_EQ(SharedCatalog::GetSpeed(hero), Speed::Fast);
    hero.lvl = -1;
    LogCapture log;
    EXPECT_EQ(SharedCatalog::GetDamage(hero), 0) << "a locked hero has no row";
    EXPECT_EQ(log.Lines().size(), 1u);

    InventoryHeroItem raw;
    raw.id = "h_panda";
    raw.lvl = 8;
    EXPECT_TRUE(SharedCatalog::IsUpgradeable(raw));
    raw.lvl = 9;
    EXPECT_FALSE(SharedCatalog::IsUpgradeable(raw));
    EXPECT_EQ(SharedCatalog::GetCardId(raw), "card_panda");
    EXPECT_EQ(SharedCatalog::GetCardId(InventoryHeroItem{}), "");
    EXPECT_EQ(SharedCatalog::GetProperties(raw)->id, "h_panda");
}

TEST_F(SharedCatalogTest, LaterUpdatesAddAndReplaceButNeverRemove) {
    ASSERT_TRUE(SharedCatalog::Update(SampleCatalog()));
    ASSERT_TRUE(SharedCatalog::Update(
        {Entry("c_wooden", "chest", R"({"chestPoints": 4})"), Entry("b_key_doubler", "booster", "{}")}));
    const auto tables = SharedCatalog::Current();
    EXPECT_EQ(tables->Heroes.count("h_panda"), 1u);
    EXPECT_EQ(tables->Chests.at("c_wooden")->customData.chestPoints, 4);
    EXPECT_EQ(tables->Boosters.size(), 1u);
    EXPECT_EQ(tables->RawCatalog->size(), 2u);

    SharedCatalog::Destroy();
    const auto destroyed = SharedCatalog::Current();
    EXPECT_FALSE(destroyed->IsFetched);
    EXPECT_TRUE(destroyed->Heroes.empty());
    EXPECT_TRUE(destroyed->Costumes.empty());
    EXPECT_TRUE(destroyed->Chests.empty());
    EXPECT_EQ(destroyed->RawCatalog, tables->RawCatalog) << "the last list stays";
}

TEST_F(SharedCatalogTest, AMalformedEntryLeavesTheCatalogExactlyAsItWas) {
    ASSERT_TRUE(SharedCatalog::Update(SampleCatalog()));
    const auto before = SharedCatalog::Current();

    auto bad = SampleCatalog();
    bad[0] = Entry("h_panda", "hero", R"({"stats": {"rarity": "Rare"}})");
    bad.push_back(Entry("e_broken", "emote", R"({"rarity": )"));
    bad.push_back(Entry("s_cape", "skin", "{}"));
    LogCapture log;
    const auto result = SharedCatalog::Update(bad);
    ASSERT_FALSE(result.IsOk());
    EXPECT_EQ(result.GetError().kind, Lumio::Utility::ErrorKind::InvalidData);
    EXPECT_EQ(SharedCatalog::Current(), before) << "nothing published, earlier entries included";
    EXPECT_EQ(SharedCatalog::Current()->Heroes.at("h_panda")->Rarity(), Rarity::Epic);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, LogType::Error);
    EXPECT_EQ(log.Lines()[0].second,
              "SharedCatalog.Update: the custom data of e_broken cannot be read: not a valid JSON document");

    bad[5] = Entry("e_fixed", "emote", R"({"rarity": 2, "heroId": "h_panda"})");
    ASSERT_TRUE(SharedCatalog::Update(bad));
    const auto after = SharedCatalog::Current();
    EXPECT_EQ(after->Heroes.at("h_panda")->Rarity(), Rarity::Rare);
    EXPECT_EQ(after->Emotes.at("e_fixed")->customData.heroId, "h_panda");
    EXPECT_EQ(after->Skins.size(), 1u);
    EXPECT_EQ(after->RawCatalog->size(), bad.size());
}

TEST_F(SharedCatalogTest, ReadersNeverSeeAMixOfTwoUpdates) {
    auto generation = [](int n) {
        const std::string name = std::to_string(n);
        return std::vector<CatalogItem>{Entry("h_panda", "hero", "{}", name),
                                        Entry("card_panda", "card", "{}", name),
                                        Entry("c_wooden", "chest", "{}", name)};
    };
    ASSERT_TRUE(SharedCatalog::Update(generation(0)));
    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    // The newest generation the reader has seen, and how many it saw in all.
    std::atomic<int> seen{-1};
    std::atomic<int> generationsSeen{0};
    std::thread reader([&] {
        while (!done) {
            const auto tables = SharedCatalog::Current();
            const auto& hero = tables->Heroes.at("h_panda")->displayName;
            if (hero != tables->Cards.at("card_panda")->displayName ||
                hero != tables->Chests.at("c_wooden")->displayName) {
                ++mixed;
            }
            const int read = std::stoi(hero);
            if (read != seen) {
                seen = read;
                ++generationsSeen;
            }
        }
    });
    // The reader reads the first generation before any update, so it sees 0, 10, 20 ... 200 at least.
    while (seen < 0) {
        std::this_thread::yield();
    }
    for (int n = 1; n <= 200; ++n) {
        ASSERT_TRUE(SharedCatalog::Update(generation(n)));
        // Every tenth update waits until the reader has read it, so reads run between the updates
        // however the threads are scheduled; the other updates race the reader freely.
        while (n % 10 == 0 && seen < n) {
            std::this_thread::yield();
        }
    }
    done = true;
    reader.join();
    EXPECT_EQ(mixed, 0);
    EXPECT_GE(generationsSeen, 21) << "the reader read during the updates";
    EXPECT_EQ(SharedCatalog::Current()->Heroes.at("h_panda")->displayName, "200");
}

} // namespace
