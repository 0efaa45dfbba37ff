/*
 * Checks how a mission set is stored, reloaded and renewed, and the small conversions around
 * missions. Serialize writes a length prefix, then the missions and the reset time; Deserialize
 * reads them back, but draws a new set when the bytes are broken or the reset time has passed.
 * Drawing needs a bucket for the container's key, so the tests that load install one with Buckets
 * first. Reset times come from NextResetUTC, which is held against local midnights and Sundays in
 * several time zones.
 */
#include "engine/core/Testing.h"
#include "lumio/schema/tests/RecordBytes.h"
#include "missions/MissionContainer.h"
#include "missions/MissionExtensions.h"
#include "missions/tests/MissionsFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Vorn::Gameplay::Missions {
namespace {

using namespace Lumio::Messaging::RecordBytes;
using Testing::TimeZoneScope;
using Testing::UtcMs;

class MissionRecordsTest : public Testing::MissionsTest {};

MissionContainer Daily() {
    return MissionContainer(MissionContainer::DailyKey, {});
}

TEST_F(MissionRecordsTest, TheEmptySetIsStoredAsSevenBytes) {
    // Four bytes of length, lowest byte first, then the three bytes they count.
    EXPECT_EQ(Daily().Serialize(), Hex("03000000 92 90 00"));
}

TEST_F(MissionRecordsTest, AFullSetRoundTripsByteForByte) {
    auto mission = Mission(-5, "deal_x_damage", 300, 120);
    mission.descriptionKey = "M_DEAL";
    mission.sprite = "sword";
    mission.video = "clip";
    mission.heroes = std::vector<std::string>{"h_panda", "h_wolf"};
    mission.modes = std::vector<std::string>{"brawl"};
    mission.parameters = std::map<std::string, std::string>{{"number", "500"}, {"reroll", "false"}};
    Lumio::Custom::MissionReward reward;
    reward.id = "CO";
    // Too large for 16 bits, while the id and the expiry are negative, so both widths and signs
    // are put to the test.
    reward.amount = 70000;
    reward.expire = -1;
    mission.rewards = std::vector<Lumio::Custom::MissionReward>{reward};
    MissionContainer container = Daily();
    container.collection.missions =
        std::vector<Lumio::Custom::Mission>{mission, Mission(9, "play_x_matches", 3)};
    // Has to lie after the fixture's nowMs, or Deserialize would draw a new set instead of keeping
    // this one.
    container.collection.nextResetUTC = UtcMs(2026, 7, 16);
    const auto bytes = container.Serialize();

    MissionContainer loaded = Daily();
    Buckets(R"({"daily_missions":{}})");
    loaded.Deserialize(bytes);
    EXPECT_EQ(loaded.Serialize(), bytes);
    EXPECT_EQ(loaded.savedVersion, bytes);
    ASSERT_EQ(loaded.Missions().size(), 2U);
    EXPECT_EQ(loaded.Missions()[0].rewards->at(0).amount, 70000);
}

TEST_F(MissionRecordsTest, MissionArraysLongerOrShorterThanElevenLoad) {
    Buckets(R"({"daily_missions":{}})");
    const std::int64_t reset = UtcMs(2026, 7, 16);
    // 12 elements (one extra integer at the end) and 9 elements (no parameters and rewards).
    const Bytes twelve = Hex("9c 07 a1 78 03 01 c0 c0 c0 90 90 80 90 2a");
    const Bytes nine = Hex("99 08 a1 79 04 02 c0 c0 c0 91 a1 68 90");
    Bytes body = Hex("92 92");
    body.insert(body.end(), twelve.begin(), twelve.end());
    body.insert(body.end(), nine.begin(), nine.end());
    // The 9 stands for what is still to be added: the marker 0xcf and eight bytes of reset time.
    // With a body of 29 bytes the length is 38, which fits the one byte written here and leaves
    // the other three at 0.
    Bytes stored = {static_cast<std::uint8_t>(body.size() + 9), 0, 0, 0};
    stored.insert(stored.end(), body.begin(), body.end());
    stored.push_back(0xcf);
    // Highest byte first, unlike the length prefix.
    for (int shift = 56; shift >= 0; shift -= 8) {
        stored.push_back(static_cast<std::uint8_t>(reset >> shift));
    }

    MissionContainer container = Daily();
    container.Deserialize(stored);
    // The second mission and the reset time come out right only if the reader skips the extra
    // element of the first mission and stops early in the second.
    ASSERT_EQ(container.Missions().size(), 2U);
    EXPECT_EQ(container.collection.nextResetUTC, reset);
    EXPECT_EQ(container.Missions()[0].tracker, "x");
    EXPECT_EQ(container.Missions()[0].progress, 1);
    EXPECT_EQ(container.Missions()[1].heroes, std::vector<std::string>{"h"});
    // Missing lists read as empty, never as nil.
    ASSERT_TRUE(container.Missions()[1].parameters.has_value());
    ASSERT_TRUE(container.Missions()[1].rewards.has_value());
    EXPECT_TRUE(container.Missions()[1].rewards->empty());
}

TEST_F(MissionRecordsTest, NilListsReadAsEmptyAndAnUndecodableValueIsDrawnAnew) {
    // Draws exactly one mission, so a redrawn set is told from an empty one by its size.
    Buckets(
        R"({"daily_missions":{"dropCount":{"drops":[1],"weights":[1]},"impossibleDropCount":{"drops":[0],"weights":[1]},
               "generators":[{"tracker":"play_x_matches"}]}})");
    MissionContainer nilList = Daily();
    // The reset time is the largest signed 64-bit number, so the set has not expired and stays
    // empty instead of being redrawn.
    nilList.Deserialize(Hex("0b000000 92 c0 cf 7fffffff ffffffff"));
    EXPECT_TRUE(nilList.Missions().empty());

    // A length of 255 over three bytes, a body that does not decode, and a value shorter than the
    // length prefix itself.
    for (const Bytes& broken : {Hex("ff000000 92 90 00"), Hex("03000000 c1 c1 c1"), Hex("01")}) {
        MissionContainer container = Daily();
        Engine::Testing::LogCapture log;
        container.Deserialize(broken);
        ASSERT_EQ(container.Missions().size(), 1U);
        EXPECT_EQ(container.Missions()[0].tracker, "play_x_matches");
        EXPECT_GT(container.collection.nextResetUTC, nowMs);
    }
}

TEST_F(MissionRecordsTest, AnExpiredSetIsDrawnAnewWithoutRaisingTheStaleOne) {
    Buckets(R"({"daily_missions":{"generators":[{"tracker":"win_x_matches"}]}})");
    MissionContainer stale = Daily();
    stale.collection.missions = std::vector<Lumio::Custom::Mission>{Mission(1, "old", 1)};
    stale.collection.nextResetUTC = nowMs - 1;
    const auto bytes = stale.Serialize();

    std::vector<std::string> raised;
    // Notes the first tracker of each set raised. An event for the stale set would add "old", one
    // for an emptied set an empty string, and a repeat a second entry.
    MissionContainer::OnCollectionUpdated.Add([&](Lumio::Custom::MissionCollection& collection) {
        raised.push_back(collection.missions->empty() ? "" : *collection.missions->front().tracker);
    });
    MissionContainer container = Daily();
    container.Deserialize(bytes);
    EXPECT_EQ(raised, std::vector<std::string>{"win_x_matches"});
}

TEST_F(MissionRecordsTest, ResetTimesFollowLocalMidnightsAndSundaysInEachZone) {
    struct Case {
        const char* zone;
        std::int64_t offsetMs; // of local time from UTC in July
    };
    // Offsets with summer time in force: two hours ahead in Berlin, four behind in New York.
    const Case zones[] = {{"UTC", 0}, {"Europe/Berlin", 2 * 3600'000}, {"America/New_York", -4 * 3600'000}};
    constexpr std::int64_t Day = 86'400'000;
    for (const auto& zone : zones) {
        TimeZoneScope scope(zone.zone);
        SCOPED_TRACE(zone.zone);
        // Wednesday 15 July 2026, local times.
        const std::int64_t midnight = UtcMs(2026, 7, 15) - zone.offsetMs;
        EXPECT_EQ(MissionContainer::LocalOffsetMs(midnight), zone.offsetMs);
        // The result is strictly later than the time given: one second before midnight yields that
        // midnight, midnight itself the next one.
        EXPECT_EQ(MissionContainer::NextResetUTC(midnight - 1000, 1440, false), midnight);
        EXPECT_EQ(MissionContainer::NextResetUTC(midnight, 1440, false), midnight + Day);
        EXPECT_EQ(MissionContainer::NextResetUTC(midnight + 13 * 3600'000, 1440, false), midnight + Day);

        const std::int64_t sunday = UtcMs(2026, 7, 19) - zone.offsetMs;
        // Wednesday to Saturday, each just after midnight, lead to the same Sunday.
        for (int day = 0; day < 4; ++day) {
            EXPECT_EQ(MissionContainer::NextResetUTC(midnight + day * Day + 5000, 10080, true), sunday)
                << day;
        }
        EXPECT_EQ(MissionContainer::NextResetUTC(sunday - 1000, 10080, true), sunday);
        EXPECT_EQ(MissionContainer::NextResetUTC(sunday, 10080, true), sunday + 7 * Day);
    }
}

TEST_F(MissionRecordsTest, LongPeriodsKeepTheirLengthAndPeriodsBelowOneMinuteAreRefused) {
    TimeZoneScope scope("Europe/Berlin");
    const auto next = MissionContainer::NextResetUTC(nowMs, 40000, false);
    ASSERT_TRUE(next.has_value());
    // 40000 minutes are 2,400,000,000 ms, more than a 32-bit int can hold, hence the LL.
    const std::int64_t period = 40000LL * 60'000;
    EXPECT_GT(*next, nowMs);
    EXPECT_LE(*next, nowMs + period);
    // Resets lie on a grid of whole periods counted in local time from zero, not from the moment
    // of asking.
    EXPECT_EQ((*next + MissionContainer::LocalOffsetMs(nowMs)) % period, 0);
    EXPECT_EQ(MissionContainer::NextResetUTC(nowMs, 0, false), std::nullopt);
    EXPECT_EQ(MissionContainer::NextResetUTC(nowMs, -1440, false), std::nullopt);

    // A bucket with such a period is treated like a missing one: nothing changes.
    Buckets(R"({"daily_missions":{"resetPeriod":0,"generators":[{"tracker":"win_x_matches"}]}})");
    MissionContainer container = Daily();
    Engine::Testing::LogCapture log;
    container.Generate();
    EXPECT_EQ(container.collection.nextResetUTC, 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Unable to find the Mission Bucket of type daily_missions"});
}

TEST_F(MissionRecordsTest, GeneratingWithoutABucketLogsAndKeepsTheSet) {
    // No Buckets call comes before this, so there is nothing to draw from.
    MissionContainer container(MissionContainer::WeeklyKey, {});
    Engine::Testing::LogCapture log;
    container.Generate();
    EXPECT_TRUE(container.Missions().empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Unable to find the Mission Bucket of type weekly_missions"});
}

TEST_F(MissionRecordsTest, NumberParametersParseSignedDecimalsAndLogWhatIsWrong) {
    struct Case {
        std::optional<std::string> value;
        bool ok;
        std::int32_t result;
        const char* error;
    };
    // 2147483647 is the largest int32, and one more must fail. An empty value is a parse error,
    // while nullopt leaves the key out and gives the other message.
    const Case cases[] = {
        {"500", true, 500, nullptr},
        {"-3", true, -3, nullptr},
        {"2147483647", true, 2147483647, nullptr},
        {"2147483648", false, 0, "Unable to parse: 2147483648 to integer"},
        {"5x", false, 0, "Unable to parse: 5x to integer"},
        {"", false, 0, "Unable to parse:  to integer"},
        {std::nullopt, false, 0, "Key: number does not exist in mission parameters"},
    };
    for (const auto& c : cases) {
        auto mission = Mission(1, "t", 1);
        if (c.value) {
            (*mission.parameters)["number"] = *c.value;
        }
        // Not a result any row expects, so a failed call that left the variable alone instead of
        // setting it to 0 would show.
        std::int32_t result = 99;
        Engine::Testing::LogCapture log;
        EXPECT_EQ(MissionExtensions::TryGetNumberParameter(mission, result, "number", true), c.ok)
            << c.value.value_or("(missing)");
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        // The last argument of the next call turns error logging off; clearing first keeps the
        // earlier message out of the check.
        log.Clear();
        MissionExtensions::TryGetNumberParameter(mission, result, "number", false);
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(MissionRecordsTest, ProgressAndFinishFollowTheQuotient) {
    EXPECT_FLOAT_EQ(MissionExtensions::ProgressNormalized(Mission(1, "t", 4, 1)), 0.25f);
    EXPECT_TRUE(std::isinf(MissionExtensions::ProgressNormalized(Mission(1, "t", 0, 2))));
    EXPECT_TRUE(std::isnan(MissionExtensions::ProgressNormalized(Mission(1, "t", 0, 0))));
    // The quotient of 0 of 0 is NaN, and NaN >= 1 is false, so a finish test of that form would
    // break this line. Such a mission counts as finished.
    EXPECT_TRUE(MissionExtensions::IsFinished(Mission(1, "t", 0, 0)));
    EXPECT_TRUE(MissionExtensions::IsFinished(Mission(1, "t", 3, 3)));
    EXPECT_FALSE(MissionExtensions::IsFinished(Mission(1, "t", 3, 2)));

    Lumio::Custom::MissionReward reward;
    reward.id = "c_wooden";
    reward.amount = 2;
    reward.expire = 99;
    const auto item = MissionExtensions::ToTheoreticalItem(reward);
    // No item class was set on the reward; the conversion supplies it.
    EXPECT_EQ(item.itemClass, "chest");
    EXPECT_EQ(item.expire, 99);
    const auto back = MissionExtensions::ToMissionReward(item);
    EXPECT_EQ(back.id, "c_wooden");
    EXPECT_EQ(back.amount, 2);
    EXPECT_EQ(back.expire, 99);
}

} // namespace
} // namespace Vorn::Gameplay::Missions
