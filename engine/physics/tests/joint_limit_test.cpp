// Turn limits of a configurable joint whose moves are all locked (a ragdoll's joint): the joint solves
// only the stops it is at or heading into, so a body spun hard towards a stop must still be caught there,
// at the stop it heads for, low or high, and the locked axes must hold meanwhile.

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/tests/PhysicsFixture.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace Engine::PhysicsTests {
namespace {

struct StopCase {
    const char* name;
    int axis;           // 0 angular X, 1 Y, 2 Z: turns about world X, Y, Z here
    float lower, upper; // the axis' limits in degrees (Y and Z: -limit, limit)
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

/// A range spun one way, fast or slow.
struct Spin {
    StopCase range;
    float speed; // radians per second about the axis
};

void PrintTo(const Spin& spin, std::ostream* out) {
    *out << spin.range.name << " at " << spin.speed << " rad/s";
}

class JointStopTest : public PhysicsTest, public ::testing::WithParamInterface<Spin> {};

/// The body's turn about a world axis, in degrees (for a turn about that axis alone).
float TurnAbout(const Quaternion& q, int axis) {
    const float part = axis == 0 ? q.x : (axis == 1 ? q.y : q.z);
    return 2.0f * std::atan2(part, q.w) * Mathf::Rad2Deg;
}

TEST_P(JointStopTest, ASpinIsCaughtAtTheStopItHeadsFor) {
    const StopCase& c = GetParam().range;
    const float speed = GetParam().speed;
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
    (c.axis == 0 ? spin.x : (c.axis == 1 ? spin.y : spin.z)) = speed;
    body->SetAngularVelocity(spin);

    // The joint measures its angles against a right-handed turn of its body: a turn the positive way
    // about an axis runs into that axis' low stop, the other way into its high one.
    const float stop = -(speed > 0.0f ? c.lower : c.upper);
    float widest = 0.0f;
    for (int i = 0; i < 96; ++i) {
        Run(1);
        const float turn = TurnAbout(body->transform()->rotation(), c.axis);
        widest = std::max(widest, stop > 0.0f ? turn : -turn);
    }
    EXPECT_NEAR(TurnAbout(body->transform()->rotation(), c.axis), stop, 2.0f);
    EXPECT_LE(widest, std::abs(stop) + 3.0f) << "past the stop";
    EXPECT_NEAR((body->transform()->position() - Vector3(0, 5, 0)).Magnitude(), 0.0f, 1e-3f);
}

std::vector<Spin> Spins() {
    // Uneven and even ranges; a spin of 10 rad/s turns about 9 degrees a step, 3 rad/s about 2.7.
    const StopCase ranges[] = {{"XUneven", 0, -20.0f, 40.0f}, {"XLowWide", 0, -60.0f, 10.0f},
                               {"XEven", 0, -30.0f, 30.0f},   {"XNearLow", 0, -12.0f, 70.0f},
                               {"Y", 1, -25.0f, 25.0f},       {"Z", 2, -35.0f, 35.0f}};
    std::vector<Spin> spins;
    for (const StopCase& range : ranges) {
        for (const float speed : {10.0f, 3.0f, -10.0f, -3.0f}) {
            spins.push_back({range, speed});
        }
    }
    return spins;
}

INSTANTIATE_TEST_SUITE_P(Joints, JointStopTest, ::testing::ValuesIn(Spins()),
                         [](const ::testing::TestParamInfo<Spin>& row) {
                             const float v = row.param.speed;
                             return std::string(row.param.range.name) + (v > 0 ? "Up" : "Down") +
                                    (std::abs(v) > 5.0f ? "Fast" : "Slow");
                         });

} // namespace
} // namespace Engine::PhysicsTests
