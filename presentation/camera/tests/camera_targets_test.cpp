// What the match camera frames and where its orbit starts: the local hero's chest and the designer's
// targets in the group, the followed point held on the widened walkable box's face, the manager's return
// when nothing is left to frame, the starting angles per team (and per area), and no orbit set-up on a
// headless process.

#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/assets/SpriteShadowProjector.h"
#include "hero/HeroTransformSyncher.h"
#include "match/ModeEventsBase.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "presentation/camera/CameraTargetManager.h"
#include "presentation/camera/FollowHeroBone.h"
#include "presentation/camera/LocalPlayerCameraOrbitInitialization.h"
#include "presentation/camera/LocalPlayerDirectionIndicator.h"
#include "presentation/particles/tests/PresentedHeroes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Adds a camera, a target group and their manager to the world of presented heroes. Rig is a
// separate call, since some tests need a scene without a manager. The tests raise the heroes'
// spawn and destroy events themselves.
class CameraTargetsTest : public Testing::PresentedHeroesWorld {
protected:
    void TearDown() override {
        // The command line is process-wide and the headless test sets -batchmode; left in place,
        // it would make later tests headless too.
        Engine::Application::SetCommandLine({});
        PresentedHeroesWorld::TearDown();
    }

    /// An arena walkable over -10..10 in x and z and 0..1 in y; the rig's camera and the manager with its
    /// group at (0, 5, -10).
    void Rig() {
        Testing::ArenaScene(Engine::Bounds({0.0f, 0.0f, 0.0f}, {100.0f, 40.0f, 100.0f}),
                            {Engine::Bounds({0.0f, 0.5f, 0.0f}, {20.0f, 1.0f, 20.0f})}, false);
        camera = Engine::GameObject::Create("virtual camera")->AddComponent<Engine::VirtualCamera>();
        Engine::GameObject* object = Engine::GameObject::Create("camera targets");
        // Placed before the manager is added, as this is the position it goes back to when the
        // group empties.
        object->transform()->SetPosition({0.0f, 5.0f, -10.0f});
        group = Engine::GameObject::Create("group", object->transform())->AddComponent<Engine::TargetGroup>();
        manager = object->AddComponent<CameraTargetManager>();
    }
    Presented LocalHeroAt(const Vector3& feet) {
        const Presented presented = HeroOn(1, 1, feet);
        MakeLocal(presented.record);
        return presented;
    }

    Engine::VirtualCamera* camera = nullptr;
    Engine::TargetGroup* group = nullptr;
    CameraTargetManager* manager = nullptr;
};

TEST_F(CameraTargetsTest, TheBoxGrowsFromOneEachWayToTheWalkableBoxesThenByThreeAcrossAndTwoUpAndDown) {
    Rig();
    Step();
    // The start of -1..1 matters on y: the walkable box covers only 0..1, the union is -1..1, and
    // two more each way give -3..3. In x and z, -10..10 already takes in the start and grows by
    // three to 13.
    EXPECT_EQ(manager->BoundingBox().min, Vector3(-13.0f, -3.0f, -13.0f))
        << "-1 below the walkable floor at 0";
    EXPECT_EQ(manager->BoundingBox().max, Vector3(13.0f, 3.0f, 13.0f));
}

struct FrameCase {
    const char* name;
    Vector3 feet;
    bool followsGroup;
    // The hero's chest, 1.3 above its feet, held to the box on each axis; left empty where the
    // group is followed.
    Vector3 followed;
};

class FramingTest : public CameraTargetsTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FramingTest, TheCameraFollowsTheGroupInsideTheBoxAndItsNearestFacePointOutside) {
    const FrameCase& c = GetParam();
    Rig();
    Step();
    const Presented hero = LocalHeroAt(c.feet);
    Character::Hero::OnSpawned.Invoke(hero.hero);
    Step();
    ASSERT_EQ(group->memberCount(), 1);
    EXPECT_EQ(group->Targets.front().Weight, CameraTargetManager::HeroWeight);
    if (c.followsGroup) {
        EXPECT_EQ(camera->Follow(), group->transform());
    } else {
        ASSERT_NE(camera->Follow(), group->transform());
        EXPECT_LT(Vector3::Distance(camera->Follow()->position(), c.followed), 1e-4f);
    }
}

// In FarAbove, feet at 4 put the chest at 5.3, which is cut to the top at 3. BeyondACorner is cut
// on two axes at once, 18 to 13 in both x and z, while 12.9 is still within 13 and keeps the
// group.
INSTANTIATE_TEST_SUITE_P(
    Places, FramingTest,
    ::testing::Values(FrameCase{"Centre", {0.0f, 0.0f, 0.0f}, true, {}},
                      FrameCase{"JustInsideTheMargin", {12.9f, 0.0f, 0.0f}, true, {}},
                      FrameCase{"FiveBeyondInX", {18.0f, 0.0f, 0.0f}, false, {13.0f, 1.3f, 0.0f}},
                      FrameCase{"FiveBeyondInMinusZ", {2.0f, 0.0f, -18.0f}, false, {2.0f, 1.3f, -13.0f}},
                      FrameCase{"BeyondACorner", {18.0f, 0.0f, 18.0f}, false, {13.0f, 1.3f, 13.0f}},
                      FrameCase{"FarAbove", {0.0f, 4.0f, 0.0f}, false, {0.0f, 3.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<FrameCase>& row) { return std::string(row.param.name); });

TEST_F(CameraTargetsTest, OthersHeroesAreNotFramedAndTheManagerReturnsWhenNothingIsLeft) {
    Rig();
    Step();
    const Presented other = HeroOn(2, 2, {3.0f, 0.0f, 0.0f});
    Character::Hero::OnSpawned.Invoke(other.hero);
    // No frame runs between an event and its check from here on: joining, leaving and the
    // manager's return all happen inside the event.
    EXPECT_EQ(group->memberCount(), 0);
    const Presented own = LocalHeroAt({0.0f, 0.0f, 0.0f});
    Character::Hero::OnSpawned.Invoke(own.hero);
    ASSERT_EQ(group->memberCount(), 1);
    // Moved away by hand, or the return to (0, 5, -10) could not be told from never having moved.
    manager->transform()->SetPosition({7.0f, 7.0f, 7.0f});
    Character::Hero::OnDestroyed.Invoke(own.hero);
    EXPECT_EQ(group->memberCount(), 0);
    EXPECT_EQ(manager->transform()->position(), Vector3(0.0f, 5.0f, -10.0f));
}

TEST_F(CameraTargetsTest, ATargetJoinsTheGroupWithItsWeightAndLeavesItAndAloneItRemovesItself) {
    // Runs before Rig, because a target that finds no manager takes itself off its object in the
    // first frame; the object itself stays.
    Engine::GameObject* lone = Engine::GameObject::Create("lone");
    lone->AddComponent<CameraTarget>();
    Step();
    EXPECT_EQ(lone->GetComponent<CameraTarget>(), nullptr) << "no manager in the scene";

    Rig();
    Engine::GameObject* ball = Engine::GameObject::Create("ball");
    auto* target = ball->AddComponent<CameraTarget>();
    // Weight and radius are set before the first frame, in which the target joins the group with
    // them.
    target->weight = 0.25f;
    target->radius = 2.0f;
    Step();
    ASSERT_EQ(group->memberCount(), 1);
    EXPECT_FLOAT_EQ(group->Targets.front().Weight, 0.25f);
    EXPECT_FLOAT_EQ(group->Targets.front().Radius, 2.0f);
    Engine::Object::DestroyImmediate(ball);
    EXPECT_EQ(group->memberCount(), 0);
}

// Adds an orbit with ranges of -180..180 across and 0..1 up and down. A setting holds a team and,
// for each axis, the share of the way from the middle of the range to one end, so -0.5 on the
// horizontal axis means -90.
class OrbitStartTest : public CameraTargetsTest {
protected:
    void SetUp() override {
        CameraTargetsTest::SetUp();
        orbit = Engine::GameObject::Create("rig")->AddComponent<Engine::OrbitalFollow>();
        orbit->HorizontalAxis = {0.0f, {-180.0f, 180.0f}, 0.0f, true};
        orbit->VerticalAxis = {0.5f, {0.0f, 1.0f}, 0.5f, false};
    }
    template <class T = LocalPlayerCameraOrbitInitialization>
    T* Initialization() {
        Engine::GameObject* object = Engine::GameObject::Create("orbit start");
        // Handed out inactive, so that a test can shape the volume or start capturing the log
        // before the component wakes.
        object->SetActive(false);
        auto* start = object->AddComponent<T>();
        start->settings = {{0, 0.0f, 0.0f}, {1, -0.5f, 1.0f}, {2, 0.5f, -2.0f}};
        return start;
    }

    Engine::OrbitalFollow* orbit = nullptr;
};

TEST_F(OrbitStartTest, TheLocalHerosTeamSetsTheStartingAnglesWhenItSpawnsAndChangesTeam) {
    Initialization()->gameObject()->SetActive(true);
    orbit->HorizontalAxis.Value = 33.0f;
    Step();
    EXPECT_FLOAT_EQ(orbit->HorizontalAxis.Value, 0.0f) << "team 0 at the first frame";
    const Presented own = LocalHeroAt({});
    Character::Hero::OnSpawned.Invoke(own.hero);
    EXPECT_FLOAT_EQ(orbit->HorizontalAxis.Value, -90.0f) << "halfway towards the minimum";
    EXPECT_FLOAT_EQ(orbit->VerticalAxis.Value, 1.0f);
    // The new team comes with the event. Its share of 0.5 gives 90, and its vertical share of -2
    // is cut to -1, which is the range's minimum of 0.
    ModeEventsBase::RaiseOnPlayerTeamChanged(own.record, 2);
    EXPECT_FLOAT_EQ(orbit->HorizontalAxis.Value, 90.0f);
    EXPECT_FLOAT_EQ(orbit->VerticalAxis.Value, 0.0f) << "at most the whole way";
    ModeEventsBase::RaiseOnPlayerTeamChanged(own.record, 7);
    EXPECT_FLOAT_EQ(orbit->HorizontalAxis.Value, 90.0f) << "a team without settings changes nothing";
    // If any player's change were taken, team 1 would turn the axis back to -90.
    const Presented other = HeroOn(2, 1, {});
    ModeEventsBase::RaiseOnPlayerTeamChanged(other.record, 1);
    EXPECT_FLOAT_EQ(orbit->HorizontalAxis.Value, 90.0f) << "another player's change";
}

TEST_F(OrbitStartTest, AnAreasStartingAnglesApplyWhileTheHerosPelvisStandsInIt) {
    auto* area = Initialization<LocalPlayerCameraVolumeOrbitInitialization>();
    area->volume.box.min = {-1.0f, -1.0f, -1.0f};
    area->volume.box.max = {1.0f, 2.0f, 1.0f};
    // In local space the box moves with its object and covers 9..11 in x. Read as world space it
    // would lie around the origin and take in the first spawn there.
    area->volume.localSpace = true;
    area->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    area->gameObject()->SetActive(true);
    orbit->HorizontalAxis.Value = 33.0f;
    Step();
    EXPECT_FLOAT_EQ(orbit->HorizontalAxis.Value, 33.0f) << "not the default area";
    const Presented outside = LocalHeroAt({});
    Character::Hero::OnSpawned.Invoke(outside.hero);
    EXPECT_FLOAT_EQ(orbit->HorizontalAxis.Value, 33.0f);
    outside.hero->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The event is raised again after the move and no frame runs in between, so the pelvis is
    // looked up when the event comes; team 1 then gives -90.
    Character::Hero::OnSpawned.Invoke(outside.hero);
    EXPECT_FLOAT_EQ(orbit->HorizontalAxis.Value, -90.0f);
}

TEST_F(OrbitStartTest, WithoutAnOrbitItSaysSoOnceAndStaysPassive) {
    // SetUp made the orbit, so it has to go before the component wakes; the member pointer must
    // not be used after this.
    Engine::Object::DestroyImmediate(orbit->gameObject());
    Engine::Testing::LogCapture log;
    Initialization()->gameObject()->SetActive(true);
    Step();
    const Presented own = LocalHeroAt({});
    // With an orbit, a spawn would write the angles; without one it must neither crash nor log
    // again, which the exact list of one message checks.
    Character::Hero::OnSpawned.Invoke(own.hero);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"The camera rig's OrbitalFollow component was not found"});
}

TEST_F(OrbitStartTest, AHeadlessProcessHasNoOrbitSetUpAndSaysNothing) {
    // Set before the component wakes. By the end of the first frame it has removed itself while
    // its object stays, so the object can still be asked for it.
    Engine::Application::SetCommandLine({"-batchmode"});
    Engine::Testing::LogCapture log;
    Engine::GameObject* object = Initialization()->gameObject();
    object->SetActive(true);
    Step();
    EXPECT_EQ(object->GetComponent<LocalPlayerCameraOrbitInitialization>(), nullptr);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(CameraTargetsTest, ABoneFollowersOffsetGrowsWithItsHero) {
    const Presented presented = HeroOn(1, 1, {}, true);
    Engine::GameObject* piece = Engine::GameObject::Create("piece", presented.hero->transform());
    auto* follower = piece->AddComponent<FollowHeroBone>();
    follower->SetTarget(presented.Bone(Character::HeroRenderBones::Head));
    follower->interpolate = false;
    follower->offset = {0.0f, 0.5f, 0.0f};
    // At scale 2 the offset of 0.5 becomes 1.0. The head is read after the frame, so a head moved
    // by the scale does not upset the sum.
    presented.hero->Syncher()->SetScale(2.0f);
    Step();
    EXPECT_EQ(follower->Hero(), presented.hero);
    EXPECT_LT(Vector3::Distance(piece->transform()->position(),
                                presented.Bone(Character::HeroRenderBones::Head)->position() +
                                    Vector3(0.0f, 1.0f, 0.0f)),
              1e-4f);
}

TEST_F(CameraTargetsTest, TheDirectionPointerHidesAtRestAndPointsWhereTheStickPushesAsTheCameraSees) {
    Engine::GameObject* view = Engine::GameObject::Create("camera");
    view->SetTag("MainCamera");
    view->AddComponent<Engine::Camera>();
    // Yaw 90 turns the view east and pitch 50 tips it down; the tip must not count, since the
    // pointer is expected level with the pelvis.
    view->transform()->SetRotation(Engine::Quaternion::Euler(50.0f, 90.0f, 0.0f));
    Engine::GameObject* floor = Engine::GameObject::Create("floor");
    floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
    const Presented presented = HeroOn(1, 1, {}, true);
    presented.hero->Syncher()->SetScale(2.0f);
    Engine::GameObject* pointer = Engine::GameObject::Create("pointer", presented.hero->transform());
    auto* shadow = pointer->AddComponent<Components::SpriteShadowProjector>();
    shadow->rayMaxDistance = 5.0f;
    shadow->raycastInterval = 0.0f;
    shadow->rayLayerMask = Engine::LayerMask(~0);
    // The projector leaves the position alone, so the one checked below is the indicator's.
    shadow->setPosition = false;
    shadow->shadowRenderer = Engine::GameObject::Create("sprite")->AddComponent<Engine::SpriteRenderer>();
    auto* indicator = pointer->AddComponent<Other::LocalPlayerDirectionIndicator>();
    indicator->SetTarget(presented.Bone(Character::HeroRenderBones::Pelvis));
    indicator->interpolate = false;
    // With no offset, only the stick's push separates the pointer from the pelvis.
    indicator->offset = {};
    Engine::VirtualInput::SetAxis("horizontal", 0.0f);
    Engine::VirtualInput::SetAxis("vertical", 0.0f);
    Step();
    Step();
    EXPECT_FALSE(shadow->shadowRenderer->enabled()) << "the stick rests";
    Engine::VirtualInput::SetAxis("vertical", 1.0f);
    Step();
    Step();
    EXPECT_TRUE(shadow->shadowRenderer->enabled());
    // The camera looks east: pushed up, the pointer lies 0.5 m east of the pelvis, twice that at scale 2.
    const Vector3 pelvis = presented.Bone(Character::HeroRenderBones::Pelvis)->position();
    EXPECT_LT(Vector3::Distance(pointer->transform()->position(), pelvis + Vector3(1.0f, 0.0f, 0.0f)), 1e-3f);
    // The stick is shared static state and would otherwise stay pushed after this test.
    Engine::VirtualInput::Reset();
}

} // namespace
} // namespace Vorn::Gameplay
