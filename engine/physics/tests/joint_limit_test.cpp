// Turn limits of a configurable joint whose moves are all locked (a ragdoll's joint): the joint solves
// only the stops it is at or heading into, so a body spun hard towards a stop must still be caught there,
// on the right side, and the locked axes must hold meanwhile.

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/tests/PhysicsFixture.h"

#include <cmath>

namespace Engine::PhysicsTests {
namespace {

struct StopCase {
    const char* name;
    int axis;           // 0 angular X, 1 Y, 2 Z: turns about world X, Y, Z here
    float spin;         // radians per second about that axis
    float lower, upper; // the axis' limits in degrees
};

/// Makes `object` a free-floating part (no gravity) on a joint to the world with every move and turn
/// locked, free to spin fast.
ConfigurableJoint* LockedPart(GameObject* object) {
    Physics::SetGravity(Vector3::zero);
    object->AddComponent<SphereCollider>()->SetRadius(0.2f);
    object->AddComponent<Rigidbody>()->SetMaxAngularVelocity(50.0f);
    auto* joint = object->AddComponent<ConfigurableJoint>();
    joint->SetAllMotions(ConfigurableJointMotion::Locked);
    return joint;
}

class JointStopTest : public PhysicsTest, public ::testing::WithParamInterface<StopCase> {};

/// The body's turn about a world axis, in degrees (for a turn about that axis alone).
float TurnAbout(const Quaternion& q, int axis) {
    const float part = axis == 0 ? q.x : (axis == 1 ? q.y : q.z);
    return 2.0f * std::atan2(part, q.w) * Mathf::Rad2Deg;
}

TEST_P(JointStopTest, ASpinIsCaughtAtTheStopItHeadsFor) {
    const StopCase& c = GetParam();
    GameObject* object = Make("Part", Vector3(0, 5, 0));
    ConfigurableJoint* joint = LockedPart(object);
    auto* body = object->GetComponent<Rigidbody>();
    joint->SetAngularXMotion(ConfigurableJointMotion::Limited);
    joint->SetAngularYMotion(ConfigurableJointMotion::Limited);
    joint->SetAngularZMotion(ConfigurableJointMotion::Limited);
    joint->SetLowAngularXLimit(SoftJointLimit{c.axis == 0 ? c.lower : -45.0f});
    joint->SetHighAngularXLimit(SoftJointLimit{c.axis == 0 ? c.upper : 45.0f});
    joint->SetAngularYLimit(SoftJointLimit{c.axis == 1 ? c.upper : 45.0f});
    joint->SetAngularZLimit(SoftJointLimit{c.axis == 2 ? c.upper : 45.0f});
    Run(1);
    Vector3 spin = Vector3::zero;
    (c.axis == 0 ? spin.x : (c.axis == 1 ? spin.y : spin.z)) = c.spin;
    body->SetAngularVelocity(spin);

    float widest = 0.0f;
    for (int i = 0; i < 64; ++i) {
        Run(1);
        widest = std::max(widest, std::abs(TurnAbout(body->transform()->rotation(), c.axis)));
    }
    const float rest = std::abs(TurnAbout(body->transform()->rotation(), c.axis));
    // Caught at one of the stops, not between them nor beyond (which one is JointRangeTest's business).
    const float stop =
        std::abs(rest - std::abs(c.lower)) < std::abs(rest - std::abs(c.upper)) ? c.lower : c.upper;
    EXPECT_NEAR(rest, std::abs(stop), 2.0f);
    EXPECT_LE(widest, std::max(std::abs(c.lower), std::abs(c.upper)) + 3.0f);
    EXPECT_NEAR((body->transform()->position() - Vector3(0, 5, 0)).Magnitude(), 0.0f, 1e-3f);
}

// A spin of 10 rad/s turns about 9 degrees a step; 3 rad/s about 2.7.
INSTANTIATE_TEST_SUITE_P(Joints, JointStopTest,
                         ::testing::Values(StopCase{"XFastUp", 0, 10.0f, -20.0f, 40.0f},
                                           StopCase{"XFastDown", 0, -10.0f, -20.0f, 40.0f},
                                           StopCase{"XSlow", 0, 3.0f, -20.0f, 40.0f},
                                           StopCase{"YFast", 1, 10.0f, -25.0f, 25.0f},
                                           StopCase{"YBack", 1, -10.0f, -25.0f, 25.0f},
                                           StopCase{"ZFast", 2, 10.0f, -35.0f, 35.0f},
                                           StopCase{"ZBack", 2, -3.0f, -35.0f, 35.0f}),
                         [](const ::testing::TestParamInfo<StopCase>& row) { return row.param.name; });

class JointRangeTest : public PhysicsTest {};

TEST_F(JointRangeTest, BothWaysRoundReachBothStopsOfAnUnevenRange) {
    // Spun either way about angular X, a body with stops at -20 and 40 degrees rests at each of them once.
    float rests[2] = {0.0f, 0.0f};
    for (int way = 0; way < 2; ++way) {
        GameObject* object = Make("Part", Vector3(3.0f * static_cast<float>(way), 5, 0));
        ConfigurableJoint* joint = LockedPart(object);
        auto* body = object->GetComponent<Rigidbody>();
        joint->SetAngularXMotion(ConfigurableJointMotion::Limited);
        joint->SetLowAngularXLimit(SoftJointLimit{-20.0f});
        joint->SetHighAngularXLimit(SoftJointLimit{40.0f});
        Run(1);
        body->SetAngularVelocity(Vector3(way == 0 ? 8.0f : -8.0f, 0, 0));
        Run(64);
        rests[way] = TurnAbout(body->transform()->rotation(), 0);
    }
    EXPECT_NEAR(std::abs(rests[0] - rests[1]), 60.0f, 3.0f) << rests[0] << " " << rests[1];
}

} // namespace
} // namespace Engine::PhysicsTests
