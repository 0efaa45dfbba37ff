// Rigid bodies: gravity, drag, forces, explosions, kinematic moves, frozen axes, resting and rolling.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/tests/PhysicsFixture.h"

#include <cmath>

namespace Engine::PhysicsTests {
namespace {

class BodyTest : public PhysicsTest {
protected:
    Rigidbody* Ball(const Vector3& position, float mass = 1.0f) {
        GameObject* ball = Make("Ball", position);
        ball->AddComponent<SphereCollider>();
        auto* body = ball->AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }
    GameObject* Ground(const Quaternion& tilt = Quaternion::identity) {
        GameObject* ground = Make("Ground", Vector3(0, -0.5f, 0));
        ground->transform()->SetRotation(tilt);
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 40));
        return ground;
    }
};

TEST_F(BodyTest, FallingBodyMatchesFreeFall) {
    Rigidbody* body = Ball(Vector3(0, 10, 0));
    const int n = 64;
    Run(n);
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    // Semi-implicit Euler: each step moves by the velocity after that step's gravity.
    const float expected = 10.0f - 9.81f * kDt * kDt * (n * (n + 1) / 2.0f);
    EXPECT_NEAR(body->transform()->position().y, expected, 1e-3f);
}

TEST_F(BodyTest, DragFollowsTheEngineModel) {
    Rigidbody* body = Ball(Vector3(0, 100, 0));
    body->SetDrag(2.0f);
    float v = 0.0f;
    for (int i = 0; i < 32; ++i) {
        v = (v - 9.81f * kDt) * (1.0f - 2.0f * kDt);
    }
    Run(32);
    EXPECT_NEAR(body->velocity().y, v, 1e-4f);
    EXPECT_GT(body->velocity().y, -9.81f * 0.5f);
}

TEST_F(BodyTest, GravityFlagAndWorldGravity) {
    Rigidbody* floating = Ball(Vector3(0, 10, 0));
    floating->SetUseGravity(false);
    Physics::SetGravity(Vector3(0, -21, 0));
    Rigidbody* falling = Ball(Vector3(5, 10, 0));
    Run(16);
    EXPECT_FLOAT_EQ(floating->velocity().y, 0.0f);
    EXPECT_NEAR(falling->velocity().y, -21.0f * 16 * kDt, 1e-4f);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -21, 0));
}

struct ForceCase {
    ForceMode mode;
    float expectedChange; // of velocity, for 4 N along x on 2 kg over one step
};

class ForceModeTest : public BodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityAsSpecified) {
    Rigidbody* body = Ball(Vector3(0, 10, 0), 2.0f);
    body->SetUseGravity(false);
    body->AddForce(Vector3(4, 0, 0), GetParam().mode);
    Run(1);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedChange, 1e-6f);
    Run(1);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedChange, 1e-6f) << "applied once";
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 4.0f / 2.0f * kDt},
                                           ForceCase{ForceMode::Acceleration, 4.0f * kDt},
                                           ForceCase{ForceMode::Impulse, 4.0f / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 4.0f}));

TEST_F(BodyTest, TorqueModesUseTheInertia) {
    Rigidbody* body = Ball(Vector3(0, 10, 0), 2.0f);
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    const float inertia = 0.4f * 2.0f * 0.25f; // solid ball, radius 0.5
    EXPECT_NEAR(body->inertiaTensor().x, inertia, 1e-5f);
    body->AddTorque(Vector3(0, 0.1f, 0), ForceMode::Impulse);
    Run(1);
    EXPECT_NEAR(body->angularVelocity().y, 0.1f / inertia, 1e-4f);
    body->SetAngularVelocity(Vector3::zero);
    body->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    body->AddRelativeTorque(Vector3(0, 1, 0), ForceMode::VelocityChange);
    Run(1);
    // The body's up is the world's -x after the turn.
    EXPECT_NEAR(body->angularVelocity().x, -1.0f, 1e-4f);
}

TEST_F(BodyTest, InertiaTensorCanBeScaled) {
    Rigidbody* body = Ball(Vector3(0, 10, 0), 2.0f);
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    const Vector3 before = body->inertiaTensor();
    body->SetInertiaTensor(before * 10.0f);
    body->AddTorque(Vector3(0, 1, 0), ForceMode::Impulse);
    Run(1);
    EXPECT_NEAR(body->angularVelocity().y, 1.0f / (before.y * 10.0f), 1e-4f);
}

TEST_F(BodyTest, MaxAngularVelocityClampsSpin) {
    Rigidbody* body = Ball(Vector3(0, 10, 0));
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    body->SetMaxAngularVelocity(20.0f);
    body->AddTorque(Vector3(0, 500, 0), ForceMode::VelocityChange);
    Run(1);
    EXPECT_NEAR(body->angularVelocity().Magnitude(), 20.0f, 1e-3f);
}

TEST_F(BodyTest, ExplosionFallsOffFromItsRealPositionAndTheModifierOnlyTiltsIt) {
    // Force 10, radius 2.3, modifier 1, velocity change: |dv| = 10 (1 - d / 2.3) at centre distance d,
    // nothing beyond the radius; the push points away from the blast lowered by 1 m. Distances are to
    // the body's centre: a 1 m ball whose surface is inside the radius but centre beyond gets nothing.
    struct Case {
        float distance;
        float ballRadius;
        float speed;
    };
    const Case cases[] = {
        {0.0f, 0.5f, 10.0f}, {1.0f, 0.5f, 5.65f}, {2.2f, 0.5f, 0.43f},
        {2.2f, 1.0f, 0.43f}, {2.4f, 0.5f, 0.0f},  {2.5f, 1.0f, 0.0f},
    };
    const Vector3 blast(0, 10, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.distance << " r " << c.ballRadius);
        Rigidbody* body = Ball(blast + Vector3(c.distance, 0, 0), 3.0f);
        body->GetComponent<SphereCollider>()->SetRadius(c.ballRadius);
        body->SetUseGravity(false);
        body->AddExplosionForce(10.0f, blast, 2.3f, 1.0f, ForceMode::VelocityChange);
        Run(1);
        const Vector3 v = body->velocity();
        EXPECT_NEAR(v.Magnitude(), c.speed, 0.01f);
        if (c.speed > 0.0f) {
            const Vector3 direction = Vector3(c.distance, 1, 0).Normalized();
            EXPECT_NEAR(Vector3::Angle(v, direction), 0.0f, 0.1f);
        }
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(BodyTest, ExplosionForceModeScalesByMassAndStep) {
    // Force mode: 10 N for one step on 2 kg at 1 m of a 2.3 m blast.
    Rigidbody* body = Ball(Vector3(0, 10, 1), 2.0f);
    body->SetUseGravity(false);
    body->AddExplosionForce(10.0f, Vector3(0, 10, 0), 2.3f, 0.0f, ForceMode::Force);
    Run(1);
    EXPECT_NEAR(body->velocity().z, 5.652f * kDt / 2.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-6f);
}

// Bodies at (0, 10, 0) of 2 kg whose centre of mass is at (0, 10, 1): a 1 m ball or cube, on the object
// or on a child, the offset in the collider's centre, the child's place or both.
struct MassLayout {
    const char* name;
    bool box;
    bool onChild;
    Vector3 childPosition;
    Vector3 center;
    bool bodyFirst;
    float inertia; // about any axis through the centre
};

const MassLayout kMassLayouts[] = {
    {"ball offset", false, false, Vector3::zero, Vector3(0, 0, 1), true, 0.4f * 2.0f * 0.25f},
    {"ball on a child", false, true, Vector3(0, 0, 1), Vector3::zero, false, 0.4f * 2.0f * 0.25f},
    {"ball offset on a child", false, true, Vector3(0, 0, 0.5f), Vector3(0, 0, 0.5f), true,
     0.4f * 2.0f * 0.25f},
    {"cube offset", true, false, Vector3::zero, Vector3(0, 0, 1), false, 2.0f * 2.0f / 12.0f},
    {"cube on a child", true, true, Vector3(0, 0, 1), Vector3::zero, true, 2.0f * 2.0f / 12.0f},
    {"cube offset on a child", true, true, Vector3(0, 0, 0.25f), Vector3(0, 0, 0.75f), false,
     2.0f * 2.0f / 12.0f},
};

Rigidbody* MakeLayout(const MassLayout& layout) {
    GameObject* object = GameObject::Create("Body");
    object->transform()->SetPosition(Vector3(0, 10, 0));
    Rigidbody* body = layout.bodyFirst ? object->AddComponent<Rigidbody>() : nullptr;
    GameObject* holder = object;
    if (layout.onChild) {
        holder = GameObject::Create("Part", object->transform());
        holder->transform()->SetLocalPosition(layout.childPosition);
    }
    if (layout.box) {
        holder->AddComponent<BoxCollider>()->SetCenter(layout.center);
    } else {
        holder->AddComponent<SphereCollider>()->SetCenter(layout.center);
    }
    if (body == nullptr) {
        body = object->AddComponent<Rigidbody>();
    }
    body->SetMass(2.0f);
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    return body;
}

TEST_F(BodyTest, BlastsAndPushesFindTheCentreOfMassFromTheFrameTheBodyIsMade) {
    // Each body is blasted or pushed in the frame it is made, or after a step: alike, as the real centre
    // (0, 10, 1) says. A blast at (0, 10, 2), 1 m off: |dv| = 10 (1 - 1 / 2.3) along -z, no spin. 1 N s
    // through the centre: 0.5 m/s, no spin. 1 N s along z at 0.5 m above it: 0.5 m/s and 0.5 / I rad/s
    // about x.
    struct Action {
        const char* name;
        void (*apply)(Rigidbody&);
        Vector3 velocity;
        bool spins;
    };
    const Action actions[] = {
        {"blast",
         [](Rigidbody& b) {
             b.AddExplosionForce(10.0f, Vector3(0, 10, 2), 2.3f, 0.0f, ForceMode::VelocityChange);
         },
         Vector3(0, 0, -10.0f * (1.0f - 1.0f / 2.3f)), false},
        {"push through the centre",
         [](Rigidbody& b) { b.AddForceAtPosition(Vector3(1, 0, 0), Vector3(0, 10, 1), ForceMode::Impulse); },
         Vector3(0.5f, 0, 0), false},
        {"push above the centre",
         [](Rigidbody& b) {
             b.AddForceAtPosition(Vector3(0, 0, 1), Vector3(0, 10.5f, 1), ForceMode::Impulse);
         },
         Vector3(0, 0, 0.5f), true},
    };
    for (const MassLayout& layout : kMassLayouts) {
        for (const Action& action : actions) {
            for (const bool stepped : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << layout.name << ", " << action.name << (stepped ? ", stepped" : ", fresh"));
                Rigidbody* body = MakeLayout(layout);
                if (stepped) {
                    Run(1);
                }
                EXPECT_LT(Vector3::Distance(body->worldCenterOfMass(), Vector3(0, 10, 1)), 1e-5f);
                action.apply(*body);
                Run(1);
                EXPECT_LT(Vector3::Distance(body->velocity(), action.velocity), 1e-4f);
                const Vector3 spin = action.spins ? Vector3(0.5f / layout.inertia, 0, 0) : Vector3::zero;
                EXPECT_LT(Vector3::Distance(body->angularVelocity(), spin), 1e-3f);
                Object::DestroyImmediate(body->gameObject());
            }
        }
    }
}

TEST_F(BodyTest, TheCentreOfMassFollowsItsCollidersAtOnce) {
    // A ball of radius 0.5 on the object at (0, 10, 0) and a 1 m cube on a child 2 m along z, stepped once;
    // then one change. The centre is the colliders' centres weighted by volume, right after the change
    // (a blast reads it), and the object does not jump when the centre moves under it.
    const float ball = 4.0f / 3.0f * 3.14159265f * 0.125f;
    struct Change {
        const char* name;
        void (*apply)(Rigidbody&);
        float centreZ;
    };
    const Change changes[] = {
        {"none", [](Rigidbody&) {}, 2.0f / (1.0f + ball)},
        {"cube resized",
         [](Rigidbody& b) { b.GetComponentInChildren<BoxCollider>()->SetSize(Vector3(2, 2, 2)); },
         16.0f / (8.0f + ball)},
        {"ball resized", [](Rigidbody& b) { b.GetComponent<SphereCollider>()->SetRadius(1.0f); },
         2.0f / (1.0f + 8.0f * ball)},
        {"cube moved",
         [](Rigidbody& b) {
             b.GetComponentInChildren<BoxCollider>()->transform()->SetLocalPosition(Vector3(0, 0, -2));
         },
         -2.0f / (1.0f + ball)},
        {"cube disabled", [](Rigidbody& b) { b.GetComponentInChildren<BoxCollider>()->SetEnabled(false); },
         0.0f},
        {"ball removed", [](Rigidbody& b) { Object::DestroyImmediate(b.GetComponent<SphereCollider>()); },
         2.0f},
        {"ball added",
         [](Rigidbody& b) {
             GameObject* part = GameObject::Create("Extra", b.transform());
             part->transform()->SetLocalPosition(Vector3(0, 0, -1));
             part->AddComponent<SphereCollider>();
         },
         (2.0f - ball) / (1.0f + 2.0f * ball)},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Rigidbody* body = Ball(Vector3(0, 10, 0));
        body->SetUseGravity(false);
        GameObject* arm = Make("Arm", Vector3(0, 10, 2), body->gameObject());
        arm->AddComponent<BoxCollider>();
        Run(1);
        change.apply(*body);
        const Vector3 centre(0, 10, change.centreZ);
        EXPECT_LT(Vector3::Distance(body->worldCenterOfMass(), centre), 1e-4f);
        body->AddExplosionForce(10.0f, centre + Vector3(0, 0, 1), 2.3f, 0.0f, ForceMode::VelocityChange);
        Run(1);
        EXPECT_NEAR(body->velocity().z, -10.0f * (1.0f - 1.0f / 2.3f), 1e-3f);
        EXPECT_LT(body->angularVelocity().Magnitude(), 1e-3f);
        EXPECT_NEAR(body->transform()->position().z, body->velocity().z * kDt, 1e-4f) << "no jump";
        EXPECT_LT(Vector3::Distance(body->transform()->position(), Vector3(0, 10, 0)), 0.1f);
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(BodyTest, BoxRestsOnAPlane) {
    Ground();
    GameObject* box = Make("Box", Vector3(0, 1, 0));
    box->AddComponent<BoxCollider>();
    auto* body = box->AddComponent<Rigidbody>();
    Run(192);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body->velocity().Magnitude(), 0.0f, 0.05f);
    EXPECT_LT(Quaternion::Angle(box->transform()->rotation(), Quaternion::identity), 1.0f);
}

TEST_F(BodyTest, SphereRollsDownASlope) {
    const float slope = 20.0f;
    const Quaternion tilt = Quaternion::Euler(0, 0, slope); // the surface falls towards -x
    Ground(tilt);
    // Resting on the surface: the ground's centre, out along the surface normal by half its thickness and
    // the ball's radius.
    Rigidbody* ball = Ball(Vector3(0, -0.5f, 0) + tilt * Vector3::up * 1.0f);
    ball->SetAngularDrag(0.0f);
    Run(16);
    const float start = ball->velocity().Magnitude();
    Run(64);
    const float speedGain = ball->velocity().Magnitude() - start;
    // Rolling without slipping: a = 5/7 g sin(slope).
    const float expected = 5.0f / 7.0f * 9.81f * std::sin(slope * 3.14159265f / 180.0f) * 64 * kDt;
    EXPECT_NEAR(speedGain, expected, expected * 0.1f);
    EXPECT_LT(ball->velocity().x, 0.0f);
    EXPECT_GT(ball->angularVelocity().Magnitude(), 1.0f) << "it rolls, not slides";
}

TEST_F(BodyTest, KinematicMovePositionCarriesARestingBox) {
    GameObject* platform = Make("Platform", Vector3(0, 0, 0));
    platform->AddComponent<BoxCollider>()->SetSize(Vector3(6, 1, 6));
    auto* mover = platform->AddComponent<Rigidbody>();
    mover->SetIsKinematic(true);
    GameObject* box = Make("Box", Vector3(0, 1.0f, 0));
    box->AddComponent<BoxCollider>();
    box->AddComponent<Rigidbody>();
    Run(64); // settle
    const float startX = box->transform()->position().x;
    for (int i = 1; i <= 64; ++i) {
        mover->MovePosition(Vector3(i * 1.0f * kDt, 0, 0)); // 1 m/s
        Run(1);
    }
    EXPECT_NEAR(platform->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(box->transform()->position().x - startX, 1.0f, 0.1f);
    EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.05f);
}

TEST_F(BodyTest, KinematicChildFollowsItsTurningParentAtTheNextStep) {
    // A turntable without a body turns each step; a kinematic foot on it, off its axis, must be where the
    // turn put it after the next step, and a dynamic body held by a fixed joint to it must come along.
    struct Case {
        const char* name;
        float degreesPerStep;
        Vector3 footOffset;
    };
    const Case cases[] = {
        {"-10 degrees a step", -10.0f, Vector3(0.3f, 0.1f, 0.0f)},
        {"+10 degrees a step", 10.0f, Vector3(0.3f, 0.1f, 0.0f)},
        {"-45 degrees a step, foot in front", -45.0f, Vector3(0.0f, 0.1f, -0.4f)},
        {"-2 degrees a step, far foot", -2.0f, Vector3(1.5f, 0.1f, 0.5f)},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 10.0f; // each case apart from the others
        GameObject* table = Make("Turntable", Vector3(x, 0, 2));
        GameObject* foot = Make("Foot", table->transform()->position() + c.footOffset, table);
        foot->AddComponent<SphereCollider>()->SetRadius(0.1f);
        auto* footBody = foot->AddComponent<Rigidbody>();
        footBody->SetIsKinematic(true);
        GameObject* leg = Make("Leg", foot->transform()->position() + Vector3(0, 0.5f, 0));
        leg->AddComponent<SphereCollider>()->SetRadius(0.1f);
        auto* legBody = leg->AddComponent<Rigidbody>();
        legBody->SetUseGravity(false);
        leg->AddComponent<FixedJoint>()->SetConnectedBody(footBody);
        Run(1);
        for (int step = 1; step <= 6; ++step) {
            table->transform()->Rotate(Vector3::up, c.degreesPerStep, Space::Self);
            const Vector3 expected =
                table->transform()->position() +
                Quaternion::AngleAxis(c.degreesPerStep * step, Vector3::up) * c.footOffset;
            Run(1);
            EXPECT_LT(Vector3::Distance(foot->transform()->position(), expected), 1e-4f) << "step " << step;
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(expected - Vector3(0, 1, 0), Vector3::up, hit, 1.0f))
                << "step " << step;
            EXPECT_EQ(hit.collider->gameObject(), foot) << "the simulated foot is where the turn put it";
        }
        Run(16);
        const Vector3 legExpected = foot->transform()->position() + Vector3(0, 0.5f, 0);
        EXPECT_LT(Vector3::Distance(leg->transform()->position(), legExpected), 0.02f);
    }
}

TEST_F(BodyTest, FrozenRotationAxesStayFrozen) {
    Ground();
    GameObject* capsule = Make("Capsule", Vector3(0, 1.2f, 0));
    capsule->AddComponent<CapsuleCollider>();
    auto* body = capsule->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    body->AddTorque(Vector3(5, 3, 5), ForceMode::VelocityChange);
    body->AddForce(Vector3(2, 0, 0), ForceMode::VelocityChange);
    Run(64);
    const Vector3 up = capsule->transform()->up();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "still upright";
    EXPECT_NEAR(body->angularVelocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(body->angularVelocity().z, 0.0f, 1e-6f);
}

TEST_F(BodyTest, FrozenPositionAxis) {
    Rigidbody* body = Ball(Vector3(0, 5, 0));
    body->SetConstraints(RigidbodyConstraints::FreezePositionY);
    body->AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
    Run(32);
    EXPECT_FLOAT_EQ(body->transform()->position().y, 5.0f);
    EXPECT_NEAR(body->transform()->position().x, 32 * kDt, 1e-4f);
}

TEST_F(BodyTest, WritingTheTransformMovesTheBody) {
    Rigidbody* body = Ball(Vector3(0, 10, 0));
    Run(8);
    const Vector3 v = body->velocity();
    body->transform()->SetPosition(Vector3(7, 20, 0));
    Run(1);
    EXPECT_NEAR(body->transform()->position().x, 7.0f, 1e-5f);
    EXPECT_NEAR(body->transform()->position().y, 20.0f + (v.y - 9.81f * kDt) * kDt, 1e-4f) << "velocity kept";
}

TEST_F(BodyTest, DeactivationRemovesAndValuesWrittenMeanwhileWin) {
    Ground();
    Rigidbody* body = Ball(Vector3(0, 10, 0));
    Run(16);
    body->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 20, 0), Vector3::down, 9.0f, Physics::AllLayers));
    body->transform()->SetPosition(Vector3(3, 4, 0));
    body->SetVelocity(Vector3::zero);
    Run(16); // nothing moves while out
    EXPECT_EQ(body->transform()->position(), Vector3(3, 4, 0));
    body->gameObject()->SetActive(true);
    Run(1);
    EXPECT_NEAR(body->transform()->position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().y, -9.81f * kDt, 1e-4f);
}

TEST_F(BodyTest, CentreOfMassShiftsTheTurningPoint) {
    Rigidbody* body = Ball(Vector3(0, 10, 0));
    body->SetUseGravity(false);
    body->SetCenterOfMass(Vector3(1, 0, 0));
    EXPECT_EQ(body->worldCenterOfMass(), Vector3(1, 10, 0));
    body->SetAngularDrag(0);
    body->SetAngularVelocity(Vector3(0, 1, 0));
    Run(32);
    // The object's origin circles the centre of mass at 1 m.
    EXPECT_NEAR(Vector3::Distance(body->transform()->position(), Vector3(1, 10, 0)), 1.0f, 1e-3f);
}

TEST_F(BodyTest, KinematicToggleStopsAndRestoresSimulation) {
    Rigidbody* body = Ball(Vector3(0, 10, 0));
    Run(16);
    body->SetIsKinematic(true);
    Run(1);
    const Vector3 held = body->transform()->position();
    Run(16);
    EXPECT_EQ(body->transform()->position(), held);
    EXPECT_EQ(body->velocity(), Vector3::zero);
    body->AddForce(Vector3(0, 100, 0), ForceMode::VelocityChange);
    Run(1);
    EXPECT_EQ(body->transform()->position(), held) << "forces do not move kinematic bodies";
    body->SetIsKinematic(false);
    Run(8);
    EXPECT_NEAR(body->velocity().y, -9.81f * 8 * kDt, 1e-3f) << "falls again from rest";
}

TEST_F(BodyTest, MaxDepenetrationVelocityLimitsThePushOut) {
    Ground();
    Rigidbody* slow = Ball(Vector3(0, 0.3f, 0)); // 0.2 m into the ground
    slow->SetUseGravity(false);
    slow->SetMaxDepenetrationVelocity(0.5f);
    Rigidbody* fast = Ball(Vector3(3, 0.3f, 0));
    fast->SetUseGravity(false);
    Run(4);
    EXPECT_LT(slow->transform()->position().y, 0.3f + 4 * 0.5f * kDt + 1e-3f);
    EXPECT_GT(fast->transform()->position().y, slow->transform()->position().y);
}

} // namespace
} // namespace Engine::PhysicsTests
