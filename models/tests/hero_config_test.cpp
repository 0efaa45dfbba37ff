#include "catalog_fixture.h"
#include "models/HeroCustomData.h"
#include "models/JsonTools.h"
#include "models/MinMaxInt.h"
#include "models/SuperpowerConfig.h"
#include "models/utility/Hashing.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Lumio::Shared::Models;
using Lumio::Shared::Models::Testing::CatalogTest;
using Lumio::Shared::Models::Testing::SampleCatalog;
using SharedUtility::JsonTools;

std::vector<int> FiringTries(PredictiveRandomEvent& event, int tries) {
    std::vector<int> fired;
    for (int i = 1; i <= tries; ++i) {
        if (event.Trigger()) {
            fired.push_back(i);
        }
    }
    return fired;
}

TEST(PredictiveRandomEvent, FiresOnTheTryAfterTheCountdown) {
    PredictiveRandomEvent quarter(0.25f, 0.25f);
    EXPECT_EQ(quarter.Countdown(), PredictiveRandomEvent::NotDrawn);
    EXPECT_EQ(FiringTries(quarter, 10), (std::vector<int>{5, 10}));

    PredictiveRandomEvent twoAndAHalf(0.4f, 0.4f);
    EXPECT_EQ(FiringTries(twoAndAHalf, 9), (std::vector<int>{3, 6, 9})) << "1 / 0.4 = 2.5 rounds to 2";

    PredictiveRandomEvent never(0, 0);
    EXPECT_TRUE(FiringTries(never, 1000).empty());

    Lumio::Utility::RandomGenerator::Reset(3);
    PredictiveRandomEvent hero(0.08f, 0.12f);
    for (int draw = 0; draw < 200; ++draw) {
        hero.Reset();
        EXPECT_GE(hero.Countdown(), 8);
        EXPECT_LE(hero.Countdown(), 12);
    }
    Lumio::Utility::RandomGenerator::Reset();
}

TEST(HeroCustomData, DefaultsAndInPlaceReading) {
    const HeroCustomData defaults;
    EXPECT_EQ(defaults.stats.damage, std::vector<std::int32_t>(10, 0));
    EXPECT_EQ(defaults.requirements.coins, std::vector<std::int32_t>(9, 0));
    EXPECT_EQ(defaults.requirements.cards.front(), 10);
    EXPECT_EQ(defaults.requirements.cards.back(), 1000);
    EXPECT_EQ(defaults.stats.speed, Speed::Slow);
    ASSERT_NE(defaults.config, nullptr);
    EXPECT_FLOAT_EQ(defaults.config->critChance.min, 0.08f);

    HeroCustomData data;
    ASSERT_TRUE(JsonTools::TryDeserialize(
        R"({"config":{"critChance":{"max":0.5},"walkSpeed":20},"stats":{"damage":[1,2]}})", data));
    EXPECT_FLOAT_EQ(data.config->critChance.min, 0.08f) << "a nested record is filled in place";
    EXPECT_FLOAT_EQ(data.config->critChance.max, 0.5f);
    EXPECT_FLOAT_EQ(data.config->walkAcceleration, 8);
    EXPECT_EQ(data.stats.damage, (std::vector<std::int32_t>{1, 2})) << "arrays are replaced";

    // The countdown is not part of the JSON form: a copy starts undrawn.
    data.config->critChance.Trigger();
    const auto copy = JsonTools::DeepJsonClone(*data.config);
    EXPECT_EQ(copy.critChance.Countdown(), PredictiveRandomEvent::NotDrawn);
    EXPECT_EQ(JsonTools::ToJson(data.config->critChance), R"({"min":0.08,"max":0.5})");
}

TEST(SuperpowerConfig, TuningRecordsAreJsonTextsInData) {
    SuperpowerConfig config("super_roll");
    const auto missing = config.Deserialize<std::shared_ptr<MinMaxInt>>("properties", nullptr);
    ASSERT_TRUE(missing.IsOk());
    EXPECT_EQ(missing.Value(), nullptr);

    config.Serialize("properties", MinMaxInt{3, 4});
    EXPECT_EQ(config.data.at("properties").Token(), R"({"min":3,"max":4})");
    const auto read = config.Deserialize<std::shared_ptr<MinMaxInt>>("properties", nullptr);
    ASSERT_TRUE(read.IsOk());
    ASSERT_NE(read.Value(), nullptr);
    EXPECT_EQ(*read.Value(), (MinMaxInt{3, 4}));

    config.data["broken"] = Lumio::Utility::Json("{");
    EXPECT_FALSE((config.Deserialize<MinMaxInt>("broken", {}).IsOk()));
    config.data["number"] = Lumio::Utility::Json(5);
    EXPECT_FALSE((config.Deserialize<MinMaxInt>("number", {}).IsOk())) << "values must be texts";

    // The data takes part in hashing and comparison like any member.
    using Lumio::Utility::Hashing;
    SuperpowerConfig other = JsonTools::DeepJsonClone(config);
    EXPECT_EQ(other.data.at("number").Token(), 5);
    EXPECT_EQ(Hashing::GetRecursiveHashCode(other, 1), Hashing::GetRecursiveHashCode(config, 1));
    other.data["number"] = Lumio::Utility::Json(6);
    EXPECT_NE(Hashing::GetRecursiveHashCode(other, 1), Hashing::GetRecursiveHashCode(config, 1));
}

using SuperpowerLookup = CatalogTest;

TEST_F(SuperpowerLookup, SwitchesEntryAtTheRequiredLevel) {
    EXPECT_EQ(SuperpowerConfig::Get("h_panda", 0), nullptr) << "no heroes yet";
    ASSERT_TRUE(SharedCatalog::Update(SampleCatalog()));
    for (int level = 0; level < 5; ++level) {
        const auto config = SuperpowerConfig::Get("h_panda", level);
        ASSERT_NE(config, nullptr) << level;
        EXPECT_EQ(config->id, "super_roll") << level;
    }
    for (int level = 5; level <= 9; ++level) {
        EXPECT_EQ(SuperpowerConfig::Get("h_panda", level)->id, "super_quake") << level;
    }
    EXPECT_EQ(SuperpowerConfig::Get("h_panda", -1), nullptr);
    EXPECT_EQ(SuperpowerConfig::Get("h_unknown", 3), nullptr);

    const auto roll = SuperpowerConfig::Get("h_panda", 0);
    EXPECT_FLOAT_EQ(roll->energy.punchValue, 7);
    EXPECT_FLOAT_EQ(roll->energy.kickValue, 6.5f);
    EXPECT_EQ(roll->uiConfig.buttonType, SuperpowerUIConfig::SuperButtonType::Button);
    const auto tuning = roll->Deserialize<MinMaxInt>("properties", {});
    ASSERT_TRUE(tuning.IsOk());
    EXPECT_EQ(tuning.Value(), (MinMaxInt{3, 4}));
}

TEST_F(SuperpowerLookup, CharactersOfOneHeroShareOneCountdown) {
    ASSERT_TRUE(SharedCatalog::Update(SampleCatalog()));
    const auto first = SharedCatalog::Current()->Heroes.at("h_panda")->customData.config;
    const auto second = SharedCatalog::Current()->Heroes.at("h_panda")->customData.config;
    ASSERT_EQ(first, second);
    EXPECT_FLOAT_EQ(first->critChance.min, 0.08f);
    EXPECT_FLOAT_EQ(first->critChance.max, 0.2f);
    first->critChance.Trigger();
    EXPECT_NE(second->critChance.Countdown(), PredictiveRandomEvent::NotDrawn);
}

} // namespace
