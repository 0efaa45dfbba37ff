// The arenas' hazards and special props as designed, each loaded on an authority: the rooftop's
// helicopter (only for a device with enough finished matches, parked off the roof between flights), the
// park's cylinder, dinosaur, water platforms and rope, the turbine plant's wind, shelter and vents, the
// space station's floating crates, and the practice room's punching bag.

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/curves/PathCreator.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "hero/DamageInfo.h"
#include "hero/InteractableObject.h"
#include "match/arena/ArenaProps.h"
#include "match/arena/DinosaurTrap.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/NetworkPathFollower.h"
#include "match/arena/PathFollowerTrack.h"
#include "match/arena/PathFollowerTrackGroup.h"
#include "match/arena/PracticeRoomPunchingBag.h"
#include "match/arena/RooftopHelicopter.h"
#include "match/arena/Rope.h"
#include "match/arena/TurbinePlantWind.h"
#include "match/arena/WaterCollider.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkSceneObject.h"
#include "netplay/tests/FakeMatchSeams.h"
#include "presentation/effects/RooftopHelicopterFX.h"
#include "presentation/effects/TurbinePlantFX.h"
#include "ui/UITypes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// The fixture for arenas loaded from their scene files. Load brings a scene up on the server and
// spawns its networked objects, Only fetches a component that must exist once, and Walkable tests
// a point against the arena's ground boxes. Tests then check the wiring between components first
// and step the world afterwards.
class ArenaHazardsContentTest : public Testing::ModeMatchWorld {
protected:
    void RegisterModeSpawnables() override { RegisterBrawlSpawnables(); }
    const SceneSettings& Arena() const {
        const SceneSettings* arena = SceneData::Inst()->Settings();
        EXPECT_NE(arena, nullptr);
        return *arena;
    }
    /// Whether a hero standing at `feet` is on the arena's walkable ground.
    bool Walkable(const Vector3& feet) const {
        // The point tested lies half a unit above the feet, so feet at height 0 are tested at 0.5
        // and do not depend on a box's lower face.
        const auto& boxes = Arena().walkable;
        return std::any_of(boxes.begin(), boxes.end(), [&](const Engine::Bounds& box) {
            return box.Contains(feet + Vector3(0.0f, 0.5f, 0.0f));
        });
    }
    /// The arena on an authority that has spawned its networked scene objects, on a device that has
    /// finished `finishedMatches` matches.
    void Load(const std::string& scene, int finishedMatches = 0) {
        // The match history goes in before the scene objects are spawned, so a prop that depends
        // on the finished count finds this test's number. The step after the spawn lets the new
        // objects run a frame before a test looks at them.
        LoadArena(scene);
        history.finishedMatches = finishedMatches;
        Networking::IMatchHistory::Install(&history);
        Step();
        server.SpawnSceneObjects();
        Step();
    }
    template <class T>
    static T* Only() {
        // A wrong count fails the test without ending it. With two matches the first is returned,
        // and with none the result is null, which is why callers assert the pointer before using
        // it.
        const std::vector<T*> found = Engine::FindObjectsOfType<T>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }

    // Installed by address, so it has to outlive Load and the steps a test takes afterwards.
    Networking::Testing::FakeMatchHistory history;
};

TEST_F(ArenaHazardsContentTest, TheRooftopHelicopterFliesOnlyForDevicesWithEnoughMatches) {
    struct Case {
        int finished;
        bool flies;
    };
    // The counts 2 and 3 sit on either side of the threshold, which shows that exactly three
    // matches are enough. 0 and 40 check that nothing changes further out.
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{40, true}}) {
        SCOPED_TRACE(c.finished);
        Load("Rooftop", c.finished);
        const auto helicopters = Engine::FindObjectsOfType<RooftopHelicopter>();
        EXPECT_EQ(helicopters.size(), c.flies ? 1u : 0u);
        // The vans' group stays either way; the helicopter's route goes with it.
        EXPECT_EQ(Engine::FindObjectsOfType<PathFollowerTrackGroup>().size(), c.flies ? 2u : 1u);
        EXPECT_EQ(Engine::FindObjectsOfType<RooftopHelicopterFX>().size(), c.flies ? 1u : 0u);
        // Ends this pass's authority before the next pass loads the arena again with another
        // count.
        server.Shutdown();
    }
}

TEST_F(ArenaHazardsContentTest, TheRooftopHelicopterRunsItsRouteWithItsDownwashAndDust) {
    // Three is the lowest count with which the helicopter stays, so this test also stands on the
    // threshold.
    Load("Rooftop", 3);
    RooftopHelicopter* helicopter = Only<RooftopHelicopter>();
    ASSERT_NE(helicopter, nullptr);
    EXPECT_EQ(helicopter->minAmountOfMatches, 3);

    const Hero_VolumeTrigger* downwash = helicopter->trigger.Get();
    ASSERT_NE(downwash, nullptr);
    EXPECT_EQ(downwash->volume.GetVolumeType(), VolumeType::Cylinder);
    // Read from the scene's own volume and used again below to find the rim of the downwash, so
    // the parking check follows a change of its size.
    const float radius = downwash->volume.cylinder.radius;
    EXPECT_GT(radius, 0.0f);
    // The downwash reaches the roof from where the helicopter hovers.
    EXPECT_TRUE(downwash->IsInside(helicopter->transform()->position() - Vector3(0.0f, 7.0f, 0.0f)));

    // The links are followed both ways: helicopter to group to track, then track to follower and
    // follower back to the helicopter's transform. If one were missing, the route could exist
    // without moving this helicopter.
    PathFollowerTrackGroup* route = helicopter->trackGroup.Get();
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(route->Tracks.size(), 1u);
    PathFollowerTrack* track = route->Tracks.front().Get();
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->Path(), nullptr);
    auto* follower = helicopter->GetComponent<NetworkPathFollower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(follower->isServer());
    ASSERT_EQ(track->followers.size(), 1u);
    EXPECT_EQ(track->followers.front().Get(), follower);
    ASSERT_EQ(follower->followers.size(), 1u);
    EXPECT_EQ(follower->followers.front().transform.Get(), helicopter->transform());

    // Parked at either end of its route, its downwash touches no walkable ground.
    const Engine::PathCreator& path = *track->Path();
    // Distance 0 is the start of the path and its length is the end. At each, four points one
    // radius out along x and z stand for the rim of the downwash: a path end at (30, 9, 0) with
    // radius 5 gives x 35 and 25, and z 5 and -5.
    for (const float along : {0.0f, path.length()}) {
        Vector3 below = path.GetPointAtDistance(along);
        for (const Vector3& side :
             {Vector3(radius, 0, 0), Vector3(-radius, 0, 0), Vector3(0, 0, radius), Vector3(0, 0, -radius)}) {
            Vector3 ground = below + side;
            // Brought down to ground height because Walkable compares heights too. At the route's
            // own height a point could miss the ground boxes even right above the roof, and the
            // check would prove nothing.
            ground.y = 0.0f;
            EXPECT_FALSE(Walkable(ground)) << along;
        }
    }
    // It waits where its route starts.
    EXPECT_LT(Vector3::Distance(helicopter->transform()->position(), path.GetPointAtDistance(0.0f)), 0.01f);

    // Once someone plays, it sets off and its downwash sweeps the roof.
    Record();
    // At 0.05 seconds a frame, 800 frames allow up to 40 seconds for the wait before take-off.
    // StepUntil stops at the first frame in which the follower moves.
    ASSERT_TRUE(StepUntil([&] { return follower->IsFollowing(); }, 800));
    // Both conditions must hold in the same frame: the centre is over walkable ground, and a point
    // one unit above that ground is inside the volume. A helicopter that crossed the roof too high
    // to touch a hero would fail the second.
    ASSERT_TRUE(StepUntil(
        [&] {
            const Vector3 centre = downwash->GetCenter();
            return Walkable(Vector3(centre.x, 0.0f, centre.z)) &&
                   downwash->IsInside(Vector3(centre.x, 1.0f, centre.z));
        },
        400));

    const RooftopHelicopterFX* fx = Only<RooftopHelicopterFX>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->helicopter.Get(), helicopter->GetComponent<Netcode::NetworkIdentity>());
    EXPECT_NE(fx->groundDustFX.Get(), nullptr);
}

TEST_F(ArenaHazardsContentTest, TheParkCarriesItsCylinderDinosaurPlatformsAndRope) {
    Load("ConcretePark");

    MayParkRotateCylinder* cylinder = Only<MayParkRotateCylinder>();
    ASSERT_NE(cylinder, nullptr);
    ASSERT_NE(cylinder->cylinder.Get(), nullptr);
    // A kinematic body is moved by code and ignores forces, so heroes pushing against the cylinder
    // cannot disturb its turning.
    EXPECT_TRUE(cylinder->cylinder->isKinematic());
    ASSERT_EQ(cylinder->copyRotation.size(), 1u);
    ASSERT_NE(cylinder->copyRotation.front().Get(), nullptr);
    // Held as a copy, so it keeps the old rotation while the cylinder turns on. Two steps are 0.1
    // seconds, and a turn of more than 1 in that time means a rate above 10 a second.
    const Engine::Quaternion before = cylinder->rotation;
    Step();
    Step();
    // It turns, and its mirror follows.
    EXPECT_GT(Engine::Quaternion::Angle(before, cylinder->rotation), 1.0f);
    // The tolerance is tight enough to catch a mirror that lags. With more than 1 turned over two
    // even steps, a copy one frame behind would be off by about 0.5, far above 0.01.
    EXPECT_LT(Engine::Quaternion::Angle(cylinder->copyRotation.front()->rotation(), cylinder->rotation),
              0.01f);

    DinosaurTrap* trap = Only<DinosaurTrap>();
    ASSERT_NE(trap, nullptr);
    ASSERT_NE(trap->dinosaurHead.Get(), nullptr);
    // A pure client removes the trap's object; the dinosaur itself stays to be seen.
    EXPECT_FALSE(trap->dinosaurHead->IsChildOf(trap->transform()));
    ASSERT_NE(trap->heroVolume.Get(), nullptr);
    // The trap waits armed: its volume is already on while no bite is playing.
    EXPECT_TRUE(trap->heroVolume->enabled());
    EXPECT_FALSE(trap->isPlaying);
    // Heroes can walk into the mouth.
    const Vector3 mouth = trap->heroVolume->GetCenter();
    // The centre's own height is dropped and two others are tested: the ground, where a hero must
    // be able to stand, and 0.9 above it, where the hero's body must be inside the volume.
    EXPECT_TRUE(Walkable(Vector3(mouth.x, 0.0f, mouth.z)));
    EXPECT_TRUE(trap->heroVolume->IsInside(Vector3(mouth.x, 0.9f, mouth.z)));

    const std::vector<WaterCollider*> platforms = Engine::FindObjectsOfType<WaterCollider>();
    ASSERT_EQ(platforms.size(), 2u);
    for (const WaterCollider* platform : platforms) {
        ASSERT_NE(platform->rigid.Get(), nullptr);
        ASSERT_NE(platform->coll.Get(), nullptr);
        EXPECT_TRUE(platform->rigid->isKinematic());
        EXPECT_TRUE(platform->coll->enabled());
        EXPECT_FALSE(platform->IsDrowning());
        // Several steps have run since the load, so this also shows that an untouched platform has
        // not drifted from the position it keeps as its default.
        EXPECT_EQ(platform->defaultPosition, platform->transform()->position());
    }

    RopeWithPositions* rope = Only<RopeWithPositions>();
    ASSERT_NE(rope, nullptr);
    EXPECT_NE(rope->lineRenderer.Get(), nullptr);
    // Segment 0 must lie on the start point and segment 9 on the end point, so that the rope meets
    // both of its fixings after the steps of the load.
    ASSERT_EQ(rope->segments.size(), 10u);
    EXPECT_LT(Vector3::Distance(rope->segments.back().posNow, rope->EndPoint()), 0.01f);
    EXPECT_LT(Vector3::Distance(rope->segments.front().posNow, rope->StartPoint()), 0.01f);
}

TEST_F(ArenaHazardsContentTest, TheTurbinePlantBlowsAcrossItsLaneOnceTheMatchRuns) {
    Load("TurbinePlant");
    TurbinePlantWind* wind = Only<TurbinePlantWind>();
    ASSERT_NE(wind, nullptr);
    EXPECT_TRUE(wind->isServer());
    ASSERT_EQ(wind->windVolumes.size(), 1u);
    ASSERT_EQ(wind->ignoreVolumes.size(), 1u);
    Hero_VolumeTrigger* lane = wind->windVolumes.front().Get();
    Hero_VolumeTrigger* shelter = wind->ignoreVolumes.front().Get();
    ASSERT_NE(lane, nullptr);
    ASSERT_NE(shelter, nullptr);
    ASSERT_NE(wind->bladesTransform.Get(), nullptr);
    // A shelter outside the wind would shelter nobody.
    EXPECT_TRUE(lane->IsInside(shelter->GetCenter()));
    // Together with the check above, this makes the shelter a pocket within the lane: its centre
    // is in the wind, but it does not cover the lane's own centre, where heroes should still be
    // blown.
    EXPECT_FALSE(shelter->IsInside(lane->GetCenter()));

    TurbinePlantWindController* controller = Only<TurbinePlantWindController>();
    ASSERT_NE(controller, nullptr);
    // The controller and the effects must point at the same wind object, or the sound and
    // particles would follow a wind other than the one being driven.
    EXPECT_EQ(controller->wind.Get(), wind);
    const TurbinePlantFX* fx = Only<TurbinePlantFX>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->wind.Get(), wind);
    EXPECT_NE(fx->windFX.Get(), nullptr);
    EXPECT_NE(fx->attackSfx.Get(), nullptr);
    EXPECT_NE(fx->loopSfx.Get(), nullptr);
    EXPECT_NE(fx->decaySfx.Get(), nullptr);

    // Two vents in the lane, their covers out of the wind and their holes closed until kicked away.
    const std::vector<TurbinePlantWindVentObject*> vents =
        Engine::FindObjectsOfType<TurbinePlantWindVentObject>();
    ASSERT_EQ(vents.size(), 2u);
    for (const TurbinePlantWindVentObject* vent : vents) {
        const TurbinePlantWindObject* cover = vent->windObject.Get();
        ASSERT_NE(cover, nullptr);
        EXPECT_FALSE(cover->enabled());
        ASSERT_NE(cover->io.Get(), nullptr);
        EXPECT_NE(cover->io->rigid, nullptr);
        ASSERT_NE(vent->toEnable.Get(), nullptr);
        // Reads the hole's own active flag, so an inactive parent could not make a hole that is
        // switched on look closed.
        EXPECT_FALSE(vent->toEnable->gameObject()->activeSelf());
        EXPECT_TRUE(lane->IsInside(cover->transform()->position()));
    }

    // Still until the brawl runs, calm for the start delay once it does, then the spin-up.
    const GameMode* brawl = Testing::FindMode(*SceneData::Inst()->gameplaySettings, GameplayMode::Brawl);
    ASSERT_NE(brawl, nullptr);
    auto* manager = Spawn<BrawlModeManager>(brawl->modeManagerPrefab.Get());
    ASSERT_NE(manager, nullptr);
    Player("a", 1, 1);
    Player("b", 2, 2);
    bool stillBefore = true;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Once a frame shows wind, the flag stays false even if the wind drops again. It is
            // updated before the status is read, so the frame in which the match turns active must
            // be calm too.
            stillBefore = stillBefore && wind->Strength() == 0.0f;
            return manager->GetMatchStatus() == MatchStatus::Active;
        },
        600));
    EXPECT_TRUE(stillBefore);
    // Stops half a second short of the start delay, so rounding in the summed frames cannot carry
    // it over the edge. A delay of 5 seconds would give about 90 steps, or 4.5 seconds.
    for (float t = 0.0f; t < controller->initialDelay - 0.5f; t += Frame) {
        Step();
    }
    EXPECT_EQ(wind->Strength(), 0.0f);
    // While the air is calm the lane's trigger is off as well, not just at zero strength.
    EXPECT_FALSE(lane->enabled());
    // The extra second covers the half second left of the delay and leaves another half beyond the
    // spin-up. In all, the wind has had the delay, the attack and 0.5 seconds, so it should have
    // reached full strength.
    for (float t = 0.0f; t < 1.0f + controller->attackDuration; t += Frame) {
        Step();
    }
    EXPECT_NEAR(wind->Strength(), 1.0f, 1e-4f);
    EXPECT_TRUE(lane->enabled());
    // The shelter has to come on along with the lane, or heroes behind it would be blown like the
    // rest.
    EXPECT_TRUE(shelter->enabled());
}

TEST_F(ArenaHazardsContentTest, TheSpaceStationBringsADriftingCrateBackAtARespawnPoint) {
    Load("SpaceStation");
    SpaceStationFloatingObjects* floating = Only<SpaceStationFloatingObjects>();
    ASSERT_NE(floating, nullptr);
    ASSERT_EQ(floating->respawnPoints.size(), 2u);
    ASSERT_EQ(floating->objects.size(), 3u);
    for (const auto& object : floating->objects) {
        ASSERT_NE(object.Get(), nullptr);
        EXPECT_TRUE(object->isServer());
        ASSERT_NE(object->Rigid(), nullptr);
        // Without gravity a crate keeps drifting as it was pushed, which is how it can leave its
        // box at all.
        EXPECT_FALSE(object->Rigid()->useGravity());
        // Inside its box when the match starts.
        EXPECT_TRUE(object->IsInside());
    }
    std::vector<Vector3> points;
    for (const auto& point : floating->respawnPoints) {
        ASSERT_NE(point.Get(), nullptr);
        points.push_back(point->transform()->position());
    }

    Networking::NetworkSceneObject* crate = floating->objects.front().Get();
    // Puts the crate far out along z, as if it had drifted away, without waiting for it to float
    // there.
    crate->SetState(Vector3(0.0f, 0.0f, 60.0f), Engine::Quaternion::identity, Vector3::one);
    // Measures to the closest of the respawn points, so the test holds whichever one the crate is
    // sent to.
    const auto nearest = [&] {
        float best = 1e9f;
        for (const Vector3& point : points) {
            best = std::min(best, Vector3::Distance(point, crate->transform()->position()));
        }
        return best;
    };
    // Twenty frames give it one second. The limit of 1 leaves room for movement after the respawn:
    // at a speed of 4 along x the crate covers 0.2 in a frame.
    ASSERT_TRUE(StepUntil([&] { return nearest() < 1.0f; }, 20));
    // Sent back in, towards the middle of the station.
    const Vector3 velocity = crate->Rigid()->velocity();
    // The station's middle is the origin, so the negated position points inwards. A crate at x -10
    // gives 10 here, and the product below is positive when its x velocity is positive too.
    const Vector3 inwards = -crate->transform()->position();
    EXPECT_GT(velocity.x * inwards.x, 0.0f);
    // The speed along x must lie between 2 and 4 in either direction, with a small allowance for
    // float rounding.
    EXPECT_GE(std::fabs(velocity.x), 2.0f - 1e-3f);
    EXPECT_LE(std::fabs(velocity.x), 4.0f + 1e-3f);
}

// Needs no server or match: the bag is tested in a bare engine, with the scene's component types
// registered before the scene is loaded.
class PracticeRoomContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterModeTestTypes();
        // The room holds its exit button.
        UI::RegisterUITypes();
    }
    Engine::Testing::EngineScope engine;
};

TEST_F(PracticeRoomContentTest, ThePunchingBagFlashesUnderABlow) {
    Engine::SceneFiles::AddScene("PracticeRoom", "assets/Scenes/PracticeRoom.json");
    Engine::SceneManager::LoadScene("PracticeRoom");
    // One step lets the loaded scene start up before it is searched.
    Engine::Application::Step(0.02f);
    const std::vector<PracticeRoomPunchingBag*> bags = Engine::FindObjectsOfType<PracticeRoomPunchingBag>();
    ASSERT_EQ(bags.size(), 1u);
    PracticeRoomPunchingBag* bag = bags.front();
    auto* renderer = bag->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->material(), nullptr);
    EXPECT_NE(bag->GetComponent<Engine::Collider>(), nullptr);

    // The blow is delivered by a direct call, so the test needs neither a hero nor a collision.
    bag->ReceiveDamage(Character::DamageInfo(nullptr, Character::DamageType::RightKick,
                                             Character::DamageFlags::None, 10.0f));
    // After three steps, 0.06 seconds in all, the flash must be showing at full white; a flash
    // that had already begun to fade would fail.
    for (int i = 0; i < 3; ++i) {
        Engine::Application::Step(0.02f);
    }
    EXPECT_EQ(renderer->material()->GetColor(PracticeRoomPunchingBag::EMISSION_ID()),
              Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

} // namespace
} // namespace Vorn::Gameplay
