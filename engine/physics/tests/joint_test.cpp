// Joints: drives, limits, breaking, reconnection, and a driven leg.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/tests/PhysicsFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::PhysicsTests {
namespace {

// Records what the physics reports when a joint breaks. The tests add it to the object that
// carries the joint, which is where the message arrives.
class BreakListener : public Behaviour {
public:
    // One entry per message, in order of arrival, so the size tells how often a joint broke and
    // the value how hard it was pulled.
    std::vector<float> breaks;

protected:
    void OnJointBreak(float force) override { breaks.push_back(force); }
};

// Builders shared by the joint tests. Bodies start unrotated, so a joint's frame matches the
// world's axes, and a joint without a connected body holds its object to the world at the pose it
// started from.
class JointTest : public PhysicsTest {
protected:
    Rigidbody* Body(const char* name, const Vector3& position, float mass = 1.0f) {
        GameObject* object = Make(name, position);
        object->AddComponent<SphereCollider>()->SetRadius(0.2f);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }
    /// Tuned as the heroes' parts are: more inertia and iterations keep long-lever joints stiff.
    static Rigidbody* Tuned(Rigidbody* body) {
        // Scales the tensor the body has at the moment of the call, so calling this twice on one
        // body would give 100 times the inertia, not 10.
        body->SetInertiaTensor(body->inertiaTensor() * 10.0f);
        body->SetSolverIterations(20);
        return body;
    }
    Rigidbody* Kinematic(const char* name, const Vector3& position) {
        Rigidbody* body = Body(name, position);
        // Forces and joints no longer move the body; the tests steer it with MovePosition, and
        // whatever is jointed to it has to follow.
        body->SetIsKinematic(true);
        return body;
    }
    /// A 1 m, 1 kg capsule arm lying along x at height 5 and depth z, pinned to the world at x = 0 by a
    /// joint that its slerp drive turns.
    ConfigurableJoint* Arm(const char* name, float z) {
        GameObject* arm = Make(name, Vector3(0.5f, 5, z));
        auto* capsule = arm->AddComponent<CapsuleCollider>();
        capsule->SetDirection(0);
        capsule->SetRadius(0.05f);
        capsule->SetHeight(1.0f);
        arm->AddComponent<Rigidbody>();
        auto* joint = arm->AddComponent<ConfigurableJoint>();
        // The anchor is in the arm's own space: the centre sits at x = 0.5, so -0.5 puts the
        // shoulder at world x = 0 and leaves the hand at x = 1.
        joint->SetAnchor(Vector3(-0.5f, 0, 0));
        // Locking the three moves pins the shoulder but leaves the turns open, so nothing but the
        // slerp drive holds the arm up against gravity.
        joint->SetXMotion(ConfigurableJointMotion::Locked);
        joint->SetYMotion(ConfigurableJointMotion::Locked);
        joint->SetZMotion(ConfigurableJointMotion::Locked);
        joint->SetRotationDriveMode(RotationDriveMode::Slerp);
        return joint;
    }
};

TEST_F(JointTest, SlerpDriveHoldsAHangingBodyAtItsTargetRotation) {
    Rigidbody* body = Tuned(Body("Bob", Vector3(0, 5, 0)));
    auto* joint = body->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetAnchor(Vector3(0, 0.5f, 0)); // hangs half a metre below the world point
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Locked);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    joint->SetRotationDriveMode(RotationDriveMode::Slerp);
    joint->SetSlerpDrive(JointDrive{2000.0f, 100.0f});
    const Quaternion target = Quaternion::Euler(0, 0, 30);
    joint->SetTargetRotation(target);
    // Three seconds for the swing to die out. At 30 degrees the weight's lever is 0.25 m, so the
    // spring gives by about 9.81 * 0.25 / 2000 = 0.0012 radians, far inside the 1.5 degrees
    // allowed below.
    Run(192);
    // The drive turns the body to Inverse(targetRotation) in the joint frame (here the world's axes).
    EXPECT_LT(Quaternion::Angle(body->transform()->rotation(), Quaternion::Inverse(target)), 1.5f);
    EXPECT_NEAR(
        Vector3::Distance(body->transform()->TransformPoint(Vector3(0, 0.5f, 0)), Vector3(0, 5.5f, 0)), 0.0f,
        0.01f)
        << "the anchor stays put";
    // The pose alone could be met by a body swinging through it; the low spin shows that it has
    // come to rest.
    EXPECT_LT(body->angularVelocity().Magnitude(), 0.05f);
}

TEST_F(JointTest, StiffSlerpDriveSagsAsLittleAsItsSpringSays) {
    // A 1 m, 1 kg capsule arm held horizontal at one end: gravity's m g 0.5 N m about the shoulder bends
    // the spring by m g 0.5 / k radians, whatever the body's tuning.
    struct Case {
        float spring;
        bool tuned;
    };
    const Case cases[] = {{1000.0f, false}, {1000.0f, true}, {10000.0f, false}, {10000.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k " << c.spring << (c.tuned ? " tuned" : ""));
        ConfigurableJoint* joint = Arm("Arm", 0.0f);
        GameObject* arm = joint->gameObject();
        if (c.tuned) {
            Tuned(arm->GetComponent<Rigidbody>());
        }
        // The damper grows with the spring, 50 for k 1000 and 500 for k 10000. It slows the
        // settling but has no part in the final sag, which depends on the spring alone.
        joint->SetSlerpDrive(JointDrive{c.spring, c.spring * 0.05f});
        Run(256);
        const Vector3 hand = arm->transform()->TransformPoint(Vector3(0.5f, 0, 0));
        // The shoulder is at (0, 5), so the hand's drop over its reach gives the arm's angle below
        // the horizontal.
        const float sag = std::atan2(5.0f - hand.y, hand.x);
        // For k 1000 this is 4.905 / 1000 = 0.0049 radians, a drop of about 5 mm at the hand; for
        // k 10000 it is a tenth of that.
        const float expected = 1.0f * 9.81f * 0.5f / c.spring;
        EXPECT_GT(sag, 0.8f * expected);
        EXPECT_LT(sag, 1.2f * expected);
        // The next case builds its arm in the same place, so this one has to be gone before then.
        Object::DestroyImmediate(arm);
    }
}

TEST_F(JointTest, ADriveSwitchedOffHoldsNothingFromTheStepItWasOff) {
    // Drives start each step from their last impulse: that of a drive switched off must go with it. A
    // held arm let go swings down from the first step as its twin that was never held does.
    ConfigurableJoint* holding = Arm("Held", 0.0f);
    Rigidbody* held = holding->GetComponent<Rigidbody>();
    held->SetSolverIterations(20);
    holding->SetSlerpDrive(JointDrive{10000.0f, 500.0f});
    Run(128);
    // Made after the held arm has settled, so the twin is still at rest when the single step below
    // runs. It hangs 3 m away in z, out of the other's reach.
    Rigidbody* twin = Arm("Twin", 3.0f)->GetComponent<Rigidbody>();
    twin->SetSolverIterations(20);
    // The held arm sags a little; giving the twin the same angle gives gravity the same lever on
    // both.
    twin->transform()->SetRotation(held->transform()->rotation());
    // Whatever spin the held arm has left is subtracted, so the comparison is between the changes
    // made by one step. The twin starts from zero and needs no such correction.
    const float before = held->angularVelocity().z;
    holding->SetSlerpDrive(JointDrive{});
    Run(1);
    const float swing = held->angularVelocity().z - before;
    const float free = twin->angularVelocity().z;
    // Guards the comparison below, which two motionless arms would pass. A thin 1 m rod hung by
    // its end gains 1.5 * 9.81 / 64, about 0.23 rad/s, in one step.
    EXPECT_GT(std::abs(free), 0.1f) << "the twin swings down";
    EXPECT_NEAR(swing, free, 0.05f * std::abs(free));
}

// A ball has the same inertia about every axis, so a torque along the error's axis gives a spin
// along that axis as well. Drives solved axis by axis with unequal strength would bend the path,
// and the angle between spin and error would show it.
TEST_F(JointTest, SlerpDriveTurnsAboutTheAxisOfTheRotationError) {
    // A weightless ball pinned at its centre, turned towards Euler(80, 100, 0) by k 50, c 3: one spring
    // about the error's axis, so the spin stays on that axis, and it settles within a second.
    Rigidbody* ball = Body("Ball", Vector3(0, 5, 0));
    ball->GetComponent<SphereCollider>()->SetRadius(0.5f);
    ball->SetUseGravity(false);
    // With no drag, the drive's damper is what brings the ball to rest.
    ball->SetAngularDrag(0.0f);
    auto* joint = ball->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Locked);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    joint->SetRotationDriveMode(RotationDriveMode::Slerp);
    joint->SetSlerpDrive(JointDrive{50.0f, 3.0f});
    const Quaternion target = Quaternion::Euler(80, 100, 0);
    joint->SetTargetRotation(target);
    const Quaternion goal = Quaternion::Inverse(target); // the joint frame is the world's here
    float worstAxis = 0.0f;
    for (int i = 0; i < 64; ++i) {
        Run(1);
        // The turn still to make, in world axes: error * rotation = goal. Angular velocity is in
        // world axes too, so the two directions can be compared directly.
        const Quaternion error = goal * Quaternion::Inverse(ball->transform()->rotation());
        float angle = 0.0f;
        Vector3 axis;
        error.ToAngleAxis(angle, axis);
        const Vector3 spin = ball->angularVelocity();
        // Close to the goal the error's axis is ill-defined, and at very low spin so is the spin's
        // direction; such steps would add noise to the worst angle. The 355 bound covers a small
        // error reported the long way round.
        if (angle > 5.0f && angle < 355.0f && spin.Magnitude() > 0.05f) {
            // An angle above 180 describes the long way round: 300 degrees about the axis is 60
            // about its opposite, and that is the way the drive should turn.
            const float off = Vector3::Angle(spin, angle <= 180.0f ? axis : -axis);
            worstAxis = std::max(worstAxis, off);
        }
    }
    EXPECT_LT(worstAxis, 10.0f);
    EXPECT_LT(Quaternion::Angle(ball->transform()->rotation(), goal), 2.0f) << "settled within 1 s";
    EXPECT_LT(ball->angularVelocity().Magnitude(), 0.2f);
}

// One drive direction: axis indexes the vector component that gets a target, 0 to 2 for x to z,
// and mode selects which rotation drive does the work.
struct DriveCase {
    int axis;
    RotationDriveMode mode;
};

class DriveAxisTest : public JointTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DriveAxisTest, RotationAndPositionDrivesReachTheirTargets) {
    const DriveCase& c = GetParam();
    Rigidbody* turner = Body("Turner", Vector3(0, 5, 0));
    turner->SetUseGravity(false);
    auto* turn = turner->gameObject()->AddComponent<ConfigurableJoint>();
    turn->SetXMotion(ConfigurableJointMotion::Locked);
    turn->SetYMotion(ConfigurableJointMotion::Locked);
    turn->SetZMotion(ConfigurableJointMotion::Locked);
    turn->SetRotationDriveMode(c.mode);
    // The slerp drive and the per-axis drives get equal gains, so the expected result is the same
    // for both modes and a row differs just in which of them acts.
    turn->SetSlerpDrive(JointDrive{500.0f, 20.0f});
    turn->SetAngularXDrive(JointDrive{500.0f, 20.0f});
    turn->SetAngularYZDrive(JointDrive{500.0f, 20.0f});
    Vector3 euler;
    // With a turn about a single axis, the inverse of the target is simply the negated angles,
    // which the check at the end relies on.
    euler[c.axis] = 30.0f;
    turn->SetTargetRotation(Quaternion::Euler(euler));

    Rigidbody* mover = Body("Mover", Vector3(5, 5, 0));
    // Gravity would stretch the position spring by 9.81 / 500, about 0.02 m, which is twice the
    // tolerance of the y case.
    mover->SetUseGravity(false);
    auto* move = mover->gameObject()->AddComponent<ConfigurableJoint>();
    move->SetAllMotions(ConfigurableJointMotion::Locked);
    // Frees the moves again after everything was locked, so the turns stay locked and the position
    // drives are tested alone.
    move->SetXMotion(ConfigurableJointMotion::Free);
    move->SetYMotion(ConfigurableJointMotion::Free);
    move->SetZMotion(ConfigurableJointMotion::Free);
    move->SetXDrive(JointDrive{500.0f, 20.0f});
    move->SetYDrive(JointDrive{500.0f, 20.0f});
    move->SetZDrive(JointDrive{500.0f, 20.0f});
    Vector3 offset;
    offset[c.axis] = 1.0f;
    move->SetTargetPosition(offset);

    Run(128);
    // The two drives have opposite conventions: rotation settles at the inverse of its target,
    // position at the start plus its target. For axis 1 the turner ends at -30 degrees about y and
    // the mover at (5, 6, 0).
    EXPECT_LT(Quaternion::Angle(turner->transform()->rotation(), Quaternion::Euler(-euler)), 0.5f);
    EXPECT_NEAR(Vector3::Distance(mover->transform()->position(), Vector3(5, 5, 0) + offset), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, DriveAxisTest,
    ::testing::Values(DriveCase{0, RotationDriveMode::XYAndZ}, DriveCase{1, RotationDriveMode::XYAndZ},
                      DriveCase{2, RotationDriveMode::XYAndZ}, DriveCase{0, RotationDriveMode::Slerp},
                      DriveCase{1, RotationDriveMode::Slerp}, DriveCase{2, RotationDriveMode::Slerp}));

// Changing mass, inertia or constraints must not make the joint take the current pose as its new
// rest pose. The body has settled at -40 degrees by then; measured from there, the drive would
// carry it on to about -80.
TEST_F(JointTest, ChangingTheBodyKeepsTheRestPose) {
    Rigidbody* body = Tuned(Body("Bob", Vector3(0, 5, 0)));
    auto* joint = body->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Locked);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    joint->SetRotationDriveMode(RotationDriveMode::Slerp);
    joint->SetSlerpDrive(JointDrive{500.0f, 20.0f});
    const Quaternion target = Quaternion::Euler(0, 40, 0);
    joint->SetTargetRotation(target);
    Run(128);
    body->SetMass(3.0f);
    body->SetInertiaTensor(body->inertiaTensor() * 2.0f);
    // The freeze agrees with the joint, which already holds the body at x = 0, so it changes the
    // body's setup without fighting the pose under test.
    body->SetConstraints(RigidbodyConstraints::FreezePositionX);
    Run(128);
    EXPECT_LT(Quaternion::Angle(body->transform()->rotation(), Quaternion::Inverse(target)), 1.5f);
}

TEST_F(JointTest, ACentreOfMassMovedByAColliderKeepsTheJointsAnchor) {
    // Two equal balls, one on a child 1 m along z, held to the world by a fixed joint at the object; the
    // child moves to -1 m, and the centre of mass with it, under the joint.
    Rigidbody* body = Tuned(Body("Bob", Vector3(0, 5, 0)));
    GameObject* part = Make("Part", Vector3(0, 5, 1), body->gameObject());
    part->AddComponent<SphereCollider>()->SetRadius(0.2f);
    // Without gravity the off-centre mass puts no load on the joint, so the tight tolerances below
    // measure the anchor and not a sag.
    body->SetUseGravity(false);
    body->gameObject()->AddComponent<FixedJoint>();
    Run(8);
    // Equal balls at z = 0 and z = 1 have their centre at 0.5; with the child at -1 it becomes
    // -0.5. An anchor kept relative to the centre of mass would drag the object 1 m along z.
    part->transform()->SetLocalPosition(Vector3(0, 0, -1));
    // Read before any step runs, so moving a child collider has to show in the centre of mass
    // straight away.
    EXPECT_NEAR(body->worldCenterOfMass().z, -0.5f, 1e-4f);
    Run(32);
    EXPECT_LT(Vector3::Distance(body->transform()->position(), Vector3(0, 5, 0)), 1e-3f);
    EXPECT_LT(Quaternion::Angle(body->transform()->rotation(), Quaternion::identity), 0.1f);
}

TEST_F(JointTest, StiffDrivesOnLightBodiesStayStable) {
    Rigidbody* body = Body("Light", Vector3(0, 5, 0), 0.05f);
    auto* joint = body->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetAllMotions(ConfigurableJointMotion::Free);
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Locked);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    joint->SetRotationDriveMode(RotationDriveMode::Slerp);
    // Far too stiff to integrate explicitly: a solid ball of 0.05 kg and radius 0.2 has an inertia
    // of 0.0008, so the damper alone would change the spin by 1000 / 64 / 0.0008, some 19500 times
    // its value, in one step.
    joint->SetSlerpDrive(JointDrive{1e6f, 1e3f});
    // A kick to start from; a body at rest in its target pose would give the drive nothing to do.
    body->SetAngularVelocity(Vector3(3, 0, 0));
    Run(64);
    EXPECT_LT(Quaternion::Angle(body->transform()->rotation(), Quaternion::identity), 1.0f);
    EXPECT_LT(body->angularVelocity().Magnitude(), 0.1f);
}

TEST_F(JointTest, LimitedMotionStopsAtItsLimit) {
    Rigidbody* body = Body("Slider", Vector3(0, 5, 0));
    auto* joint = body->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetAllMotions(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Limited);
    joint->SetLinearLimit(SoftJointLimit{0.5f});
    Run(128);
    EXPECT_NEAR(body->transform()->position().y, 4.5f, 0.01f);
    EXPECT_NEAR(body->transform()->position().x, 0.0f, 1e-3f);

    Rigidbody* door = Tuned(Body("Door", Vector3(5, 5, 0)));
    auto* hinge = door->gameObject()->AddComponent<HingeJoint>();
    hinge->SetAxis(Vector3::forward);
    // The hinge sits 1 m to the left of the door's centre, at x = 4, so gravity swings the centre
    // down on a 1 m lever.
    hinge->SetAnchor(Vector3(-1, 0, 0));
    hinge->SetUseLimits(true);
    // Equal limits either way keep the test free of the sign of the hinge's angle, as does the
    // absolute value in the check.
    hinge->SetLimits(JointLimits{-30.0f, 30.0f});
    Run(128);
    // Swung down about z by the limit: the body hangs 30 degrees below the horizontal.
    EXPECT_NEAR(Mathf::Abs(hinge->angle()), 30.0f, 1.0f);
    EXPECT_NEAR(door->transform()->position().y, 5.0f - std::sin(30.0f * Mathf::Deg2Rad), 0.02f);
}

TEST_F(JointTest, SoftLimitGivesLikeItsSpring) {
    Rigidbody* body = Body("Slider", Vector3(0, 5, 0));
    auto* joint = body->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetAllMotions(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Limited);
    joint->SetLinearLimit(SoftJointLimit{0.5f});
    joint->SetLinearLimitSpring(SoftJointLimitSpring{200.0f, 2.0f});
    // The damper of 2 on 1 kg lets the bouncing fade by a factor of e about once a second, hence
    // five seconds of steps. The rest height is 4.5 - 0.049 = 4.451.
    Run(320);
    // Past the stop by as much as the spring needs to carry the weight.
    EXPECT_NEAR(body->transform()->position().y, 4.5f - 9.81f / 200.0f, 0.005f);
}

TEST_F(JointTest, BreakForceBreaksUnderAHeavyLoadOnce) {
    Rigidbody* body = Body("Load", Vector3(0, 5, 0), 1.0f);
    auto* listener = body->gameObject()->AddComponent<BreakListener>();
    auto* joint = body->gameObject()->AddComponent<FixedJoint>();
    // Lies between the two loads: 1 kg pulls with 9.81 N and holds, 10 kg with 98 N and breaks.
    joint->SetBreakForce(50.0f);
    // Turns false once the joint is destroyed, which the raw pointer can't tell; after the break,
    // joint must not be used.
    Ref<Joint> ref(joint);
    Run(32);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(joint->broken());
    EXPECT_NEAR(joint->currentForce().y, 9.81f, 0.5f);
    EXPECT_NEAR(body->transform()->position().y, 5.0f, 1e-3f);
    body->SetMass(10.0f); // 98 N
    Run(4);
    EXPECT_FALSE(ref) << "the broken joint is destroyed";
    // The listener hears the force that broke the joint, the 10 kg load's weight, not the threshold.
    ASSERT_EQ(listener->breaks.size(), 1u);
    EXPECT_NEAR(listener->breaks[0], 10.0f * 9.81f, 3.0f);
    Run(16);
    // Sixteen steps are a quarter of a second, a fall of about 0.31 m from height 5, enough to
    // pass below 4.8.
    EXPECT_LT(body->transform()->position().y, 4.8f) << "the load falls";
    EXPECT_EQ(listener->breaks.size(), 1u);
}

// The weight acts through the centre of mass and so has no lever there. Measured about the anchor
// 1 m away it gives 2 * 9.81 = 19.6 N m, above the threshold of 10.
TEST_F(JointTest, BreakTorqueIsMeasuredAboutTheAnchor) {
    Rigidbody* body = Tuned(Body("Arm", Vector3(1, 5, 0), 2.0f));
    auto* listener = body->gameObject()->AddComponent<BreakListener>();
    auto* joint = body->gameObject()->AddComponent<FixedJoint>();
    joint->SetAnchor(Vector3(-1, 0, 0)); // held at one end: about 19.6 N m at the anchor
    joint->SetBreakTorque(10.0f);
    Ref<Joint> ref(joint);
    Run(32);
    EXPECT_FALSE(ref);
    ASSERT_EQ(listener->breaks.size(), 1u);
    EXPECT_NEAR(listener->breaks[0], 2.0f * 9.81f * 1.0f, 2.0f) << "the torque that broke it";
}

TEST_F(JointTest, ProjectionKeepsAHeavyLoadWithinItsDistanceOfTheHand) {
    // A kinematic arm swings ±1.5 m; a tuned 1 kg hand hangs from it and holds a heavy body through a
    // locked joint projected at 0.1 m and 180°: the load never strays more than 0.1 m from the joint.
    for (float load : {10.0f, 50.0f}) {
        SCOPED_TRACE(load);
        Rigidbody* arm = Kinematic("Arm", Vector3(0, 5, 0));
        Rigidbody* hand = Tuned(Body("Hand", Vector3(0, 4.5f, 0), 1.0f));
        auto* wrist = hand->gameObject()->AddComponent<ConfigurableJoint>();
        wrist->SetAnchor(Vector3(0, 0.5f, 0));
        wrist->SetAllMotions(ConfigurableJointMotion::Locked);
        wrist->SetConnectedBody(arm);
        Rigidbody* held = Body("Held", Vector3(0, 4, 0), load);
        auto* grip = hand->gameObject()->AddComponent<ConfigurableJoint>();
        // Puts the grip at y = 4, the centre of the held body, so the joint starts closed.
        grip->SetAnchor(Vector3(0, -0.5f, 0));
        grip->SetAllMotions(ConfigurableJointMotion::Locked);
        grip->SetProjectionMode(JointProjectionMode::PositionAndRotation);
        grip->SetProjectionDistance(0.1f);
        // No turn can be further off than 180 degrees, so in effect just the distance is projected
        // here.
        grip->SetProjectionAngle(180.0f);
        grip->SetConnectedBody(held);
        float worst = 0.0f;
        for (int i = 1; i <= 192; ++i) {
            // One full swing a second: the arm passes the middle at about 2 * PI * 1.5 = 9.4 m/s,
            // which a load of 10 or 50 times the hand's mass resists strongly.
            arm->MovePosition(Vector3(1.5f * std::sin(2.0f * Mathf::PI * i * kDt), 5, 0));
            Run(1);
            // Both ends of the grip in world space; their distance is how far the joint has
            // opened.
            const Vector3 gripPoint = hand->transform()->TransformPoint(grip->anchor());
            const Vector3 heldPoint = held->transform()->TransformPoint(grip->connectedAnchor());
            worst = std::max(worst, Vector3::Distance(gripPoint, heldPoint));
        }
        EXPECT_LE(worst, 0.1f + 1e-3f);
        Object::DestroyImmediate(held->gameObject());
        Object::DestroyImmediate(hand->gameObject());
        Object::DestroyImmediate(arm->gameObject());
    }
}

TEST_F(JointTest, SolverIterationsSetOnABuiltBodyApplyFromTheNextStep) {
    // A chain of light links with a heavy bob, hung from a kinematic top that swings to and fro: the
    // joints open under the swing by as much as the iterations leave unsolved. A count set after the
    // first step holds the chain as closed as the same count set before it, and closer than the default.
    enum class When { Never, BeforeTheFirstStep, AfterIt };
    // Builds one chain, swings it for 96 steps, tears it down and returns the widest gap seen at a
    // joint. Runs differ just in when the iteration count is set and in z, so their results can be
    // compared.
    const auto widest = [this](When when, float z) {
        Rigidbody* top = Kinematic("Top", Vector3(0, 5, z));
        std::vector<Rigidbody*> links;
        std::vector<ConfigurableJoint*> joints;
        Rigidbody* above = top;
        for (int i = 1; i <= 4; ++i) {
            Rigidbody* link =
                Body("Link", Vector3(0, 5.0f - 0.5f * static_cast<float>(i), z), i == 4 ? 20.0f : 0.2f);
            auto* joint = link->gameObject()->AddComponent<ConfigurableJoint>();
            // Links are 0.5 m apart, so this anchor falls on the centre of the body above and the
            // joints start closed. The last link weighs 20 kg against 0.2 for the others, a ratio
            // of 100 that an iterative solver closes slowly.
            joint->SetAnchor(Vector3(0, 0.5f, 0));
            joint->SetAllMotions(ConfigurableJointMotion::Locked);
            joint->SetConnectedBody(above);
            links.push_back(link);
            joints.push_back(joint);
            above = link;
        }
        const auto tune = [&] {
            for (Rigidbody* link : links) {
                link->SetSolverIterations(20);
            }
        };
        if (when == When::BeforeTheFirstStep) {
            tune();
        }
        float worst = 0.0f;
        for (int step = 1; step <= 96; ++step) {
            top->MovePosition(
                Vector3(1.5f * std::sin(2.0f * Mathf::PI * static_cast<float>(step) * kDt), 5, z));
            Run(1);
            // By now the links have been through a step, so the new count has to reach bodies that
            // the solver already knows.
            if (step == 1 && when == When::AfterIt) {
                tune();
            }
            // In the AfterIt run the first step still uses the default count; skipping eight steps
            // keeps that start out of the comparison.
            if (step <= 8) {
                continue; // the same first steps for every case
            }
            for (std::size_t i = 0; i < joints.size(); ++i) {
                const Rigidbody* link = links[i];
                const Transform* upper = i == 0 ? top->transform() : links[i - 1]->transform();
                const Vector3 own = link->transform()->TransformPoint(joints[i]->anchor());
                const Vector3 held = upper->TransformPoint(joints[i]->connectedAnchor());
                worst = std::max(worst, Vector3::Distance(own, held));
            }
        }
        for (Rigidbody* link : links) {
            Object::DestroyImmediate(link->gameObject());
        }
        Object::DestroyImmediate(top->gameObject());
        return worst;
    };
    const float loose = widest(When::Never, 0.0f);
    const float before = widest(When::BeforeTheFirstStep, 3.0f);
    const float after = widest(When::AfterIt, 6.0f);
    // If the default count opened the chain by 0.10 m, 20 iterations would have to stay under
    // 0.07.
    EXPECT_LT(before, 0.7f * loose) << "20 iterations hold the chain closer than the default";
    EXPECT_NEAR(after, before, 0.1f * before) << "the count set on the built links";
}

TEST_F(JointTest, ProjectionPutsABodyHeldByTheWorldBackWithinItsDistanceAndAngle) {
    // Held by the world, the body itself is put back; its turn is limited as well as its offset.
    Rigidbody* body = Body("Pinned", Vector3(0, 5, 0));
    body->SetUseGravity(false);
    auto* joint = body->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetAllMotions(ConfigurableJointMotion::Locked);
    joint->SetProjectionMode(JointProjectionMode::PositionAndRotation);
    joint->SetProjectionDistance(0.05f);
    joint->SetProjectionAngle(5.0f);
    // Lets the joint take hold at the rest pose before the body is moved away from it.
    Run(2);
    body->transform()->SetPositionAndRotation(Vector3(1, 5, 0), Quaternion::Euler(20, 60, 0));
    // A single step, so the body has to be put back at once and not pulled in over time.
    Run(1);
    EXPECT_LE(Vector3::Distance(body->transform()->position(), Vector3(0, 5, 0)), 0.05f + 1e-3f);
    EXPECT_LE(Quaternion::Angle(body->transform()->rotation(), Quaternion::identity), 5.0f + 0.1f);
    EXPECT_GT(Vector3::Distance(body->transform()->position(), Vector3(0, 5, 0)), 0.04f)
        << "put back to the distance, not all the way";
}

TEST_F(JointTest, ReconnectingToAnotherBodyWorksRepeatedly) {
    Rigidbody* a = Kinematic("A", Vector3(-3, 5, 0));
    Rigidbody* b = Kinematic("B", Vector3(3, 5, 0));
    Rigidbody* held = Body("Held", Vector3(0, 5, 0));
    auto* joint = held->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetAllMotions(ConfigurableJointMotion::Locked);
    for (int round = 0; round < 3; ++round) {
        Rigidbody* anchor = round % 2 == 0 ? a : b;
        // Connecting takes the current relative pose as the one to hold. After round 0 the held
        // body has risen to 5.5 while b is still at 5, so round 1 must keep an offset of (-3, 0.5,
        // 0) without a jump.
        joint->SetConnectedBody(anchor);
        EXPECT_EQ(joint->connectedBody(), anchor);
        const Vector3 offset = held->transform()->position() - anchor->transform()->position();
        for (int i = 0; i < 32; ++i) {
            // One metre per second, so a round of 32 steps lifts the pair by half a metre.
            anchor->MovePosition(anchor->transform()->position() + Vector3(0, 1.0f * kDt, 0));
            Run(1);
        }
        EXPECT_NEAR(
            Vector3::Distance(held->transform()->position() - anchor->transform()->position(), offset), 0.0f,
            0.02f)
            << "round " << round;
    }
    // With no body the joint holds to the world where the object is now. Left free, it would fall
    // about 1.2 m in the 32 steps that follow.
    joint->SetConnectedBody(nullptr);
    const Vector3 pinned = held->transform()->position();
    Run(32);
    EXPECT_NEAR(Vector3::Distance(held->transform()->position(), pinned), 0.0f, 0.01f) << "held by the world";
}

TEST_F(JointTest, JointFollowsItsObjectThroughDeactivation) {
    Rigidbody* anchor = Kinematic("Anchor", Vector3(0, 5, 0));
    Rigidbody* held = Body("Held", Vector3(0, 4, 0));
    auto* joint = held->gameObject()->AddComponent<FixedJoint>();
    joint->SetConnectedBody(anchor);
    Run(8);
    held->gameObject()->SetActive(false);
    Run(8);
    held->gameObject()->SetActive(true);
    Run(32);
    // Had the joint not come back with its object, the body would have dropped about 1.2 m by now.
    EXPECT_NEAR(held->transform()->position().y, 4.0f, 0.01f);
}

TEST_F(JointTest, SpringJointPullsTowardsAMovingKinematicBody) {
    Rigidbody* target = Kinematic("Target", Vector3(0, 5, 0));
    target->SetUseGravity(false);
    Rigidbody* ball = Body("Ball", Vector3(0, 5, 0));
    ball->SetUseGravity(false);
    auto* spring = ball->gameObject()->AddComponent<SpringJoint>();
    spring->SetSpring(2000.0f);
    spring->SetDamper(2000.0f);
    spring->SetConnectedBody(target);
    for (int i = 0; i < 128; ++i) {
        // The target moves at 2 m/s and ends at 127 * 2 / 64, about 3.97 m, so a ball left behind
        // would miss the 0.1 m tolerance widely.
        target->MovePosition(Vector3(i * 2.0f * kDt, 5, 0));
        Run(1);
    }
    EXPECT_NEAR(ball->transform()->position().x, target->transform()->position().x, 0.1f);
}

TEST_F(JointTest, FiveCapsuleLegStandsUnderDrivesAndFallsWithout) {
    GameObject* ground = Make("Ground", Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
    std::vector<ConfigurableJoint*> joints;
    Rigidbody* below = nullptr;
    Rigidbody* top = nullptr;
    for (int i = 0; i < 5; ++i) {
        // Centres at 0.25, 0.75, up to 2.25: the capsules stand end to end on the ground's top at
        // y = 0, and the anchor at each lower end meets the part below.
        GameObject* part = Make("Part", Vector3(0, 0.25f + 0.5f * i, 0));
        auto* capsule = part->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.1f);
        capsule->SetHeight(0.5f);
        auto* body = Tuned(part->AddComponent<Rigidbody>());
        auto* joint = part->AddComponent<ConfigurableJoint>();
        joint->SetAnchor(Vector3(0, -0.25f, 0));
        joint->SetXMotion(ConfigurableJointMotion::Locked);
        joint->SetYMotion(ConfigurableJointMotion::Locked);
        joint->SetZMotion(ConfigurableJointMotion::Locked);
        joint->SetRotationDriveMode(RotationDriveMode::Slerp);
        joint->SetSlerpDrive(JointDrive{3000.0f, 50.0f});
        joint->SetConnectedBody(below); // the lowest part stands on a world joint: the ankle
        joints.push_back(joint);
        below = top = body;
    }
    // A sideways push of 1 m/s whatever the mass. A perfectly straight column could balance
    // without help; this makes the drives work to keep it up.
    top->AddForce(Vector3(1.0f, 0, 0), ForceMode::VelocityChange);
    Run(192);
    // Standing: upright over its ankle, the locked joints sagging a little under the chain's weight.
    EXPECT_GT(top->transform()->position().y, 2.0f);
    EXPECT_LT(Mathf::Abs(top->transform()->position().x), 0.3f);
    for (ConfigurableJoint* joint : joints) {
        // The joints stay and still lock the moves, so the chain folds over its ankle instead of
        // coming apart.
        joint->SetSlerpDrive(JointDrive{});
    }
    Run(256);
    EXPECT_LT(top->transform()->position().y, 1.0f) << "fallen";
}

} // namespace
} // namespace Engine::PhysicsTests
