// The rules the missions screen draws by: list order, card texts, reroll allowances and the pool draws.

#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/tests/TempFolder.h"
#include "missions/screen/MissionCardText.h"
#include "missions/screen/MissionDraw.h"
#include "missions/screen/MissionListOrder.h"
#include "missions/screen/RerollAllowance.h"
#include "models/utility/RandomGenerator.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Missions {
namespace {

using Lumio::Custom::Mission;

// Feeds hand-built missions to the list, card, allowance and draw rules directly, with no screen
// object, and compares the results with fixed expectations. Several checks run over tables of
// cases. Tests of stored allowances get an engine and a temporary folder, while pool draws reseed
// the shared random generator before each draw and again in teardown.
Mission Make(std::int32_t id, std::int32_t progress, std::int32_t target, std::string tracker = "t") {
    Mission m;
    m.id = id;
    m.progress = progress;
    m.target = target;
    m.tracker = std::move(tracker);
    return m;
}

std::vector<std::int32_t> Ids(const std::vector<Mission>& missions) {
    std::vector<std::int32_t> ids;
    for (const auto& m : missions) {
        ids.push_back(m.id);
    }
    return ids;
}

// Fractions 1/4, 3/4, 0/4 and 4/4 give the ids 4, 2, 1, 3. No fraction exists for a target of
// zero, so such a mission ranks as finished whatever its progress: -1/0 still comes before 0/3.
// Equal fractions such as 1/2, 2/4 and 3/6 keep the order they came in.
TEST(MissionListOrderTest, HighestFractionFirstAndTargetZeroCountsAsFinished) {
    struct Case {
        const char* name;
        std::vector<Mission> missions;
        std::vector<std::int32_t> order;
    };
    const std::vector<Case> cases = {
        {"by fraction", {Make(1, 1, 4), Make(2, 3, 4), Make(3, 0, 4), Make(4, 4, 4)}, {4, 2, 1, 3}},
        {"0/0 is finished", {Make(1, 1, 2), Make(2, 0, 0), Make(3, 2, 2)}, {2, 3, 1}},
        {"5/0 and -1/0 are finished", {Make(1, 0, 3), Make(2, -1, 0), Make(3, 5, 0)}, {2, 3, 1}},
        {"ties keep their order", {Make(1, 1, 2), Make(2, 2, 4), Make(3, 3, 6)}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        auto missions = c.missions;
        MissionListOrder::SortByProgress(missions);
        EXPECT_EQ(Ids(missions), c.order) << c.name;
        // Sorting a sorted list changes nothing: the order is total.
        MissionListOrder::SortByProgress(missions);
        EXPECT_EQ(Ids(missions), c.order) << c.name;
    }
}

TEST(MissionListOrderTest, LockedMissionsCloseTheListInTheOrderMet) {
    const std::vector<Mission> missions = {Make(1, 3, 4), Make(2, 2, 4), Make(3, 1, 4), Make(4, 0, 4)};
    const auto order = MissionListOrder::LockedLast(missions, [](const Mission& m) { return m.id % 2 == 1; });
    // The result holds positions in the input, not ids. Odd ids are locked, so ids 2 and 4 give
    // positions 1 and 3, then ids 1 and 3 give 0 and 2. Progress plays no part: 3/4 at position 0
    // still follows 0/4 at position 3.
    EXPECT_EQ(order, (std::vector<std::size_t>{1, 3, 0, 2}));
}

TEST(MissionCardTextTest, DescriptionReplacesParametersThenTarget) {
    Mission m = Make(1, 0, 7);
    // A parameter named target takes the {target} placeholder before the mission's own target can,
    // while {0} still receives 7.
    m.parameters = std::map<std::string, std::string>{{"hero", "Bolt"}, {"target", "never"}};
    EXPECT_EQ(MissionCardText::Description("Win {0} with {hero}, {target} times", m),
              "Win 7 with Bolt, never times");
    // Without parameters {target} falls through to 7, and {hero} stays in the text because nothing
    // replaces it.
    m.parameters->clear();
    EXPECT_EQ(MissionCardText::Description("Win {0} with {hero}, {target} times", m),
              "Win 7 with {hero}, 7 times");
}

// A hero or a mode supplies the picture only when it is the single entry of its list: two heroes
// pass the choice on to the mode, and two modes pass it on to the general icon.
TEST(MissionCardTextTest, PictureFallsBackFromSpriteToHeroToModeToTheMissionsIcon) {
    struct Case {
        std::string sprite;
        std::vector<std::string> heroes;
        std::vector<std::string> modes;
        std::string picture;
    };
    const std::vector<Case> cases = {
        {"SPR", {"a"}, {"brawl"}, "SPR"},
        {"", {"a"}, {"brawl", "crown"}, "a"},
        {"", {"a", "b"}, {"brawl"}, "brawl"},
        {"", {"a", "b"}, {}, "MISSIONS_ICO"},
        {"", {}, {"brawl", "crown"}, "MISSIONS_ICO"},
    };
    for (const auto& c : cases) {
        Mission m = Make(1, 0, 2);
        m.sprite = c.sprite;
        m.heroes = c.heroes;
        m.modes = c.modes;
        EXPECT_EQ(MissionCardText::PictureId(m), c.picture);
    }
}

TEST(MissionCardTextTest, ModeIconsFollowTheEventsWord) {
    Mission m = Make(1, 0, 2);
    // No modes means no text at all, not even the line break and the word.
    EXPECT_EQ(MissionCardText::ModeIcons(m, "Events", {}), "");
    m.modes = std::vector<std::string>{"brawl", "crown"};
    EXPECT_EQ(
        MissionCardText::ModeIcons(m, "Events", [](const std::string& mode) { return "<" + mode + ">"; }),
        "<br>Events: <brawl><crown>");
}

// A change of zero is hidden, and so is one on a mission of target 1 that stands at 1/1. At 5/5
// the +2 stays visible, so being finished does not hide it by itself.
TEST(MissionCardTextTest, DeltaShowsItsSignAndHidesWhenNothingChanged) {
    struct Case {
        int delta;
        std::int32_t progress;
        std::int32_t target;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {-2, 1, 5, "-2"},        {3, 3, 5, "+3"}, {0, 3, 5, std::nullopt},
        {1, 1, 1, std::nullopt}, {1, 0, 1, "+1"}, {2, 5, 5, "+2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MissionCardText::DeltaText(Make(1, c.progress, c.target), c.delta), c.text) << c.delta;
    }
}

TEST(MissionCardTextTest, ProgressLabelOnlyAboveTargetOneUnlessKeptVisible) {
    EXPECT_FALSE(MissionCardText::ProgressShown(Make(1, 0, 1), false));
    EXPECT_TRUE(MissionCardText::ProgressShown(Make(1, 0, 1), true));
    EXPECT_TRUE(MissionCardText::ProgressShown(Make(1, 0, 2), false));
    EXPECT_EQ(MissionCardText::ProgressText(Make(1, 3, 8)), "3/8");
}

// A reroll parameter of false, in any of the three spellings, hides the button whatever else
// holds. Otherwise an impossible mission shows it regardless of toggle and progress, and a
// possible one needs the toggle on and its target not yet reached: 2 of 2 hides it.
TEST(MissionCardTextTest, RerollButtonRule) {
    struct Case {
        const char* reroll;
        std::int32_t progress;
        bool impossible;
        bool toggleOn;
        bool shown;
    };
    const std::vector<Case> cases = {
        {nullptr, 0, false, true, true},  {nullptr, 0, false, false, false}, {nullptr, 0, true, false, true},
        {nullptr, 2, false, true, false}, {nullptr, 2, true, false, true},   {"FALSE", 0, true, true, false},
        {"false", 0, false, true, false}, {"False", 0, true, false, false},  {"true", 0, false, true, true},
    };
    for (const auto& c : cases) {
        Mission m = Make(1, c.progress, 2);
        if (c.reroll != nullptr) {
            (*m.parameters)["reroll"] = c.reroll;
        }
        EXPECT_EQ(MissionCardText::RerollShown(m, c.impossible, c.toggleOn), c.shown)
            << (c.reroll ? c.reroll : "-") << " " << c.progress << " " << c.impossible << " " << c.toggleOn;
    }
}

// The defaults allow one free reroll and five paid ones, six in all. The count stays out of the
// caption until a paid reroll is used: one free and one paid read 2/6. At 6/6 both buttons are
// gone.
TEST(RerollAllowanceTest, ButtonsAndCaptionOverADefaultWindow) {
    const Lumio::Shared::Models::AdSettings ads;
    struct Case {
        std::int32_t free;
        std::int32_t paid;
        bool freeShown;
        bool paidShown;
        std::string caption;
    };
    const std::vector<Case> cases = {
        {0, 0, true, false, "Reroll"},     {1, 0, false, true, "Reroll"},
        {1, 1, false, true, "Reroll 2/6"}, {1, 2, false, true, "Reroll 3/6"},
        {1, 4, false, true, "Reroll 5/6"}, {1, 5, false, false, "Reroll 6/6"},
    };
    for (const auto& c : cases) {
        // The history's fields run window end, paid, free, while the case lists free first, so the
        // two counts must not be swapped here.
        const auto buttons = RerollAllowance::Buttons({0, c.paid, c.free}, ads);
        EXPECT_EQ(buttons.free, c.freeShown) << c.free << "/" << c.paid;
        EXPECT_EQ(buttons.paid, c.paidShown) << c.free << "/" << c.paid;
        EXPECT_EQ(RerollAllowance::Caption("Reroll", buttons), c.caption);
    }
}

// A window is still open at its very end: an end of now keeps the counts, while an end of now - 1
// drops them and opens a window that ends one day, 86,400,000 ms, ahead. An empty history counts
// as ended.
TEST(RerollAllowanceTest, AWindowThatEndedStartsAgainAtTheNextOpening) {
    const std::int64_t now = 1'800'000'000'000;
    EXPECT_EQ(RerollAllowance::Opened({now - 1, 3, 1}, now), (RerollHistory{now + 86'400'000, 0, 0}));
    EXPECT_EQ(RerollAllowance::Opened({now, 3, 1}, now), (RerollHistory{now, 3, 1}));
    EXPECT_EQ(RerollAllowance::Opened({}, now), (RerollHistory{now + 86'400'000, 0, 0}));
}

// Members are built in declaration order before the constructor's body, so the folder and the
// engine exist when the path is set. The destructor's body shuts the application down first, then
// the engine scope goes, and the folder last.
class StoredAllowanceTest : public ::testing::Test {
protected:
    StoredAllowanceTest() { Engine::Application::SetPersistentDataPath(folder.Path()); }
    ~StoredAllowanceTest() override { Engine::Application::Shutdown(); }
    Engine::Testing::TempFolder folder;
    Engine::Testing::EngineScope engine;
};

TEST_F(StoredAllowanceTest, HistoryRoundTripsAndTheDefaultLeavesNoKey) {
    RerollAllowance::StoreHistory({5, 2, 1});
    EXPECT_EQ(RerollAllowance::StoredHistory(), (RerollHistory{5, 2, 1}));
    RerollAllowance::StoreHistory({});
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(RerollAllowance::HistoryKey));
}

TEST_F(StoredAllowanceTest, BonusCountIsSharedAndResetsOnlyAfterItsWindow) {
    const std::int64_t now = 1'800'000'000'000;
    EXPECT_EQ(RerollAllowance::BonusCount(now), 0);
    RerollAllowance::StoreBonusCount(4);
    // The last instant of the window still returns 4; one millisecond later the count is 0.
    EXPECT_EQ(RerollAllowance::BonusCount(now + 86'400'000), 4);
    EXPECT_EQ(RerollAllowance::BonusCount(now + 86'400'001), 0);
}

class MissionDrawTest : public ::testing::Test {
protected:
    class AllUnlocked final : public MissionUnlocks {
    public:
        bool IsHeroUnlocked(const std::string&) const override { return true; }
        bool IsModeUnlocked(const std::string&) const override { return true; }
    };
    static MissionGenerator Template(const std::string& tracker) {
        MissionGenerator g;
        g.tracker = tracker;
        g.descriptionKey = tracker;
        return g;
    }
    // Collects the trackers drawn over 40 fixed seeds. Comparing the whole set then catches a
    // tracker that should not come up as well as one that is missing, and the seeds make each run
    // repeat.
    std::set<std::string> Rerolled(const std::vector<MissionGenerator>& pool, const std::vector<Mission>& set,
                                   const std::string& current) {
        std::set<std::string> trackers;
        for (int seed = 0; seed < 40; ++seed) {
            Lumio::Utility::RandomGenerator::Reset(seed);
            const auto drawn = MissionDraw::Reroll(pool, set, current, unlocks);
            trackers.insert(drawn ? drawn->tracker.value_or("?") : "none");
        }
        return trackers;
    }
    std::set<std::string> Bonus(const std::vector<MissionGenerator>& pool, const std::vector<Mission>& set) {
        std::set<std::string> trackers;
        for (int seed = 0; seed < 40; ++seed) {
            Lumio::Utility::RandomGenerator::Reset(seed);
            const auto drawn = MissionDraw::Bonus(pool, set, unlocks);
            trackers.insert(drawn ? drawn->tracker.value_or("?") : "none");
        }
        return trackers;
    }
    void TearDown() override { Lumio::Utility::RandomGenerator::Reset(0); }
    AllUnlocked unlocks;
};

// With a and b in the set and a being rerolled, c and d come first. Once no unused tracker is
// left, b is taken although the set holds it, and a returns only when it is alone. An empty pool
// yields no mission.
TEST_F(MissionDrawTest, RerollPrefersUnusedTrackersThenAnyOtherThenAll) {
    const std::vector<Mission> set = {Make(1, 0, 2, "a"), Make(2, 0, 2, "b")};
    EXPECT_EQ(Rerolled({Template("a"), Template("b"), Template("c"), Template("d")}, set, "a"),
              (std::set<std::string>{"c", "d"}));
    EXPECT_EQ(Rerolled({Template("a"), Template("b")}, set, "a"), (std::set<std::string>{"b"}));
    EXPECT_EQ(Rerolled({Template("a")}, set, "a"), (std::set<std::string>{"a"}));
    EXPECT_EQ(Rerolled({}, set, "a"), (std::set<std::string>{"none"}));
}

TEST_F(MissionDrawTest, BonusPrefersUnusedTrackersThenAll) {
    const std::vector<Mission> set = {Make(1, 0, 2, "a"), Make(2, 0, 2, "b")};
    EXPECT_EQ(Bonus({Template("a"), Template("b"), Template("c")}, set), (std::set<std::string>{"c"}));
    EXPECT_EQ(Bonus({Template("a"), Template("b")}, set), (std::set<std::string>{"a", "b"}));
    auto zero = Template("c");
    // Weight 0 rules c out before unused trackers are preferred, so the draw falls back to a
    // instead of coming up empty.
    zero.dropWeight = 0;
    EXPECT_EQ(Bonus({Template("a"), zero}, set), (std::set<std::string>{"a"}));
}

} // namespace
} // namespace Vorn::Gameplay::Missions
