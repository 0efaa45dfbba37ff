// Departures on the authority: a track sends an idle follower off once its gap has passed and waits for
// one when all are busy; groups cap the vehicles on a trip across their sub-groups and space their
// departures; nothing leaves while no player record exists.

#include "PathFollowerWorld.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class FollowerScheduleTest : public Testing::PathFollowerWorld {
protected:
    void SetUp() override {
        PathFollowerWorld::SetUp();
        // A fixed seed makes random choices repeat from run to run.
        Engine::Random::InitState(7);
    }
    static int Following(const std::vector<NetworkPathFollower*>& followers) {
        return static_cast<int>(std::count_if(followers.begin(), followers.end(),
                                              [](const NetworkPathFollower* f) { return f->IsFollowing(); }));
    }
};

TEST_F(FollowerScheduleTest, NothingDepartsWithoutAPlayerRecord) {
    // With a gap of zero, only the lack of a player record can hold the vehicle back.
    PathFollowerTrack* track = Track(0.0f, nullptr, 0.0f);
    NetworkPathFollower* follower = Vehicle({track});
    Wake(track, {follower});
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_FALSE(follower->IsFollowing());
    // Once a record exists a single step is enough, so the earlier wait has not put the departure
    // off.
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
    // 40 steps are 2 s, enough for the 1 s gap to pass.
    ASSERT_TRUE(StepUntil([&] { return follower->IsFollowing(); }, 40));
    const double firstEnd = follower->EndTime();
    // The departure has already set the next time, about 1 s after the start and so long before
    // the 5 s trip ends.
    const double waiting = track->nextDepartTime;
    EXPECT_LT(waiting, firstEnd);

    ASSERT_TRUE(StepUntil([&] { return !follower->IsFollowing(); }, 200));
    // An overdue departure keeps its time while the track waits. It is not pushed on by another
    // gap at each failed attempt.
    EXPECT_EQ(track->nextDepartTime, waiting);
    ASSERT_TRUE(StepUntil([&] { return follower->IsFollowing(); }, 2));
    // The vehicle leaves again within two frames of coming back, not after a fresh gap of 1 s.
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
    // In the last row the limit is off, so its maximum of 0 is ignored and both vehicles may
    // travel at once.
    const std::vector<Case> cases{
        {"capped at one", true, 1, 1},
        {"capped at two", true, 2, 2},
        {"capped at none", false, 0, 2},
    };
    Record();
    for (const Case& row : cases) {
        // Each row builds its own group, tracks and vehicles. Those of earlier rows stay in the
        // world, so only this row's two vehicles are counted.
        PathFollowerTrackGroup* group = Group();
        group->limitActiveFollowers = row.limit;
        group->maxActiveFollowers = row.maxActive;
        // The sub-group has no cap set here, so the nested vehicle can be held back only by the
        // parent's limit.
        PathFollowerTrackGroup* sub = Group(group);
        PathFollowerTrack* own = Track(0.0f, group, 0.0f);
        PathFollowerTrack* nested = Track(10.0f, sub, 0.0f);
        NetworkPathFollower* first = Vehicle({own});
        NetworkPathFollower* second = Vehicle({nested});
        Wake(own, {first});
        Wake(nested, {second});
        EXPECT_EQ(group->Childs.size(), 1u) << row.name;

        int most = 0;
        int departures = 0;
        bool wasFollowing[2] = {false, false};
        // 12 s: room for two trips each, one after the other.
        for (int i = 0; i < 240; ++i) {
            Step();
            most = std::max(most, Following({first, second}));
            // Checked after every step: the parent's count covers its own track and the
            // sub-group's together.
            EXPECT_EQ(group->ActiveFollowers(), Following({first, second})) << row.name;
            const bool now[2] = {first->IsFollowing(), second->IsFollowing()};
            for (int k = 0; k < 2; ++k) {
                // A departure is counted when a vehicle is following now but was not after the
                // step before.
                departures += now[k] && !wasFollowing[k] ? 1 : 0;
                wasFollowing[k] = now[k];
            }
        }
        // Equality shows both that the cap is never exceeded and that it is reached.
        EXPECT_EQ(most, row.mostAtOnce) << row.name;
        // Under a cap of one, a second departure shows that the place is freed when a trip ends.
        EXPECT_GE(departures, 2) << row.name;
    }
}

TEST_F(FollowerScheduleTest, AGroupSpacesItsDeparturesAndWaitsOutItsSubGroupsGap) {
    Record();
    PathFollowerTrackGroup* group = Group();
    group->limitDepartureFrequency = true;
    // Equal bounds make the delay exactly 3 s, and the sub-group's 4 s below works the same way.
    group->minDepartureDelay = SharedUtility::RandomValue(3.0f, 3.0f);
    PathFollowerTrackGroup* sub = Group(group);
    sub->limitDepartureFrequency = true;
    sub->minDepartureDelay = SharedUtility::RandomValue(4.0f, 4.0f);
    // The tracks' own gaps are zero, so the spacing comes from the groups and from the length of
    // the trips.
    PathFollowerTrack* own = Track(0.0f, group, 0.0f);
    PathFollowerTrack* nested = Track(10.0f, sub, 0.0f);
    NetworkPathFollower* first = Vehicle({own});
    NetworkPathFollower* second = Vehicle({nested});
    Wake(own, {first});
    Wake(nested, {second});

    std::vector<double> ownStarts;
    std::vector<double> nestedStarts;
    bool was[2] = {false, false};
    // 200 steps are 10 s. With starts near 0, 3 and 7 s, the sub-group's next departure falls due
    // only at about 10 s, as the run ends.
    for (int i = 0; i < 200; ++i) {
        Step();
        const NetworkPathFollower* both[2] = {first, second};
        for (int k = 0; k < 2; ++k) {
            if (both[k]->IsFollowing() && !was[k]) {
                (k == 0 ? ownStarts : nestedStarts).push_back(both[k]->StartTime());
            }
            was[k] = both[k]->IsFollowing();
        }
    }
    // The group's own vehicle leaves first; the sub-group's once the group's 3 s have passed (its own
    // vehicle still away); the group's vehicle, back after 5 s, then waits for the sub-group's 4 s.
    ASSERT_EQ(ownStarts.size(), 2u);
    ASSERT_EQ(nestedStarts.size(), 1u);
    EXPECT_GE(nestedStarts[0] - ownStarts[0], 3.0 - 1e-9);
    EXPECT_LT(nestedStarts[0] - ownStarts[0], 3.0 + 2.0 * Frame);
    // By 5 s the group's own 3 s have passed and its vehicle is back, so a start at about 7 s can
    // come only from the sub-group's delay.
    EXPECT_GE(ownStarts[1] - nestedStarts[0], 4.0 - 1e-9);
    EXPECT_LT(ownStarts[1] - nestedStarts[0], 4.0 + 2.0 * Frame);
}

TEST_F(FollowerScheduleTest, ATrackPicksOnlyIdleFollowers) {
    Record();
    // The long gap keeps the schedule out of the way, as the test begins each trip by hand.
    PathFollowerTrack* track = Track(0.0f, nullptr, 1000.0f);
    std::vector<NetworkPathFollower*> fleet{Vehicle({track}), Vehicle({track}), Vehicle({track})};
    Wake(track, fleet);
    // Each pass makes one more follower busy, so the last one has a single idle follower left to
    // find.
    for (std::size_t busy = 0; busy < fleet.size(); ++busy) {
        NetworkPathFollower* idle = nullptr;
        ASSERT_TRUE(track->TryGetIdleFollower(idle));
        EXPECT_FALSE(idle->IsFollowing());
        ASSERT_TRUE(idle->Begin(*track));
    }
    NetworkPathFollower* none = nullptr;
    EXPECT_FALSE(track->TryGetIdleFollower(none));
    // With the whole fleet busy the call reports failure and the output pointer stays null.
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(track->ActiveCount(), 3);
}

} // namespace
} // namespace Vorn::Gameplay
