/*
 * Checks how mission templates parsed from JSON become missions. Tests draw from a whole bucket
 * with Generate, from a plain template list with GenerateSingle, or from one template with
 * TryGenerate. What counts as owned comes from FixedUnlocks, whose sets start empty, so a test
 * that needs something unlocked fills them before it draws. Draws are random, so the tests repeat
 * them over seeds or count outcomes, and assert what must hold for all of them.
 */
#include "engine/core/Testing.h"
#include "missions/MissionBucket.h"
#include "missions/MissionExtensions.h"
#include "missions/tests/MissionsFixture.h"
#include "models/JsonReader.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace Vorn::Gameplay::Missions {
namespace {

/// Unlocks named by the test.
class FixedUnlocks final : public MissionUnlocks {
public:
    std::set<std::string> heroes;
    std::set<std::string> modes;
    bool IsHeroUnlocked(const std::string& id) const override { return heroes.contains(id); }
    bool IsModeUnlocked(const std::string& id) const override { return modes.contains(id); }
};

class MissionGenerationTest : public Testing::MissionsTest {
protected:
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns one. Keys left out of the JSON keep the defaults of the fresh bucket,
    // which the first test relies on.
    static MissionBucket Bucket(const std::string& json) {
        MissionBucket bucket;
        EXPECT_TRUE(Lumio::Utility::JsonReader::ParseInto(json, bucket));
        return bucket;
    }
    static MissionGenerator Generator(const std::string& json) {
        MissionGenerator generator;
        EXPECT_TRUE(Lumio::Utility::JsonReader::ParseInto(json, generator));
        return generator;
    }
    // GoogleTest builds a new fixture for each test, so unlocks do not carry over from one to the
    // next.
    FixedUnlocks unlocks;
};

TEST_F(MissionGenerationTest, DefaultTablesGiveFiveOrdinaryMissionsThenZeroOneOrTwoImpossibleOnes) {
    // Without drop counts in the JSON both default tables apply. Six ordinary templates for five
    // places leave one over, and three impossible ones cover the largest count of two.
    MissionBucket bucket =
        Bucket(R"({"generators":[{"tracker":"a"},{"tracker":"b"},{"tracker":"c"},{"tracker":"d"},
        {"tracker":"e"},{"tracker":"f"}],"impossibleGenerators":[{"tracker":"x"},{"tracker":"y"},{"tracker":"z"}]})");
    constexpr int Draws = 4000;
    int impossible[3] = {0, 0, 0};
    for (int i = 0; i < Draws; ++i) {
        const auto missions = bucket.Generate(unlocks);
        ASSERT_GE(missions.size(), 5U);
        ASSERT_LE(missions.size(), 7U);
        std::set<std::string> ordinary;
        for (std::size_t m = 0; m < 5; ++m) {
            ordinary.insert(*missions[m].tracker);
        }
        // Five different ordinary templates, never one of the impossible ones.
        ASSERT_EQ(ordinary.size(), 5U);
        ASSERT_FALSE(ordinary.contains("x") || ordinary.contains("y") || ordinary.contains("z"));
        for (std::size_t m = 5; m < missions.size(); ++m) {
            ASSERT_TRUE(*missions[m].tracker >= "x");
        }
        // Sizes 5, 6 and 7 land in slots 0, 1 and 2; the size assertions above end the test before
        // another size could index outside the array.
        ++impossible[missions.size() - 5];
    }
    // Over 4000 draws a share of one half has a standard deviation of about 0.008, so 0.03 is
    // nearly four of them: wide enough for chance, narrow enough to tell 0.25 from 0.50.
    EXPECT_NEAR(impossible[0] / double(Draws), 0.25, 0.03);
    EXPECT_NEAR(impossible[1] / double(Draws), 0.50, 0.03);
    EXPECT_NEAR(impossible[2] / double(Draws), 0.25, 0.03);
}

TEST_F(MissionGenerationTest, TitleDataTablesReplaceTheDefaultEntries) {
    const MissionBucket bucket = Bucket(R"({"resetPeriod":60,"dropCount":{"drops":[2],"weights":[1]},
        "impossibleDropCount":{"drops":[1],"weights":[3]},
        "generators":[{"tracker":"a"},{"tracker":"b"},{"tracker":"c"}],"impossibleGenerators":[{"tracker":"x"}]})");
    EXPECT_EQ(bucket.resetPeriod, 60);
    // Were the parsed entries appended to the defaults, these comparisons would fail. The lone
    // weight of 3 also shows that weights need not sum to one.
    EXPECT_EQ(bucket.dropCount.drops, std::vector<int>{2});
    EXPECT_EQ(bucket.impossibleDropCount.drops, std::vector<int>{1});
    EXPECT_EQ(bucket.impossibleDropCount.weights, std::vector<float>{3});
    for (int seed = 0; seed < 20; ++seed) {
        Lumio::Utility::RandomGenerator::Reset(seed);
        EXPECT_EQ(bucket.Generate(unlocks).size(), 3U) << seed;
    }
}

TEST_F(MissionGenerationTest, TheStandInDailyBucketGivesThreeOrdinaryMissions) {
    // The path is relative, so the test has to run from the directory that holds assets.
    std::ifstream file("assets/backend/title_data.json");
    ASSERT_TRUE(file.good());
    const auto titleData = nlohmann::json::parse(file);
    MissionBuckets buckets;
    ASSERT_TRUE(Lumio::Utility::JsonReader::ParseInto(titleData.at("missions").dump(), buckets));
    const MissionBucket& daily = buckets.at("daily_missions");
    // Templates whose filter wants something unlocked need something to find; with empty sets they
    // would fail and drop out of the draw.
    unlocks.heroes = {"h_panda"};
    unlocks.modes = {"brawl"};
    for (int seed = 0; seed < 30; ++seed) {
        Lumio::Utility::RandomGenerator::Reset(seed);
        const auto missions = daily.Generate(unlocks);
        // A mission counts as ordinary when its tracker appears among the ordinary templates.
        // Impossible extras with other trackers are left out, so the total may vary while this
        // count stays at three.
        const auto ordinary = std::count_if(missions.begin(), missions.end(), [&](const auto& mission) {
            return std::any_of(daily.generators.begin(), daily.generators.end(),
                               [&](const auto& g) { return g.tracker == *mission.tracker; });
        });
        EXPECT_EQ(ordinary, 3) << seed;
    }
}

TEST_F(MissionGenerationTest, TheTenFiltersOverTwoUnlockedHeroesAndOneLocked) {
    unlocks.heroes = {"h_panda", "h_wolf"};
    const std::vector<std::string> candidates = {"h_shark", "h_panda", "h_wolf"};
    struct Case {
        const char* filter;
        std::vector<std::vector<std::string>> allowed; // every possible outcome
    };
    // Row order matters: the row index doubles as the filter's number, from 0 for None to 9 for
    // FirstLocked. None has one outcome, the empty list. Results keep the template's order, so
    // First gives h_shark although it is locked.
    const Case cases[] = {
        {"None", {{}}},
        {"All", {{"h_shark", "h_panda", "h_wolf"}}},
        {"AllUnlocked", {{"h_panda", "h_wolf"}}},
        {"AllLocked", {{"h_shark"}}},
        {"Random", {{"h_shark"}, {"h_panda"}, {"h_wolf"}}},
        {"RandomUnlocked", {{"h_panda"}, {"h_wolf"}}},
        {"RandomLocked", {{"h_shark"}}},
        {"First", {{"h_shark"}}},
        {"FirstUnlocked", {{"h_panda"}}},
        {"FirstLocked", {{"h_shark"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // The same filter given by its number.
        for (const std::string& filter : {std::string("\"") + c.filter + "\"", std::to_string(&c - cases)}) {
            const MissionGenerator generator =
                Generator(R"({"tracker":"t","heroes":["h_shark","h_panda","h_wolf"],
                "selectHero":)" +
                          filter + "}");
            std::set<std::vector<std::string>> seen;
            // Sixty draws make a missed outcome negligible: with three equally likely heroes, a
            // given one stays away with a chance of (2/3)^60, about 3 in 10^11.
            for (int i = 0; i < 60; ++i) {
                const auto mission = generator.TryGenerate(unlocks);
                ASSERT_TRUE(mission.has_value());
                seen.insert(*mission->heroes);
                EXPECT_TRUE(mission->modes->empty());
            }
            // Set equality works both ways: no outcome outside the row, and none in it that failed
            // to come up.
            EXPECT_EQ(seen, std::set<std::vector<std::string>>(c.allowed.begin(), c.allowed.end()));
        }
    }
}

TEST_F(MissionGenerationTest, AFilterThatFindsNothingFailsAndTheNextTemplateIsDrawn) {
    unlocks.heroes = {"h_panda"};
    const MissionGenerator lockedOnly =
        Generator(R"({"tracker":"t","heroes":["h_shark"],"selectHero":"RandomUnlocked"})");
    // Finding no match is a failure, unlike the filter None, which succeeds with an empty list.
    EXPECT_FALSE(lockedOnly.TryGenerate(unlocks).has_value());

    // The weights make the failing template the first pick in about 50 of 51 draws, so twenty
    // seeds almost surely reach the retry. The failed pick must not use up the single place.
    const MissionBucket bucket = Bucket(R"({"dropCount":{"drops":[1],"weights":[1]},
        "impossibleDropCount":{"drops":[0],"weights":[1]},
        "generators":[{"tracker":"never","heroes":["h_shark"],"selectHero":"RandomUnlocked","dropWeight":50},
                      {"tracker":"ok","dropWeight":1}]})");
    for (int seed = 0; seed < 20; ++seed) {
        Lumio::Utility::RandomGenerator::Reset(seed);
        const auto missions = bucket.Generate(unlocks);
        ASSERT_EQ(missions.size(), 1U);
        EXPECT_EQ(missions[0].tracker, "ok");
        const auto single = MissionBucket::GenerateSingle(bucket.generators, unlocks);
        ASSERT_TRUE(single.has_value());
        EXPECT_EQ(single->tracker, "ok");
    }
    EXPECT_FALSE(MissionBucket::GenerateSingle({lockedOnly}, unlocks).has_value());
    EXPECT_FALSE(MissionBucket::GenerateSingle({}, unlocks).has_value());
}

TEST_F(MissionGenerationTest, ModeFiltersUseTheSixModesInOrder) {
    unlocks.modes = {"crown"};
    struct Case {
        const char* filter;
        std::vector<std::string> modes;
    };
    // The template names no modes, so the candidates are the six known ones. With only crown
    // unlocked, AllLocked is those six without crown, and FirstLocked is the first of them, brawl.
    const Case cases[] = {
        {"All", {"brawl", "chicken", "crown", "race", "paint", "football"}},
        {"None", {}},
        {"AllUnlocked", {"crown"}},
        {"AllLocked", {"brawl", "chicken", "race", "paint", "football"}},
        {"FirstLocked", {"brawl"}},
    };
    for (const auto& c : cases) {
        const auto mission = Generator(std::string(R"({"tracker":"t","selectMode":")") + c.filter + "\"}")
                                 .TryGenerate(unlocks);
        ASSERT_TRUE(mission.has_value()) << c.filter;
        EXPECT_EQ(*mission->modes, c.modes) << c.filter;
    }
    // Before the user data arrives no mode is unlocked.
    unlocks.modes.clear();
    EXPECT_FALSE(Generator(R"({"tracker":"t","selectMode":"AllUnlocked"})").TryGenerate(unlocks).has_value());
}

TEST_F(MissionGenerationTest, AZeroWeightTemplateIsNeverDrawn) {
    // Three are asked for but one template can be drawn, so the drop count is an upper limit. The
    // negative weight has to count as nothing: summed as it stands, 0 - 1 + 1 would cancel the
    // weight of "a".
    const MissionBucket bucket = Bucket(R"({"dropCount":{"drops":[3],"weights":[1]},
        "generators":[{"tracker":"zero","dropWeight":0},{"tracker":"negative","dropWeight":-1},{"tracker":"a"}],
        "impossibleGenerators":[{"tracker":"zero","dropWeight":0}]})");
    for (int seed = 0; seed < 30; ++seed) {
        Lumio::Utility::RandomGenerator::Reset(seed);
        const auto missions = bucket.Generate(unlocks);
        ASSERT_EQ(missions.size(), 1U);
        EXPECT_EQ(missions[0].tracker, "a");
        EXPECT_EQ(MissionBucket::GenerateSingle(bucket.generators, unlocks)->tracker, "a");
        EXPECT_FALSE(MissionBucket::GenerateSingle(bucket.impossibleGenerators, unlocks).has_value());
    }
}

TEST_F(MissionGenerationTest, AMissionCopiesItsTemplate) {
    const MissionGenerator generator =
        Generator(R"({"tracker":"deal_x_damage","targetValue":500,"disableReroll":true,
        "sprite":"s","video":"v","descriptionKey":"d","parameters":{"number":"3","reroll":"true"},
        "rewards":[{"id":"CO","amount":50},{"id":"c_wooden","amount":1,"expire":9}]})");
    std::set<std::int32_t> ids;
    for (int i = 0; i < 50; ++i) {
        const auto mission = generator.TryGenerate(unlocks);
        ASSERT_TRUE(mission.has_value());
        ids.insert(mission->id);
        EXPECT_EQ(mission->target, 500);
        EXPECT_EQ(mission->progress, 0);
        EXPECT_EQ(mission->sprite, "s");
        EXPECT_EQ(mission->video, "v");
        EXPECT_EQ(mission->descriptionKey, "d");
        EXPECT_EQ(mission->parameters->at("number"), "3");
        // The template's own "reroll" gives way to the flag.
        EXPECT_EQ(mission->parameters->at("reroll"), "false");
        ASSERT_EQ(mission->rewards->size(), 2U);
        EXPECT_EQ(mission->rewards->at(1).id, "c_wooden");
        EXPECT_EQ(mission->rewards->at(1).expire, 9);
        EXPECT_NE(mission->id, std::numeric_limits<std::int32_t>::max());
    }
    // Ids are random, so a few repeats among fifty are tolerated: at least 46 must differ.
    EXPECT_GT(ids.size(), 45U);
    // Asking for a locked mode makes a template impossible; the one above, with no filter, is
    // ordinary.
    EXPECT_TRUE(MissionExtensions::IsImpossible(Generator(R"({"selectMode":"RandomLocked"})")));
    EXPECT_FALSE(MissionExtensions::IsImpossible(generator));
}

} // namespace
} // namespace Vorn::Gameplay::Missions
