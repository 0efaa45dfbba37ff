// Flight times for the aim's lead: with drag the dragged time while the shot can reach the distance, and the
// time without drag wherever the dragged formula has no finite answer (at or beyond the reach, or at speed
// 0), so the lead never turns into an infinite or undefined aim point.

#include "paint/weapons/AimPrediction.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

struct FlightCase {
    const char* name;
    float speed;
    float drag;
    float distance;
    float expected;
};

class FlightTimeTest : public ::testing::TestWithParam<FlightCase> {};

TEST_P(FlightTimeTest, FallsBackToTheUndraggedTimeWheneverTheDraggedOneIsNotFinite) {
    const FlightCase& row = GetParam();
    BulletSettings bullet;
    bullet.velocity = row.speed;
    bullet.drag = row.drag;
    const float time = AimPrediction::FlightTime(bullet, row.distance);
    if (std::isinf(row.expected)) {
        EXPECT_EQ(time, row.expected);
    } else {
        EXPECT_NEAR(time, row.expected, 1e-4f);
    }
}

constexpr float Never = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Reach, FlightTimeTest,
                         ::testing::Values(FlightCase{"WithinReach", 10.0f, 1.0f, 5.0f, 0.6931f},
                                           FlightCase{"ExactlyAtReach", 10.0f, 1.0f, 10.0f, 1.0f},
                                           FlightCase{"BeyondReach", 10.0f, 1.0f, 20.0f, 2.0f},
                                           FlightCase{"NoDrag", 10.0f, 0.0f, 5.0f, 0.5f},
                                           FlightCase{"StandingShotNeverArrives", 0.0f, 1.0f, 5.0f, Never}),
                         [](const ::testing::TestParamInfo<FlightCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(AimPredictionTest, ATargetAtTheShotsReachGetsAFiniteLiftedAimPoint) {
    BulletSettings bullet;
    bullet.velocity = 10.0f;
    bullet.drag = 1.0f;
    bullet.gravity = -9.81f;
    for (const Vector3& velocity : {Vector3{0.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, 1.0f}}) {
        const Vector3 aim = AimPrediction::PredictTargetPositionOnImpact(bullet, {0.0f, 0.0f, 0.0f},
                                                                         {10.0f, 0.0f, 0.0f}, velocity);
        EXPECT_TRUE(std::isfinite(aim.x) && std::isfinite(aim.y) && std::isfinite(aim.z))
            << aim.x << " " << aim.y << " " << aim.z;
        EXPECT_GT(aim.y, 0.0f) << "lifted for the drop";
    }
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
