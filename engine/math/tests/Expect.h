#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cmath>
#include <gtest/gtest.h>

// Component-wise near comparisons that print both values on failure.
#define EXPECT_VEC2_NEAR(actual, expected, tolerance)                                                        \
    do {                                                                                                     \
        const ::Engine::Vector2 a_ = (actual);                                                               \
        const ::Engine::Vector2 e_ = (expected);                                                             \
        EXPECT_NEAR(a_.x, e_.x, tolerance);                                                                  \
        EXPECT_NEAR(a_.y, e_.y, tolerance);                                                                  \
    } while (false)

#define EXPECT_VEC3_NEAR(actual, expected, tolerance)                                                        \
    do {                                                                                                     \
        const ::Engine::Vector3 a_ = (actual);                                                               \
        const ::Engine::Vector3 e_ = (expected);                                                             \
        EXPECT_NEAR(a_.x, e_.x, tolerance) << "x of " #actual;                                               \
        EXPECT_NEAR(a_.y, e_.y, tolerance) << "y of " #actual;                                               \
        EXPECT_NEAR(a_.z, e_.z, tolerance) << "z of " #actual;                                               \
    } while (false)

// The angle in degrees between two rotations (q and -q alike), from the relative rotation in double:
// atan2 of its vector and scalar parts stays accurate for tiny angles where acos(dot) does not.
inline double RotationDistance(const ::Engine::Quaternion& a, const ::Engine::Quaternion& b) {
    const double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    const double bx = -b.x, by = -b.y, bz = -b.z, bw = b.w;
    const double x = bw * ax + bx * aw + by * az - bz * ay;
    const double y = bw * ay + by * aw + bz * ax - bx * az;
    const double z = bw * az + bz * aw + bx * ay - by * ax;
    const double w = bw * aw - bx * ax - by * ay - bz * az;
    return 2.0 * std::atan2(std::sqrt(x * x + y * y + z * z), std::fabs(w)) * 180.0 / 3.14159265358979323846;
}

// Same rotation within `degrees`.
#define EXPECT_ROTATION_NEAR(actual, expected, degrees)                                                      \
    do {                                                                                                     \
        const ::Engine::Quaternion a_ = (actual);                                                            \
        const ::Engine::Quaternion e_ = (expected);                                                          \
        EXPECT_LE(RotationDistance(a_, e_), (degrees))                                                       \
            << #actual << " = (" << a_.x << ", " << a_.y << ", " << a_.z << ", " << a_.w << ") vs (" << e_.x \
            << ", " << e_.y << ", " << e_.z << ", " << e_.w << ")";                                          \
    } while (false)
