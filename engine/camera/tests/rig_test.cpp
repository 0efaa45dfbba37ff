#include "engine/camera/CameraBrain.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseManager.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/RotationComposer.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

/// Switches a virtual camera's follow target in its LateUpdate, as game code does.
class FollowSwitcher : public Behaviour {
    ENGINE_TYPE("Tests.FollowSwitcher")
public:
    std::function<void()> onLateUpdate;

protected:
    void LateUpdate() override {
        if (onLateUpdate) {
            onLateUpdate();
        }
    }
};

class RigTest : public ::testing::Test {
protected:
    RigTest() {
        Screen::Reset();
        ImpulseManager::Clear();
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject()->AddComponent<CameraBrain>();
        auto* object = GameObject::Create("Rig Camera");
        rig = object->AddComponent<VirtualCamera>();
        orbit = object->AddComponent<OrbitalFollow>();
        composer = object->AddComponent<RotationComposer>();
    }
    ~RigTest() override { ImpulseManager::Clear(); }

    static Transform* Point(const std::string& name, const Vector3& position) {
        auto* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object->transform();
    }

    Testing::EngineScope engine;
    Camera* camera = nullptr;
    VirtualCamera* rig = nullptr;
    OrbitalFollow* orbit = nullptr;
    RotationComposer* composer = nullptr;
};

TEST(InputAxisTest, ClampsOrWrapsIntoItsRange) {
    struct Case {
        bool wrap;
        float value, expected;
    };
    const Case cases[] = {
        {false, 200.0f, 180.0f}, {false, -200.0f, -180.0f}, {false, 10.0f, 10.0f},
        {true, 190.0f, -170.0f}, {true, -190.0f, 170.0f},   {true, 540.0f, -180.0f},
    };
    for (const auto& c : cases) {
        InputAxis axis{0.0f, {-180.0f, 180.0f}, 0.0f, c.wrap};
        EXPECT_FLOAT_EQ(axis.ClampValue(c.value), c.expected) << c.value << (c.wrap ? " wrapping" : "");
    }
    InputAxis vertical{0.25f, {0.0f, 1.0f}, 0.5f, false};
    EXPECT_FLOAT_EQ(vertical.GetNormalizedValue(), 0.25f);
}

TEST_F(RigTest, ThreeRingsAreJoinedByASplineAndTheRadialAxisScalesThem) {
    orbit->Rings.Bottom = {0.0f, 2.0f};
    orbit->Rings.Center = {2.0f, 4.0f};
    orbit->Rings.Top = {6.0f, 2.0f};
    orbit->Rings.SplineCurvature = 0.0f;
    struct Case {
        float vertical;
        Vector2 ring; // (radius, height)
    };
    const Case cases[] = {{0.0f, {2, 0}}, {0.5f, {4, 2}}, {1.0f, {2, 6}}, {0.25f, {3, 1}}, {0.75f, {3, 4}}};
    for (const auto& c : cases) {
        orbit->VerticalAxis.Value = c.vertical;
        const Vector2 p = orbit->RingPoint(orbit->VerticalAxis.GetNormalizedValue());
        EXPECT_NEAR(p.x, c.ring.x, 1e-4f) << c.vertical;
        EXPECT_NEAR(p.y, c.ring.y, 1e-4f) << c.vertical;
    }
    orbit->Rings.SplineCurvature = 1.0f;
    orbit->VerticalAxis.Value = 0.25f;
    EXPECT_GT(orbit->RingPoint(0.25f).x, 3.0f) << "curvature bends the path outwards between the rings";

    orbit->VerticalAxis.Value = 0.5f;
    orbit->HorizontalAxis.Value = 90.0f;
    orbit->RadialAxis = InputAxis{2.0f, {0.5f, 3.0f}, 1.0f, false};
    ExpectNear(orbit->GetCameraPosition(Vector3(1, 0, 0)), Vector3(1 - 8, 4, 0));
}

TEST_F(RigTest, SphereOrbitUsesDegreesAndRadius) {
    orbit->OrbitStyle = OrbitalFollow::OrbitStyles::Sphere;
    orbit->Radius = 10.0f;
    orbit->VerticalAxis = InputAxis{90.0f, {-10.0f, 90.0f}, 17.5f, false};
    ExpectNear(orbit->GetCameraPosition(Vector3::zero), Vector3(0, 10, 0));
    orbit->VerticalAxis.Value = 0.0f;
    orbit->HorizontalAxis.Value = 180.0f;
    ExpectNear(orbit->GetCameraPosition(Vector3::zero), Vector3(0, 0, 10));
}

TEST_F(RigTest, TargetGroupMembersAndWeightedAveragePosition) {
    auto* group = GameObject::Create("Group")->AddComponent<TargetGroup>();
    auto* a = Point("A", Vector3(0, 0, 0));
    auto* b = Point("B", Vector3(4, 0, 0));
    EXPECT_TRUE(group->IsEmpty());
    group->AddMember(a, 1.0f, 1.0f);
    group->AddMember(b, 3.0f, 0.5f);
    group->AddMember(b, 9.0f, 9.0f);
    EXPECT_EQ(group->memberCount(), 2);
    EXPECT_EQ(group->FindMember(b), 1);
    ExpectNear(group->Position(), Vector3(3, 0, 0));
    EXPECT_NEAR(group->Radius(), 4.0f, 1e-5f);
    group->RemoveMember(b);
    EXPECT_EQ(group->memberCount(), 1);
    EXPECT_EQ(group->FindMember(b), -1);
    Object::DestroyImmediate(a->gameObject());
    EXPECT_TRUE(group->IsEmpty()) << "a destroyed member does not count";
    group->transform()->SetPosition(Vector3(7, 7, 7));
    ExpectNear(group->Position(), Vector3(7, 7, 7));
}

TEST_F(RigTest, TheOrbitRigFramesATargetGroupOfTwoMembers) {
    auto* group = GameObject::Create("Group")->AddComponent<TargetGroup>();
    auto* left = Point("Left", Vector3(-2, 0, 10));
    auto* right = Point("Right", Vector3(2, 0, 12));
    group->AddMember(left, 1.0f, 1.0f);
    group->AddMember(right, 1.0f, 1.0f);
    rig->SetFollow(group->transform());
    composer->Composition.ScreenPosition = Vector2(0.1f, -0.1f);

    Application::Step(0.02f);

    ExpectNear(group->transform()->position(), Vector3(0, 0, 11));
    ExpectNear(camera->transform()->position(), orbit->GetCameraPosition(Vector3(0, 0, 11)));
    const Vector3 centre = camera->WorldToViewportPoint(Vector3(0, 0, 11));
    EXPECT_NEAR(centre.x, 0.6f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.4f, 1e-3f);
    for (const auto* member : {left, right}) {
        const Vector3 v = camera->WorldToViewportPoint(member->position());
        EXPECT_GT(v.z, 0.0f);
        EXPECT_TRUE(v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f) << member->name();
    }
    const Vector3 up = camera->transform()->rotation() * Vector3::right;
    EXPECT_NEAR(up.y, 0.0f, 1e-4f) << "the camera never rolls";
}

TEST_F(RigTest, DeadZoneHoldsTheCameraUntilTheTargetLeavesIt) {
    auto* target = Point("Hero", Vector3(0, 0, 0));
    rig->SetFollow(target);
    orbit->OrbitStyle = OrbitalFollow::OrbitStyles::Sphere;
    Application::Step(0.02f);
    composer->Composition.DeadZone = {true, Vector2(0.2f, 0.2f)};
    // Look from a fixed place: only the aim follows the target.
    orbit->SetEnabled(false);
    const Quaternion before = camera->transform()->rotation();

    target->SetPosition(Vector3(0.3f, 0, 0));
    Application::Step(0.02f);
    EXPECT_EQ(camera->transform()->rotation(), before) << "inside the dead zone";
    target->SetPosition(Vector3(5, 0, 0));
    Application::Step(0.02f);
    EXPECT_NE(camera->transform()->rotation(), before);
    const Vector3 seen = camera->WorldToViewportPoint(target->position());
    EXPECT_NEAR(seen.x, 0.6f, 1e-3f) << "brought back to the zone's edge";
}

TEST_F(RigTest, TheRigKeepsAxisValuesInTheirRanges) {
    rig->SetFollow(Point("Hero", Vector3::zero));
    orbit->HorizontalAxis.Value = 200.0f; // wraps
    orbit->VerticalAxis.Value = 1.5f;     // clamps
    Application::Step(0.02f);
    EXPECT_FLOAT_EQ(orbit->HorizontalAxis.Value, -160.0f);
    EXPECT_FLOAT_EQ(orbit->VerticalAxis.Value, 1.0f);
}

TEST_F(RigTest, AFollowTargetSwitchedInLateUpdateCountsInTheSameFrame) {
    auto* first = Point("First", Vector3(0, 0, 0));
    auto* second = Point("Second", Vector3(50, 0, 0));
    rig->SetFollow(first);
    auto* switcher = GameObject::Create("Manager")->AddComponent<FollowSwitcher>();
    Application::Step(0.02f);
    switcher->onLateUpdate = [&] { rig->SetFollow(second); };
    Application::Step(0.02f);
    ExpectNear(camera->transform()->position(), orbit->GetCameraPosition(second->position()));
}

TEST_F(RigTest, TheBrainTakesTheLiveCamerasLensAndPriority) {
    rig->Lens.FarClipPlane = 1000.0f;
    rig->Lens.FieldOfView = 40.0f;
    Application::Step(0.02f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 1000.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
    auto* other = GameObject::Create("Other")->AddComponent<VirtualCamera>();
    other->transform()->SetPosition(Vector3(0, 100, 0));
    other->Priority = 20;
    Application::Step(0.02f);
    EXPECT_EQ(CameraBrain::ActiveVirtualCamera(), other);
    ExpectNear(camera->transform()->position(), Vector3(0, 100, 0));
    other->SetEnabled(false);
    EXPECT_EQ(CameraBrain::ActiveVirtualCamera(), rig);
}

TEST_F(RigTest, TheLiveCameraFollowsEnablingActivationAndDestruction) {
    struct Case {
        const char* name;
        std::function<void(VirtualCamera&)> change;
        bool otherLive;
    };
    const Case cases[] = {
        {"enabled", [](VirtualCamera&) {}, true},
        {"disabled", [](VirtualCamera& c) { c.SetEnabled(false); }, false},
        {"disabled and enabled again",
         [](VirtualCamera& c) {
             c.SetEnabled(false);
             c.SetEnabled(true);
         },
         true},
        {"its object deactivated", [](VirtualCamera& c) { c.gameObject()->SetActive(false); }, false},
        {"its parent deactivated and activated again",
         [](VirtualCamera& c) {
             c.transform()->parent()->gameObject()->SetActive(false);
             c.transform()->parent()->gameObject()->SetActive(true);
         },
         true},
        {"destroyed at once", [](VirtualCamera& c) { Object::DestroyImmediate(c.gameObject()); }, false},
        {"destroyed at the frame's end", [](VirtualCamera& c) { Object::Destroy(c.gameObject()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* parent = GameObject::Create("Holder");
        auto* other = GameObject::Create("Other", parent->transform())->AddComponent<VirtualCamera>();
        other->transform()->SetPosition(Vector3(0, 100, 0));
        other->Priority = 20;
        Application::Step(0.02f);
        ASSERT_EQ(CameraBrain::ActiveVirtualCamera(), other);
        const Ref<VirtualCamera> kept = other;
        c.change(*other);
        // A destruction pending until the frame's end still counts in that frame.
        Application::Step(0.02f);
        Application::Step(0.02f);
        EXPECT_EQ(CameraBrain::ActiveVirtualCamera(), c.otherLive ? kept.Get() : rig);
        EXPECT_EQ(camera->transform()->position().y > 50.0f, c.otherLive);
        Object::DestroyImmediate(parent);
    }
}

TEST_F(RigTest, OnlyGroupsOnActiveObjectsMoveToTheirMembers) {
    auto* group = GameObject::Create("Group")->AddComponent<TargetGroup>();
    group->AddMember(Point("Member", Vector3(4, 0, 0)), 1.0f, 0.5f);
    group->gameObject()->SetActive(false);
    Application::Step(0.02f);
    ExpectNear(group->transform()->position(), Vector3(0, 0, 0));
    group->gameObject()->SetActive(true);
    Application::Step(0.02f);
    ExpectNear(group->transform()->position(), Vector3(4, 0, 0));
}

TEST_F(RigTest, ImpulsesCarryTheirVelocityAndEnvelopeAndShakeListeners) {
    auto* source = GameObject::Create("Shaker")->AddComponent<ImpulseSource>();
    auto& envelope = source->ImpulseDefinition.TimeEnvelope;
    envelope.AttackTime = 0.1f;
    envelope.DecayTime = 0.2f;
    envelope.SustainTime = 0.5f - envelope.AttackTime - envelope.DecayTime;
    EXPECT_FLOAT_EQ(envelope.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(envelope.Value(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(envelope.Value(0.2f), 1.0f);
    EXPECT_FLOAT_EQ(envelope.Value(0.6f), 0.0f);

    rig->gameObject()->AddComponent<ImpulseListener>();
    source->GenerateImpulseWithVelocity(Vector3(0, 0, -2));
    EXPECT_EQ(source->lastVelocity(), Vector3(0, 0, -2));
    ASSERT_EQ(ImpulseManager::ActiveImpulses().size(), 1u);
    EXPECT_FLOAT_EQ(ImpulseManager::ActiveImpulses()[0].definition.TimeEnvelope.SustainTime, 0.2f);

    Application::Step(0.2f);
    const auto* listener = rig->GetComponent<ImpulseListener>();
    // Full strength at 0.2 s, one shake per second: -2 x cos(0.4 pi) along the velocity.
    ExpectNear(listener->lastDisplacement, Vector3(0, 0, -2.0f * std::cos(0.4f * Mathf::PI)), 1e-4f);
    Application::Step(0.35f);
    EXPECT_TRUE(ImpulseManager::ActiveImpulses().empty());
    EXPECT_EQ(listener->lastDisplacement, Vector3::zero);

    source->GenerateImpulseWithForce(2.0f);
    EXPECT_EQ(source->lastVelocity(), Vector3(0, -2, 0));
    EXPECT_EQ(source->emitCount(), 2);
}

} // namespace
} // namespace Engine
