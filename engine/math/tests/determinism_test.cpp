#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Exact bits of results that go through <cmath>, recorded on x86-64. Shots and paint replay from
// seeds on the server and on ARM phones; if these differ on a machine, replays diverge there.
void ExpectBits(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
    EXPECT_EQ(actual.w, expected.w);
}

TEST(DeterminismTest, ScalarFunctions) {
    EXPECT_EQ(Mathf::Sin(1.2345f), 0x1.e351c8p-1f);
    EXPECT_EQ(Mathf::Cos(1.2345f), 0x1.51e9b6p-2f);
    EXPECT_EQ(Mathf::Atan2(0.3f, -0.7f), 0x1.5e4c36p+1f);
    EXPECT_EQ(Mathf::Pow(1.7f, 2.4f), 0x1.c9640cp+1f);
}

TEST(DeterminismTest, Rotations) {
    ExpectBits(Quaternion::Euler(12.5f, 250.0f, -33.0f),
               {-0x1.2a20dcp-2f, 0x1.86aa08p-1f, 0x1.390ecep-4f, -0x1.24df3ep-1f});
    ExpectBits(Quaternion::LookRotation({0.3f, -0.2f, 0.9f}, Vector3::up),
               {0x1.a34688p-4f, 0x1.4648d8p-3f, -0x1.1027fep-6f, 0x1.f6a9fap-1f});
    ExpectBits(Quaternion::Slerp(Quaternion::Euler(10.0f, 20.0f, 30.0f),
                                 Quaternion::Euler(-40.0f, 100.0f, 5.0f), 0.37f),
               {0x1.3763dcp-7f, 0x1.912c1ap-2f, 0x1.1b91ccp-2f, 0x1.c133c4p-1f});
    const Vector3 angles = Quaternion::Euler(12.5f, 250.0f, -33.0f).EulerAngles();
    EXPECT_EQ(angles.x, 0x1.8ffffep+3f);
    EXPECT_EQ(angles.y, 0x1.f4p+7f);
    EXPECT_EQ(angles.z, 0x1.47p+8f);
}

} // namespace
} // namespace Engine
