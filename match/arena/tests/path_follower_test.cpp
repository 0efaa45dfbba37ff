// Path followers: the replicated schedule's wire layout, where each moved part rides for a time and a
// direction, clients that join at different times placing a vehicle alike, and the trips the authority
// refuses.

#include "PathFollowerWorld.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/math/Random.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Covers a trip from Begin() on the authority, through the replicated schedule, to
// PlaceFollowers() on any copy. Placement follows from the schedule and a given time, so two
// copies with the same schedule and the same offsets must agree.
class PathFollowerTest : public Testing::PathFollowerWorld {
protected:
    /// A copy of the vehicle that is no one's authority, as a client's copy is.
    NetworkPathFollower* Unspawned() {
        // Never spawned on the network, so it has no authority and knows nothing but what a test
        // deserializes into it.
        return Engine::Instantiate(vehicle)->GetComponent<NetworkPathFollower>();
    }
};

void ExpectNearOnPath(const Engine::Vector3& actual, const Engine::Vector3& expected,
                      const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(PathFollowerTest, TheScheduleTravelsInItsFixedLayout) {
    PathFollowerTrack* other = Track(-10.0f);
    PathFollowerTrack* track = Track(0.0f);
    // The track in use is listed second, so its path index is 1 and can be told from a field that
    // was never written.
    NetworkPathFollower* follower = Vehicle({other, track});
    Wake(other, {});
    Wake(track, {});
    ASSERT_EQ(track->Path()->length(), PathLength);
    follower->direction = FollowDirection::Backward;
    ASSERT_TRUE(follower->Begin(*track)); // at network time 100: 5 s to go

    // Numbers travel with the low byte first. The speed is a 4-byte float and both times are
    // 8-byte doubles; with one byte each for index, flag and direction that makes 23 bytes. The
    // end time is 100 m / 20 m/s = 5 s after the start.
    const Bytes fullState{0x00, 0x00, 0xa0, 0x41,                         // speed 20
                          0x01,                                           // path index 1
                          0x01,                                           // following
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x59, 0x40, // start 100
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x5a, 0x40, // end 105
                          0x01};                                          // reversed
    Netcode::NetworkWriter full;
    follower->OnSerialize(full, true);
    EXPECT_EQ(full.ToArray(), fullState);

    // The next trip on the same track the same way changes the flag and the two times only.
    clock = 199.0;
    Step();
    EXPECT_FALSE(follower->IsFollowing());
    // Ending the trip changed the flag as well. Clearing the bits here leaves only what the second
    // Begin() changes.
    follower->ClearAllDirtyBits();
    clock = 200.0;
    ASSERT_TRUE(follower->Begin(*track));
    // Speed, path index and direction have the same values as on the first trip, so they are not
    // marked. The three bits add up to 28, the 0x1c in the bytes below.
    EXPECT_EQ(follower->syncVarDirtyBits(), 4u | 8u | 16u);
    const Bytes delta{0x00,                                            // no collections
                      0x1c,                                            // bits 4, 8 and 16
                      0x01,                                            // following
                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x69, 0x40,  // start 200
                      0x00, 0x00, 0x00, 0x00, 0x00, 0xa0, 0x69, 0x40}; // end 205
    Netcode::NetworkWriter written;
    EXPECT_TRUE(follower->OnSerialize(written, false));
    EXPECT_EQ(written.ToArray(), delta);

    // A client's copy takes both, the flag through its hook (the lights come on).
    NetworkPathFollower* joined = Unspawned();
    Netcode::NetworkReader fullReader(fullState);
    joined->OnDeserialize(fullReader, true);
    // The reader must not have run out of bytes; a failed read could otherwise pass as default
    // values.
    EXPECT_FALSE(fullReader.Failed());
    EXPECT_EQ(joined->Speed(), 20.0f);
    EXPECT_EQ(joined->PathIndex(), 1);
    EXPECT_TRUE(joined->IsFollowing());
    EXPECT_EQ(joined->StartTime(), 100.0);
    EXPECT_EQ(joined->EndTime(), 105.0);
    EXPECT_TRUE(joined->IsReverse());
    EXPECT_TRUE(LightsOn(*joined));

    // This copy receives the delta without a full state before it, so the fields the delta leaves
    // out must still hold their initial values: index 0 and not reversed.
    NetworkPathFollower* updated = Unspawned();
    EXPECT_FALSE(LightsOn(*updated));
    Netcode::NetworkReader deltaReader(delta);
    updated->OnDeserialize(deltaReader, false);
    EXPECT_FALSE(deltaReader.Failed());
    EXPECT_TRUE(updated->IsFollowing());
    EXPECT_TRUE(LightsOn(*updated));
    EXPECT_EQ(updated->StartTime(), 200.0);
    EXPECT_EQ(updated->EndTime(), 205.0);
    EXPECT_EQ(updated->PathIndex(), 0);
    EXPECT_FALSE(updated->IsReverse());
}

TEST_F(PathFollowerTest, APartRidesItsOffsetAheadInTheDirectionOfTravel) {
    struct Case {
        const char* name;
        FollowDirection direction;
        float fraction; // of the trip's time
        float deltaDistance;
        Engine::Vector3 rotationOffset;
        float z;
        Engine::Vector3 facing;
    };
    const Engine::Vector3 ahead{0, 0, 1};
    const Engine::Vector3 back{0, 0, -1};
    // The offset is added to the distance travelled before the direction is applied. Reversed half
    // way with 5 m ahead gives 100 - (50 + 5) = 45; forward half way with -5 gives 50 - 5 = 45.
    // Sums beyond the path are held at its ends: 100 + 5 stays at 100, and reversed it stays at 0.
    const std::vector<Case> cases{
        {"forward at the start", FollowDirection::Forward, 0.0f, 5.0f, {}, 5.0f, ahead},
        {"reversed at the start", FollowDirection::Backward, 0.0f, 5.0f, {}, 95.0f, back},
        {"forward half way, riding behind", FollowDirection::Forward, 0.5f, -5.0f, {}, 45.0f, ahead},
        {"reversed half way", FollowDirection::Backward, 0.5f, 5.0f, {}, 45.0f, back},
        {"forward at the end: held at the path's end",
         FollowDirection::Forward,
         1.0f,
         5.0f,
         {},
         100.0f,
         ahead},
        {"reversed at the end: held at the path's start",
         FollowDirection::Backward,
         1.0f,
         5.0f,
         {},
         0.0f,
         back},
        {"past the end time", FollowDirection::Forward, 1.5f, 0.0f, {}, 100.0f, ahead},
        {"turned a quarter by its offset",
         FollowDirection::Forward,
         0.25f,
         0.0f,
         {0, 90, 0},
         25.0f,
         {1, 0, 0}},
        {"reversed and turned", FollowDirection::Backward, 0.25f, 0.0f, {0, 90, 0}, 75.0f, {-1, 0, 0}},
    };
    // The track lies at x = 3, so the position check would notice a part placed relative to the
    // origin instead of the track.
    PathFollowerTrack* track = Track(3.0f);
    NetworkPathFollower* follower = Vehicle({track});
    Wake(track, {});
    for (const Case& row : cases) {
        follower->direction = row.direction;
        follower->followers[0].deltaDistance = row.deltaDistance;
        follower->followers[0].rotationOffset = row.rotationOffset;
        // Ends the previous row's trip, so each Begin() starts from a vehicle that is not
        // following.
        follower->SetIsFollowing(false);
        ASSERT_TRUE(follower->Begin(*track)) << row.name;
        // Worked out from the trip's own schedule, so the rows do not depend on the network clock.
        // A fraction of 1.5 is 7.5 s into a 5 s trip, which must hold the part at the end.
        const double at =
            follower->StartTime() + row.fraction * (follower->EndTime() - follower->StartTime());
        follower->PlaceFollowers(at);
        ExpectNearOnPath(Body(*follower)->position(), {3.0f, 0.0f, row.z}, row.name);
        // The rotation offset turns the part from its direction of travel, not from a fixed world
        // heading: a quarter turn faces +x going forward and -x in reverse.
        ExpectNearOnPath(Body(*follower)->rotation() * Engine::Vector3::forward, row.facing, row.name);
    }
}

TEST_F(PathFollowerTest, ARandomDirectionReversesOnADrawAboveFifty) {
    PathFollowerTrack* track = Track(0.0f);
    NetworkPathFollower* follower = Vehicle({track});
    Wake(track, {});
    follower->direction = FollowDirection::Random;
    // Seeds whose first draw of 0..99 is each value around the threshold.
    for (const auto& [draw, reversed] :
         std::vector<std::pair<int, bool>>{{0, false}, {50, false}, {51, true}, {99, true}}) {
        std::int32_t seed = 1;
        // Searches upwards for a seed whose first draw is the wanted value, so the test needs no
        // knowledge of the generator's sequence.
        for (;; ++seed) {
            Engine::Random::InitState(seed);
            if (Engine::Random::Range(0, 100) == draw) {
                break;
            }
        }
        follower->SetIsFollowing(false);
        // The search used up that first draw, so the generator is seeded again. This relies on
        // Begin() making its direction draw before any other.
        Engine::Random::InitState(seed);
        ASSERT_TRUE(follower->Begin(*track));
        EXPECT_EQ(follower->IsReverse(), reversed) << draw;
    }
}

TEST_F(PathFollowerTest, ClientsThatJoinAtDifferentTimesPlaceTheVehicleAlike) {
    // Designer data: every side's copy rides 2 m ahead.
    vehicle->GetComponent<NetworkPathFollower>()->followers[0].deltaDistance = 2.0f;
    PathFollowerTrack* track = Track(0.0f);
    NetworkPathFollower* follower = Vehicle({track});
    Wake(track, {});
    Connect(a);
    NetworkPathFollower* early = nullptr;
    ASSERT_TRUE(
        StepUntil([&] { return (early = CopyOn<NetworkPathFollower>(a, follower->netId())) != nullptr; }));
    std::vector<std::pair<NetworkPathFollower*, PathFollowerTrack*>> told;
    NetworkPathFollower::OnFollowingChanged.Add(
        [&](NetworkPathFollower* changed, bool following, PathFollowerTrack* on, bool) {
            // Arrivals are left out, so the list holds departures alone.
            if (following) {
                told.emplace_back(changed, on);
            }
        });

    follower->direction = FollowDirection::Backward;
    ASSERT_TRUE(follower->Begin(*track));
    ASSERT_TRUE(StepUntil([&] { return early->IsFollowing(); }, 100));
    EXPECT_TRUE(LightsOn(*early));
    // Lets the trip get under way, so the next client joins in the middle of it and must learn the
    // schedule from its first full state.
    for (int i = 0; i < 20; ++i) {
        Step();
    }
    Connect(b);
    NetworkPathFollower* late = nullptr;
    ASSERT_TRUE(
        StepUntil([&] { return (late = CopyOn<NetworkPathFollower>(b, follower->netId())) != nullptr; }));
    // The 5 s trip has to outlast the join; if it had ended, the checks on the late copy would
    // prove nothing.
    ASSERT_TRUE(follower->IsFollowing());
    EXPECT_TRUE(late->IsFollowing());
    EXPECT_TRUE(LightsOn(*late));
    // The early client heard of the departure with the track at the sent index.
    EXPECT_EQ(told, (std::vector<std::pair<NetworkPathFollower*, PathFollowerTrack*>>{{early, track}}));

    // All three sides get the same explicit time, which leaves out any difference between their
    // clocks. Here 1.75 s x 20 m/s = 35 m, plus 2 m makes 37, and reversed that is 100 - 37 = 63.
    const double at = follower->StartTime() + 1.75;
    for (NetworkPathFollower* side : {follower, early, late}) {
        side->PlaceFollowers(at);
    }
    // 35 m along a reversed 100 m trip, riding 2 m further on.
    ExpectNearOnPath(Body(*follower)->position(), {0.0f, 0.0f, 63.0f}, "authority");
    // Compared exactly, without a tolerance: equal schedules and offsets put through the same
    // arithmetic must give identical values.
    EXPECT_EQ(Body(*early)->position(), Body(*follower)->position());
    EXPECT_EQ(Body(*late)->position(), Body(*follower)->position());
    EXPECT_EQ(Body(*late)->rotation(), Body(*early)->rotation());

    // The authority ends the trip after its end time; the clients follow the flag.
    ASSERT_TRUE(StepUntil([&] { return !early->IsFollowing() && !late->IsFollowing(); }, 200));
    EXPECT_FALSE(follower->IsFollowing());
    EXPECT_FALSE(LightsOn(*early));
    EXPECT_FALSE(LightsOn(*late));
    // A finished trip must also take the vehicle off the track's list, not just clear its flag.
    EXPECT_TRUE(track->ActiveFollowers.empty());
}

TEST_F(PathFollowerTest, TripsItCannotRunAreRefusedAndReported) {
    PathFollowerTrack* listed = Track(0.0f);
    PathFollowerTrack* unlisted = Track(5.0f);
    NetworkPathFollower* follower = Vehicle({listed});
    Engine::Testing::LogCapture log;
    // Both tracks name the vehicle as a follower, but the vehicle lists just the first, so waking
    // the second is what raises the error.
    Wake(listed, {follower});
    Wake(unlisted, {follower});
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Path should be defined in all followers"});
    log.Clear();

    EXPECT_FALSE(follower->Begin(*unlisted));
    EXPECT_FALSE(follower->IsFollowing());
    EXPECT_TRUE(unlisted->ActiveFollowers.empty());
    // A refused trip must leave the flag and the path index unmarked, so clients are told nothing
    // about it. The mask leaves other bits out of the question.
    EXPECT_EQ(follower->syncVarDirtyBits() &
                  (NetworkPathFollower::FollowingBit | NetworkPathFollower::PathIndexBit),
              0u);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{
                  "NetworkPathFollower.Begin: track 'track 2' is not in the paths of 'vehicle'"});

    log.Clear();
    // The track is a listed one this time, so the missing authority is the sole reason for the
    // refusal. It is reported as a warning, not as an error.
    NetworkPathFollower* copy = Unspawned();
    EXPECT_FALSE(copy->Begin(*listed));
    EXPECT_FALSE(copy->IsFollowing());
    EXPECT_TRUE(listed->ActiveFollowers.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"[Server] function 'System.Void Vorn.Gameplay.NetworkPathFollower::"
                                       "Begin(Vorn.Gameplay.PathFollowerTrack)' called on client"});
}

TEST_F(PathFollowerTest, ADestroyedVehicleLeavesItsTrack) {
    PathFollowerTrack* track = Track(0.0f);
    NetworkPathFollower* follower = Vehicle({track});
    Wake(track, {});
    ASSERT_TRUE(follower->Begin(*track));
    ASSERT_EQ(track->ActiveCount(), 1);
    // Destroyed at once and not at the end of a frame, so the lists can be checked without a step.
    // An entry left in either one would refer to a vehicle that no longer exists.
    Engine::Object::DestroyImmediate(follower->gameObject());
    EXPECT_TRUE(track->ActiveFollowers.empty());
    EXPECT_TRUE(NetworkPathFollower::Spawned.empty());
}

} // namespace
} // namespace Vorn::Gameplay
