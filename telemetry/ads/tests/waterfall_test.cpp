/*
 * Checks the waterfall walker, which picks the next ad unit to request, and the pacing rules an ad
 * inherits from its base. The waterfall tests build settings with Units, drive a walker through
 * GetNextUnitId and end each waterfall with OnLoaded or OnFailedToLoad, because those calls decide
 * where the next one starts. The last filled index lives in PlayerPrefs, so tests that care about
 * it write it first or read it back. The pacing tests use a stub ad and move the engine clock by
 * hand, since the show and load rules compare against real time since startup.
 */
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/tests/StorageFixture.h"
#include "telemetry/ads/Ad.h"
#include "telemetry/ads/WaterfallWalker.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::SDK {
namespace {

using Lumio::Shared::Models::AdUnit;
using Lumio::Shared::Models::MediationSettings;

// Unit i gets the id "u" plus i and a floor of count - i, so the list runs from the highest floor
// down: Units(3) gives u0 at 3, u1 at 2 and u2 at 1. A count of 0 leaves the main list empty.
MediationSettings Units(int count, std::vector<AdUnit> pre = {}, std::string prefix = {}) {
    MediationSettings settings;
    for (int i = 0; i < count; ++i) {
        settings.units.push_back({"u" + std::to_string(i), static_cast<float>(count - i)});
    }
    settings.preWaterfall = std::move(pre);
    settings.unitPrefix = std::move(prefix);
    return settings;
}

class WaterfallTest : public SharedUtility::Testing::StorageTest {};

// The first request lands on the stored index plus the initial delta, clamped to 0..count - 1.
// With 5 units, 3 + 5 = 8 becomes 4 and gives u4, while 3 - 10 = -7 becomes 0 and gives u0.
TEST_F(WaterfallTest, MainWaterfallStartsFromTheLastFillPlusTheDeltaClampedIntoTheList) {
    struct Case {
        int lastLoaded;
        int initialDelta;
        int count;
        std::string first;
    };
    for (const auto& c : std::vector<Case>{{-1, -99, 5, "u0"},
                                           {3, -10, 5, "u0"},
                                           {3, 1, 5, "u4"},
                                           {3, 5, 5, "u4"},
                                           {2, 0, 5, "u2"},
                                           {-1, -10, 1, "u0"}}) {
        auto settings = Units(c.count);
        settings.initialReloadDeltaIndex = c.initialDelta;
        settings.reloadDeltaIndex = 1;
        // Written before the walker is built, so the walker starts from this stored fill. The
        // cases share one storage, and each overwrites the key.
        Engine::PlayerPrefs::SetInt("ll_reward_idx", c.lastLoaded);
        WaterfallWalker walker(settings, "reward");
        EXPECT_FALSE(walker.IsLoading());
        EXPECT_EQ(walker.GetNextUnitId(), c.first) << c.lastLoaded << " " << c.initialDelta;
        EXPECT_TRUE(walker.IsLoading());
        // Later waterfalls use the other delta: from the fill at 0, one below.
        walker.OnFailedToLoad();
        // Set after the failure, because OnFailedToLoad itself stores an index and would overwrite
        // it. The next start is then 0 + 1 = 1, or 0 by clamping when there is a single unit.
        walker.LastLoadedIndex.SetValue(0);
        EXPECT_EQ(walker.GetNextUnitId(), c.count > 1 ? "u1" : "u0") << c.lastLoaded;
    }
}

// Four requests on three units: the fourth repeats u2 instead of running out, and IsOnLastUnit is
// already true once u2 has been handed out the first time.
TEST_F(WaterfallTest, WalksDownAndStaysOnTheLastUnit) {
    const auto settings = Units(3);
    WaterfallWalker walker(settings, "inter");
    std::vector<std::string> ids;
    std::vector<bool> last;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(walker.GetNextUnitId().value_or("-"));
        last.push_back(walker.IsOnLastUnit());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"u0", "u1", "u2", "u2"}));
    EXPECT_EQ(last, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(walker.GetLoadingUnitId(), "u2");
}

TEST_F(WaterfallTest, PreWaterfallComesFirstInEveryWaterfallWithThePrefixOnEveryId) {
    const auto settings = Units(3, {{"p0", 9}, {"p1", 8}}, "pre/");
    WaterfallWalker walker(settings, "reward");
    std::vector<std::vector<std::string>> waterfalls;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::string> ids;
        for (int i = 0; i < 3; ++i) {
            ids.push_back(walker.GetNextUnitId().value_or("-"));
        }
        waterfalls.push_back(ids);
        // Round 1 ends in a failure and the others in a fill, so both endings are shown to lead
        // back to the pre-waterfall.
        round == 1 ? walker.OnFailedToLoad() : walker.OnLoaded();
    }
    // Just the first round is compared in full; the third id of later rounds also depends on the
    // stored index and the reload delta.
    EXPECT_EQ(waterfalls[0], (std::vector<std::string>{"pre/p0", "pre/p1", "pre/u0"}));
    for (const auto& ids : waterfalls) {
        EXPECT_EQ(ids[0], "pre/p0");
        EXPECT_EQ(ids[1], "pre/p1");
    }
    // A null unit gives no id at all, rather than the bare prefix.
    EXPECT_EQ(walker.GetUnitId(nullptr), std::nullopt);
}

TEST_F(WaterfallTest, APreWaterfallFillStoresMinusOneAndKeepsThatUnit) {
    const auto settings = Units(3, {{"p0", 9}, {"p1", 7.5f}});
    WaterfallWalker walker(settings, "reward");
    // Set to a real index first, so the -1 expected below must have been written by the fill and
    // cannot be left over from the start.
    walker.LastLoadedIndex.SetValue(2);
    walker.GetNextUnitId();
    EXPECT_EQ(walker.GetNextUnitId(), "p1");
    walker.OnLoaded();
    EXPECT_EQ(walker.LastLoadedIndex.Value(), -1);
    ASSERT_TRUE(walker.LastLoadedUnit.has_value());
    EXPECT_EQ(walker.LastLoadedUnit->id, "p1");
    EXPECT_EQ(walker.LastLoadedUnit->floor, 7.5f);
    EXPECT_FALSE(walker.IsLoading());
    EXPECT_EQ(walker.GetLoadingUnit(), nullptr);
}

// With no failures the interval is 0; after n failures it is 2 to the power n, held at 128. The
// seventh failure reaches 128 and the eighth to tenth stay there.
TEST_F(WaterfallTest, BackOffDoublesUpToAFixedCeilingAndAFillClearsIt) {
    const auto settings = Units(2);
    WaterfallWalker walker(settings, "inter");
    const std::vector<int> expected = {0, 2, 4, 8, 16, 32, 64, 128, 128, 128, 128};
    for (std::size_t failures = 0; failures < expected.size(); ++failures) {
        EXPECT_EQ(walker.GetMinRetryInterval(), expected[failures]) << failures;
        walker.GetNextUnitId();
        walker.GetNextUnitId();
        walker.OnFailedToLoad();
        // A failed waterfall stores the last index of the list, here 2 - 1 = 1.
        EXPECT_EQ(walker.LastLoadedIndex.Value(), 1);
    }
    EXPECT_EQ(walker.FailCount, 11);
    // One request followed by a fill clears the back-off and moves the stored index from the 1
    // left by the failures to 0.
    walker.GetNextUnitId();
    walker.OnLoaded();
    EXPECT_EQ(walker.GetMinRetryInterval(), 0);
    EXPECT_EQ(walker.LastLoadedIndex.Value(), 0);
}

TEST_F(WaterfallTest, AnEmptyUnitListOffersNothingAndReadsNothingOutOfRange) {
    for (const auto& pre : std::vector<std::vector<AdUnit>>{{}, {{"p0", 1}}}) {
        const auto settings = Units(0, pre);
        WaterfallWalker walker(settings, "reward");
        // A stored index of 4 points past the empty list, as it could when the list has shrunk
        // since the last fill.
        walker.LastLoadedIndex.SetValue(4);
        for (const auto& unit : pre) {
            EXPECT_EQ(walker.GetNextUnitId(), unit.id);
        }
        EXPECT_EQ(walker.GetNextUnitId(), std::nullopt) << pre.size();
        EXPECT_FALSE(walker.IsOnLastUnit());
        walker.OnFailedToLoad();
        // The same count - 1 rule as for a filled list: 0 - 1 = -1.
        EXPECT_EQ(walker.LastLoadedIndex.Value(), -1);
        EXPECT_EQ(walker.GetMinRetryInterval(), 2);
        EXPECT_EQ(walker.GetLoadingUnit(), nullptr);
        EXPECT_EQ(walker.GetNextUnitId(), pre.empty() ? std::nullopt : std::optional<std::string>("p0"));
    }
}

TEST_F(WaterfallTest, TheLastFilledIndexSurvivesARestart) {
    {
        const auto settings = Units(5);
        WaterfallWalker walker(settings, "reward");
        for (int i = 0; i < 4; ++i) {
            walker.GetNextUnitId();
        }
        walker.OnLoaded();
        Engine::PlayerPrefs::Save();
    }
    Restart();
    // The fourth request gave u3, hence index 3. The fallback -7 differs from both 3 and the -1
    // used for no fill, so a lost key cannot pass unnoticed.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ll_reward_idx", -7), 3);
    auto settings = Units(5);
    settings.initialReloadDeltaIndex = 0;
    WaterfallWalker walker(settings, "reward");
    EXPECT_EQ(walker.GetNextUnitId(), "u3");
    // The other kind keeps its own key.
    EXPECT_EQ(WaterfallWalker(settings, "inter").LastLoadedIndex.Value(), -1);
}

// Lets a test set the status directly, while Load and Unload do nothing, so what is checked is the
// logic inherited from the base.
class TestAd : public Interstitial {
public:
    AdStatus Status() const override { return status; }
    void Load() override {}
    void Unload() override {}
    AdStatus status = AdStatus::Idle;

protected:
    const char* Name() const override { return "TestAd"; }
};

class AdPacingTest : public ::testing::Test {
protected:
    // Real time advances by whole frames; the first frame lands at `seconds`.
    void RunTo(float seconds) {
        // Steps are at most 1 s, and the loop ends within a millisecond of the target so that
        // float rounding cannot keep it asking for ever smaller steps. Time only moves forward: a
        // target already passed does nothing.
        while (Engine::Time::realtimeSinceStartup() < seconds - 1e-3f) {
            Engine::Application::Step(std::min(1.0f, seconds - Engine::Time::realtimeSinceStartup()));
        }
    }
    Engine::Testing::EngineScope engine;
};

// The result is the later of the current show time and now plus the interval. With 12 set and the
// clock at 10, adding 5 gives 15, not 17, as the interval counts from now.
TEST_F(AdPacingTest, AddIntervalNeverMovesTheShowTimeEarlier) {
    struct Case {
        float next;
        float now;
        float seconds;
        float expected;
    };
    for (const auto& c :
         std::vector<Case>{{100, 10, 5, 100}, {0, 10, 5, 15}, {12, 10, 5, 15}, {0, 10, 0, 10}}) {
        Engine::Testing::EngineScope fresh;
        RunTo(c.now);
        TestAd ad;
        ad.SetNextShowTime(c.next);
        ad.AddInterval(c.seconds);
        EXPECT_NEAR(ad.NextShowTime(), c.expected, 1e-3) << c.next << " " << c.seconds;
    }
}

// A lead of 0 or 0.05 sets no time limit, so even 1000 s ahead may load. With a lead of 60,
// exactly 60 s ahead is allowed and 90 is not; an ad that is loading or ready is refused whatever
// the time.
TEST_F(AdPacingTest, LoadsStartOnlyWhenIdleAndWithinThePreloadLead) {
    struct Case {
        AdStatus status;
        float preload;
        float ahead;
        bool expected;
    };
    for (const auto& c : std::vector<Case>{{AdStatus::Idle, 0, 1000, true},
                                           {AdStatus::Idle, 0.05f, 1000, true},
                                           {AdStatus::Loading, 0, 0, false},
                                           {AdStatus::Ready, 0, -5, false},
                                           {AdStatus::Idle, 60, 90, false},
                                           {AdStatus::Idle, 60, 60, true},
                                           {AdStatus::Idle, 60, -3, true}}) {
        Engine::Testing::EngineScope fresh;
        RunTo(10);
        TestAd ad;
        ad.status = c.status;
        ad.preloadInterval = c.preload;
        ad.SetNextShowTime(10 + c.ahead);
        EXPECT_EQ(ad.ShouldLoad(), c.expected)
            << static_cast<int>(c.status) << " " << c.preload << " " << c.ahead;
    }
    // 90 s ahead with a 60 s lead: the load may start 30 s later, not before.
    TestAd ad;
    ad.preloadInterval = 60;
    // Read from the clock instead of assumed, so the checks hold wherever the clock stands after
    // the loop. At start + 29 there are 61 s left, and at start + 30.5 there are 59.5.
    const float start = Engine::Time::realtimeSinceStartup();
    ad.SetNextShowTime(start + 90);
    RunTo(start + 29);
    EXPECT_FALSE(ad.ShouldLoad());
    RunTo(start + 30.5f);
    EXPECT_TRUE(ad.ShouldLoad());
}

TEST_F(AdPacingTest, AvailabilityIsAnnouncedOnlyOnAChange) {
    RunTo(5);
    TestAd ad;
    std::vector<bool> raised;
    ad.IsAvailable.OnUpdated.Add(Engine::Action<bool>([&](bool value) { raised.push_back(value); }));
    // The ad is still idle, so the value stays false and nothing is raised.
    ad.CheckIsAvalable();
    ad.status = AdStatus::Ready;
    ad.CheckIsAvalable();
    ad.CheckIsAvalable();
    ad.minInterval = 3;
    ad.OnShow(); // not before the pause ends
    ad.CheckIsAvalable();
    // Shown at 5 with a pause of 3, the ad may show again from 8, so at 8.5 it becomes available
    // once more.
    RunTo(8.5f);
    ad.CheckIsAvalable();
    ad.CheckIsAvalable();
    ad.status = AdStatus::Loading;
    ad.CheckIsAvalable();
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(ad.IsAvailable.Value());
}

TEST_F(AdPacingTest, BaseShowRecordsThePlacement) {
    TestAd ad;
    EXPECT_TRUE(ad.Show("match_end"));
    EXPECT_EQ(ad.Placement, "match_end");
}

} // namespace
} // namespace Vorn::SDK
