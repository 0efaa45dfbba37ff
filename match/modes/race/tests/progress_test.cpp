// The progress measure, the tracker's records and its updates.

#include "RaceWorld.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/curves/PathCreator.h"
#include "match/NetplayHooks.h"
#include "match/arena/OvelPath.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Testing {
namespace {

/// Marks a shadow clone's record.
class CloneMark : public Engine::Component {
    ENGINE_TYPE("Tests.CloneMark")
};

class RaceProgress : public RaceWorld {
protected:
    // Returns the players in list order. A record without a player gives a null entry, so a
    // leftover record shows up in a comparison instead of being dropped.
    std::vector<PlayerData*> Players() const {
        std::vector<PlayerData*> players;
        for (const PlayerProgress& record : PlayerProgress::List) {
            players.push_back(record.player.Get());
        }
        return players;
    }
};

TEST_F(RaceProgress, ProgressIsTheClosestDistanceOverTheLengthRoundedToFiveDecimals) {
    struct Case {
        float length;
        float x;
        float expected;
    };
    // The rows cover rounding down and up (1/3 gives 0.33333, 2/3 gives 0.66667), a point past the
    // end (25 on a length of 10 stays at 1), a point before the start (-4 gives 0) and a path of
    // length zero, which gives 0 instead of a division by zero.
    const std::vector<Case> cases{
        {1.0f, 0.123454f, 0.12345f}, {1.0f, 0.123456f, 0.12346f}, {1.0f, 0.999996f, 1.0f},
        {3.0f, 1.0f, 0.33333f},      {3.0f, 2.0f, 0.66667f},      {10.0f, 25.0f, 1.0f},
        {10.0f, -4.0f, 0.0f},        {0.0f, 1.0f, 0.0f},
    };
    for (const Case& row : cases) {
        PathProgressTracker* tracker = Course(row.length);
        // The height of 2 lies off the path and must not change the result.
        EXPECT_EQ(tracker->CalculateProgress({row.x, 2.0f, 0.0f}), row.expected)
            << row.length << " " << row.x;
        // The old tracker goes before the next row builds its own, so two courses never stand side
        // by side.
        Engine::Object::DestroyImmediate(tracker->gameObject());
    }
    // Players a hair apart compare equal.
    PathProgressTracker* tracker = Course(1.0f);
    // Scaled by 100000 these are 12345.49 and 12344.51, and both round to 12345.
    EXPECT_EQ(tracker->CalculateProgress({0.1234549f, 0.0f, 0.0f}),
              tracker->CalculateProgress({0.1234451f, 0.0f, 0.0f}));
    // Without a path there is no progress.
    auto* bare = Engine::GameObject::Create("no path")->AddComponent<PathProgressTracker>();
    EXPECT_EQ(bare->Path(), nullptr);
    // A missing path counts as progress 0, so callers get a usable number before a course is set
    // up.
    EXPECT_EQ(bare->CalculateProgress({1.0f, 0.0f, 0.0f}), 0.0f);
}

TEST_F(RaceProgress, TheCourseOverTheBezierPathMeasuresAlongItsAnchors) {
    // The anchors are set on the template before Instantiate makes the live copy, so the copy
    // starts with its path complete.
    Engine::GameObject* object = Engine::GameObject::CreateTemplate("course");
    object->AddComponent<OvelPath>()->anchors = {
        {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}};
    object->AddComponent<PathProgressTracker>();
    Engine::GameObject* course = Engine::Instantiate(object);
    PathProgressTracker* tracker = course->GetComponent<PathProgressTracker>();
    ASSERT_NE(tracker->Path(), nullptr);
    EXPECT_NEAR(tracker->Path()->Length(), 20.0f, 0.01f);
    // The closest point to (5, 3, 0) lies 5 along a path of 20, hence 0.25. The next check goes
    // the other way, from a distance to a position.
    EXPECT_NEAR(tracker->CalculateProgress({5.0f, 3.0f, 0.0f}), 0.25f, 0.001f);
    EXPECT_NEAR(tracker->Path()->GetPositionAtDistance(15.0f).x, 15.0f, 0.01f);
}

TEST_F(RaceProgress, TheTrackerKeepsOneRecordPerPlayerRecord) {
    PlayerProgress::List.push_back({nullptr, 0.7f}); // left over from an earlier race
    PlayerData* early = Player("early");
    PathProgressTracker* tracker = Course();
    Step();
    // The record left over is gone, and the player who was there before the tracker has been
    // picked up.
    EXPECT_EQ(Players(), std::vector<PlayerData*>{early});

    // The predicate is installed after the tracker has started, so it must be consulted when a
    // record spawns and not just once at the start.
    PathProgressTracker::IsShadowClone = [](const PlayerData& player) {
        return player.GetComponent<CloneMark>() != nullptr;
    };
    PlayerData* late = Player("late");
    Spawn<PlayerData>(Template<CloneMark, FixedBackend, PlayerData>("clone record"));
    // No step lies between the spawns and this check: a new player is listed at once, behind the
    // earlier ones, and the clone is left out.
    EXPECT_EQ(Players(), (std::vector<PlayerData*>{early, late}));
    EXPECT_EQ(PlayerProgress::List[1].progress, 0.0f);

    Engine::Object::DestroyImmediate(early->gameObject());
    // Destroying a player removes its record at once, again without a step.
    EXPECT_EQ(Players(), std::vector<PlayerData*>{late});

    // The list is static, so the tracker has to empty it on its way out. The player spawned
    // afterwards shows that it has also stopped listening for new ones.
    Engine::Object::DestroyImmediate(tracker->gameObject());
    EXPECT_TRUE(PlayerProgress::List.empty());
    Player("after");
    EXPECT_TRUE(PlayerProgress::List.empty());
}

// Adds what a measured standing needs: characters with positions, a match status to switch, and
// the time of every list update, from which the tests count updates and measure gaps.
class RaceStanding : public RaceProgress {
protected:
    void SetUp() override {
        RaceProgress::SetUp();
        InstallNetplayHooks();
        status = Engine::GameObject::Create("manager")->AddComponent<ModeManagerBase>();
        PlayerProgress::OnListUpdated.Add([this] { updates.push_back(Engine::Time::time()); });
    }
    /// A player whose character stands at x on the course.
    PlayerData* Runner(const std::string& id, std::uint8_t controller, float x) {
        // The record and the character are separate objects. The shared controller id is what ties
        // them together here, so each runner in a test needs its own.
        PlayerData* player = Player(id);
        player->SetControllerID(controller);
        Engine::GameObject* object = Engine::GameObject::Create("character " + id);
        object->transform()->SetPosition({x, 0.0f, 0.0f});
        object->AddComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        return player;
    }
    ModeManagerBase* status = nullptr;
    std::vector<float> updates;
};

TEST_F(RaceStanding, WhileActiveTheListIsMeasuredAndSortedBestFirst) {
    PlayerData* back = Runner("back", 1, 1.0f);
    PlayerData* front = Runner("front", 2, 5.0f);
    PlayerData* middle = Runner("middle", 3, 3.0f);
    Course();
    // While the match is not active, stepping must neither announce an update nor reorder the
    // list, which stays in the order of creation.
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(Players(), (std::vector<PlayerData*>{back, front, middle}));

    status->SetMatchStatus(MatchStatus::Active);
    ASSERT_TRUE(StepUntil([&] { return !updates.empty(); }, 100));
    EXPECT_EQ(Players(), (std::vector<PlayerData*>{front, middle, back}));
    // The runner at x = 5 has progress 0.5, so the default course is 10 long; 3 and 1 give 0.3 and
    // 0.1.
    EXPECT_EQ(PlayerProgress::List[0].progress, 0.5f);
    EXPECT_EQ(PlayerProgress::List[1].progress, 0.3f);
    EXPECT_EQ(PlayerProgress::List[2].progress, 0.1f);
}

TEST_F(RaceStanding, ARunnerWithoutARecordIsReportedAtEachUpdate) {
    Runner("kept", 1, 1.0f);
    PlayerData* lost = Runner("lost", 2, 2.0f);
    Course();
    Step();
    // The step above has let the tracker list both players, so this removes an existing record
    // while its player and character live on.
    std::erase_if(PlayerProgress::List,
                  [lost](const PlayerProgress& record) { return record.player.Get() == lost; });
    status->SetMatchStatus(MatchStatus::Active);
    Engine::Testing::LogCapture log;
    // Two updates must give exactly two errors: one per update for the lost runner, and none for
    // the kept one. The update does not add the missing record again either.
    ASSERT_TRUE(StepUntil([&] { return updates.size() >= 2; }, 200));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Player Progress entry is not found",
                                        "Player Progress entry is not found"}));
    EXPECT_EQ(PlayerProgress::List.size(), 1u);
}

TEST_F(RaceStanding, ADedicatedServerUpdatesSeldomAndAProcessWithAClientOften) {
    struct Case {
        bool withClient;
        float interval;
    };
    // The row without a client has to come first, because the connection made for the second row
    // is not undone.
    for (const Case row : {Case{false, 3.5f}, Case{true, 0.5f}}) {
        if (row.withClient) {
            Connect(a);
        }
        // Clearing the times keeps the pause between the two rows from being taken for a gap.
        updates.clear();
        PathProgressTracker* tracker = Course();
        status->SetMatchStatus(MatchStatus::Active);
        StepUntil([&] { return updates.size() >= 4; }, 400);
        ASSERT_GE(updates.size(), 4u) << row.interval;
        for (std::size_t k = 1; k < updates.size(); ++k) {
            // An update can only fall on a step, so a gap may exceed the interval by up to one
            // frame but not fall short of it. The 0.001 allows for float error.
            const float gap = updates[k] - updates[k - 1];
            EXPECT_GE(gap, row.interval - 0.001f) << row.interval;
            EXPECT_LE(gap, row.interval + Frame + 0.001f) << row.interval;
        }
        // Left alive, this tracker would add its own updates to those of the next row and shorten
        // the gaps.
        Engine::Object::DestroyImmediate(tracker->gameObject());
    }
}

} // namespace
} // namespace Vorn::Gameplay::Testing
