// Departures on the authority: a track sends an idle follower off once its gap has passed and waits for
// one when all are busy; groups cap the vehicles on a trip across their sub-groups and space their
// departures; nothing leaves while no player record exists.

#include "PathFollowerWorld.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class FollowerScheduleTest : public Testing::PathFollowerWorld {
protected:
    void SetUp() override {
        PathFollowerWorld::SetUp();
        Engine::Random::InitState(7);
    }
    static int Following(const std::vector<NetworkPathFollower*>& followers) {
        return static_cast<int>(std::count_if(followers.begin(), followers.end(),
                                              [](const NetworkPathFollower* f) { return f->IsFollowing(); }));
    }
    /// A group with a sub-group, each with one track and one vehicle of its own.
    struct Road {
        PathFollowerTrackGroup* group;
        PathFollowerTrackGroup* sub;
        NetworkPathFollower* own;
        NetworkPathFollower* nested;
    };
    Road MakeRoad(const std::function<void(PathFollowerTrackGroup&, PathFollowerTrackGroup&)>& configure) {
        PathFollowerTrackGroup* group = Group();
        PathFollowerTrackGroup* sub = Group(group);
        configure(*group, *sub);
        PathFollowerTrack* ownTrack = Track(0.0f, group, 0.0f);
        PathFollowerTrack* nestedTrack = Track(10.0f, sub, 0.0f);
        NetworkPathFollower* own = Vehicle({ownTrack});
        NetworkPathFollower* nested = Vehicle({nestedTrack});
        Wake(ownTrack, {own});
        Wake(nestedTrack, {nested});
        return {group, sub, own, nested};
    }
    /// Runs frames, calling `each` after every one; the start times of the trips of both vehicles.
    std::vector<std::vector<double>> Run(const Road& road, int frames,
                                         const std::function<void()>& each = {}) {
        std::vector<std::vector<double>> starts(2);
        bool was[2] = {false, false};
        for (int i = 0; i < frames; ++i) {
            Step();
            const NetworkPathFollower* both[2] = {road.own, road.nested};
            for (int k = 0; k < 2; ++k) {
                if (both[k]->IsFollowing() && !was[k]) {
                    starts[static_cast<std::size_t>(k)].push_back(both[k]->StartTime());
                }
                was[k] = both[k]->IsFollowing();
            }
            if (each) {
                each();
            }
        }
        return starts;
    }
};

TEST_F(FollowerScheduleTest, NothingDepartsWithoutAPlayerRecord) {
    PathFollowerTrack* track = Track(0.0f, nullptr, 0.0f);
    NetworkPathFollower* follower = Vehicle({track});
    Wake(track, {follower});
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_FALSE(follower->IsFollowing());
    Record();
    Step();
    EXPECT_TRUE(follower->IsFollowing());
    EXPECT_EQ(follower->CurrentTrack.Get(), track);
}

TEST_F(FollowerScheduleTest, ATrackWithEveryFollowerBusyDepartsOnceOneIsIdle) {
    Record();
    // A gap of 1 s and trips of 5 s: the track is always waiting for its one vehicle.
    PathFollowerTrack* track = Track(0.0f, nullptr, 1.0f);
    NetworkPathFollower* follower = Vehicle({track});
    Wake(track, {follower});
    ASSERT_TRUE(StepUntil([&] { return follower->IsFollowing(); }, 40));
    const double firstEnd = follower->EndTime();
    const double waiting = track->nextDepartTime;
    EXPECT_LT(waiting, firstEnd);

    ASSERT_TRUE(StepUntil([&] { return !follower->IsFollowing(); }, 200));
    EXPECT_EQ(track->nextDepartTime, waiting);
    ASSERT_TRUE(StepUntil([&] { return follower->IsFollowing(); }, 2));
    EXPECT_LE(follower->StartTime() - firstEnd, 2.0 * Frame + 1e-9);
    EXPECT_GT(track->nextDepartTime, waiting);
}

TEST_F(FollowerScheduleTest, AGroupCapsTheVehiclesOnATripAcrossItsSubGroups) {
    struct Case {
        const char* name;
        bool limit;
        int maxActive;
        int mostAtOnce;
    };
    const std::vector<Case> cases{
        {"capped at one", true, 1, 1},
        {"capped at two", true, 2, 2},
        {"capped at none", false, 0, 2},
    };
    Record();
    for (const Case& row : cases) {
        const Road road = MakeRoad([&row](PathFollowerTrackGroup& group, PathFollowerTrackGroup&) {
            group.limitActiveFollowers = row.limit;
            group.maxActiveFollowers = row.maxActive;
        });
        EXPECT_EQ(road.group->Childs.size(), 1u) << row.name;
        int most = 0;
        // 12 s: room for two trips each, one after the other.
        const auto starts = Run(road, 240, [&] {
            const int following = Following({road.own, road.nested});
            most = std::max(most, following);
            EXPECT_EQ(road.group->ActiveFollowers(), following) << row.name;
        });
        EXPECT_EQ(most, row.mostAtOnce) << row.name;
        EXPECT_GE(starts[0].size() + starts[1].size(), 2u) << row.name;
    }
}

TEST_F(FollowerScheduleTest, AGroupSpacesItsDeparturesAndWaitsOutItsSubGroupsGap) {
    Record();
    const Road road = MakeRoad([](PathFollowerTrackGroup& group, PathFollowerTrackGroup& sub) {
        group.limitDepartureFrequency = true;
        group.minDepartureDelay = SharedUtility::RandomValue(3.0f, 3.0f);
        sub.limitDepartureFrequency = true;
        sub.minDepartureDelay = SharedUtility::RandomValue(4.0f, 4.0f);
    });
    const auto starts = Run(road, 200);
    const std::vector<double>& own = starts[0];
    const std::vector<double>& nested = starts[1];
    // The group's own vehicle leaves first; the sub-group's once the group's 3 s have passed (its own
    // vehicle still away); the group's vehicle, back after 5 s, then waits for the sub-group's 4 s.
    ASSERT_EQ(own.size(), 2u);
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_GE(nested[0] - own[0], 3.0 - 1e-9);
    EXPECT_LT(nested[0] - own[0], 3.0 + 2.0 * Frame);
    EXPECT_GE(own[1] - nested[0], 4.0 - 1e-9);
    EXPECT_LT(own[1] - nested[0], 4.0 + 2.0 * Frame);
}

TEST_F(FollowerScheduleTest, ATrackPicksOnlyIdleFollowers) {
    Record();
    PathFollowerTrack* track = Track(0.0f, nullptr, 1000.0f);
    std::vector<NetworkPathFollower*> fleet{Vehicle({track}), Vehicle({track}), Vehicle({track})};
    Wake(track, fleet);
    for (std::size_t busy = 0; busy < fleet.size(); ++busy) {
        NetworkPathFollower* idle = nullptr;
        ASSERT_TRUE(track->TryGetIdleFollower(idle));
        EXPECT_FALSE(idle->IsFollowing());
        ASSERT_TRUE(idle->Begin(*track));
    }
    NetworkPathFollower* none = nullptr;
    EXPECT_FALSE(track->TryGetIdleFollower(none));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(track->ActiveCount(), 3);
}

} // namespace
} // namespace Vorn::Gameplay
