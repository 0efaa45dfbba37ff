#include "engine/math/Matrix4x4.h"
#include "engine/math/tests/Expect.h"

#include <gtest/gtest.h>
#include <vector>

namespace Engine {
namespace {

constexpr float kTightMatrix = 1e-5f;

void ExpectMatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(actual(row, column), expected(row, column), tolerance)
                << "at (" << row << ", " << column << ")";
        }
    }
}

Matrix4x4 FromRows(const Vector4& r0, const Vector4& r1, const Vector4& r2, const Vector4& r3) {
    Matrix4x4 m;
    m.SetRow(0, r0);
    m.SetRow(1, r1);
    m.SetRow(2, r2);
    m.SetRow(3, r3);
    return m;
}

TEST(MatrixTest, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::Translate({5.0f, 6.0f, 7.0f});
    EXPECT_EQ(m[12], 5.0f);
    EXPECT_EQ(m.m03, 5.0f);
    EXPECT_EQ(m(0, 3), 5.0f);
    EXPECT_EQ(m(2, 3), 7.0f);
    m.SetRow(1, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(m(1, 2), 3.0f);
    EXPECT_EQ(m.m12, 3.0f);
    EXPECT_EQ(m.GetColumn(2).y, 3.0f);
    EXPECT_EQ(m.GetRow(1), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    m.SetColumn(0, {9.0f, 8.0f, 7.0f, 6.0f});
    EXPECT_EQ(m[1], 8.0f);
    EXPECT_EQ(m.m30, 6.0f);
    EXPECT_EQ(m.Transpose()(0, 3), 6.0f);
    EXPECT_EQ(m.Transpose().Transpose(), m);
}

TEST(MatrixTest, TrsMapsPointsAndVectors) {
    // T(1, 2, 3) R(yaw 90) S(2): x -> (0, 0, -2) + T, z -> (2, 0, 0) + T.
    const Matrix4x4 m =
        Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {2.0f, 2.0f, 2.0f});
    struct Case {
        Vector3 local;
        Vector3 world;
    };
    const std::vector<Case> cases{
        {Vector3::zero, {1.0f, 2.0f, 3.0f}},      {Vector3::right, {1.0f, 2.0f, 1.0f}},
        {Vector3::forward, {3.0f, 2.0f, 3.0f}},   {Vector3::up, {1.0f, 4.0f, 3.0f}},
        {{1.0f, 1.0f, 1.0f}, {3.0f, 4.0f, 1.0f}},
    };
    const Matrix4x4 inverse = m.Inverse();
    for (const Case& c : cases) {
        EXPECT_VEC3_NEAR(m.MultiplyPoint3x4(c.local), c.world, kTightMatrix);
        EXPECT_VEC3_NEAR(m.MultiplyPoint(c.local), c.world, kTightMatrix);
        EXPECT_VEC3_NEAR(inverse.MultiplyPoint3x4(c.world), c.local, kTightMatrix);
    }
    EXPECT_VEC3_NEAR(m.MultiplyVector(Vector3::forward), Vector3(2.0f, 0.0f, 0.0f), kTightMatrix);
    EXPECT_VEC3_NEAR(m.GetPosition(), Vector3(1.0f, 2.0f, 3.0f), 0.0f);
    ExpectMatrixNear(m * inverse, Matrix4x4::identity, kTightMatrix);
    ExpectMatrixNear(inverse * m, Matrix4x4::identity, kTightMatrix);
    // Homogeneous: w = 1 takes the translation, w = 0 does not.
    const Vector4 point = m * Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    const Vector4 direction = m * Vector4(0.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_VEC3_NEAR(Vector3(point), Vector3(3.0f, 2.0f, 3.0f), kTightMatrix);
    EXPECT_VEC3_NEAR(Vector3(direction), Vector3(2.0f, 0.0f, 0.0f), kTightMatrix);
    EXPECT_EQ(point.w, 1.0f);
}

TEST(MatrixTest, ProductOrder) {
    // Translate * Rotate rotates first: forward -> right -> right + (0, 0, 5).
    const Matrix4x4 translate = Matrix4x4::Translate({0.0f, 0.0f, 5.0f});
    const Matrix4x4 rotate = Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_VEC3_NEAR((translate * rotate).MultiplyPoint3x4(Vector3::forward), Vector3(1.0f, 0.0f, 5.0f),
                     kTightMatrix);
    EXPECT_VEC3_NEAR((rotate * translate).MultiplyPoint3x4(Vector3::forward), Vector3(6.0f, 0.0f, 0.0f),
                     kTightMatrix);
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_VEC3_NEAR(Matrix4x4::Rotate(q).MultiplyVector({1.0f, 2.0f, 3.0f}), q * Vector3(1.0f, 2.0f, 3.0f),
                     kTightMatrix);
    EXPECT_VEC3_NEAR(Matrix4x4::Scale({1.0f, 2.0f, 3.0f}).MultiplyPoint(Vector3::one),
                     Vector3(1.0f, 2.0f, 3.0f), 0.0f);
}

TEST(MatrixTest, GeneralInverseAndDeterminant) {
    // Upper triangular with a unit diagonal: determinant 1; the inverse by back substitution.
    const Matrix4x4 a = FromRows({1.0f, 2.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 3.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 4.0f},
                                 {0.0f, 0.0f, 0.0f, 1.0f});
    const Matrix4x4 expected = FromRows({1.0f, -2.0f, 6.0f, -24.0f}, {0.0f, 1.0f, -3.0f, 12.0f},
                                        {0.0f, 0.0f, 1.0f, -4.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    ExpectMatrixNear(a.Inverse(), expected, 0.0f);
    EXPECT_EQ(a.Determinant(), 1.0f);
    // A projective one: the inverse undoes it, the bottom row included.
    const Matrix4x4 p = Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 1000.0f);
    ExpectMatrixNear(p * p.Inverse(), Matrix4x4::identity, 1e-4f);

    struct Case {
        Matrix4x4 m;
        float determinant;
    };
    const std::vector<Case> cases{
        {Matrix4x4::TRS({4.0f, 5.0f, 6.0f}, Quaternion::Euler(30.0f, 60.0f, 90.0f), {2.0f, 3.0f, 4.0f}),
         24.0f},
        {Matrix4x4::Scale({-1.0f, 1.0f, 1.0f}), -1.0f},
        {Matrix4x4::identity, 1.0f},
        {Matrix4x4::Scale({1.0f, 0.0f, 1.0f}), 0.0f},
        {Matrix4x4::zero, 0.0f},
        {FromRows({1.0f, 2.0f, 3.0f, 4.0f}, {2.0f, 4.0f, 6.0f, 8.0f}, {0.0f, 1.0f, 0.0f, 0.0f},
                  {0.0f, 0.0f, 0.0f, 1.0f}),
         0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.m.Determinant(), c.determinant, 1e-4f);
        if (c.determinant == 0.0f) {
            EXPECT_EQ(c.m.Inverse(), Matrix4x4::zero); // singular
        } else {
            ExpectMatrixNear(c.m * c.m.Inverse(), Matrix4x4::identity, kTightMatrix);
        }
    }
}

TEST(MatrixTest, DecomposesTrs) {
    struct Case {
        Quaternion rotation;
        Vector3 scale;
    };
    const std::vector<Case> cases{
        {Quaternion::Euler(10.0f, 20.0f, 30.0f), {2.0f, 3.0f, 4.0f}},
        {Quaternion::identity, {1.0f, 1.0f, 1.0f}},
        {Quaternion::Euler(0.0f, 180.0f, 0.0f), {0.5f, 0.5f, 0.5f}},
        {Quaternion::Euler(-80.0f, 10.0f, 170.0f), {1.0f, 7.0f, 0.01f}},
    };
    for (const Case& c : cases) {
        const Matrix4x4 m = Matrix4x4::TRS({1.0f, -2.0f, 3.0f}, c.rotation, c.scale);
        EXPECT_TRUE(m.ValidTRS());
        EXPECT_ROTATION_NEAR(m.Rotation(), c.rotation, 1e-3);
        EXPECT_VEC3_NEAR(m.LossyScale(), c.scale, kTightMatrix);
    }
    // A mirror cannot be told apart from a turn plus a mirror on another axis; whatever comes out
    // has x negative and rebuilds the same matrix.
    const Matrix4x4 mirrored =
        Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 30.0f, 0.0f), {1.0f, 1.0f, -2.0f});
    const Vector3 scale = mirrored.LossyScale();
    EXPECT_LT(scale.x, 0.0f);
    ExpectMatrixNear(Matrix4x4::TRS(mirrored.GetPosition(), mirrored.Rotation(), scale), mirrored,
                     kTightMatrix);
}

TEST(MatrixTest, ValidTrs) {
    EXPECT_TRUE(Matrix4x4::identity.ValidTRS());
    EXPECT_FALSE(Matrix4x4::zero.ValidTRS());
    EXPECT_FALSE(Matrix4x4::Perspective(60.0f, 1.0f, 0.1f, 100.0f).ValidTRS());
    EXPECT_FALSE(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).ValidTRS());
    Matrix4x4 sheared = Matrix4x4::identity;
    sheared(0, 1) = 0.5f;
    EXPECT_FALSE(sheared.ValidTRS());
}

TEST(MatrixTest, Projections) {
    // fov 90: cot 45 = 1; near plane z = -1 maps to -1, far z = -100 to +1, x = -z to the edge.
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 100.0f);
    EXPECT_NEAR(p.m00, 1.0f, kTightMatrix);
    EXPECT_NEAR(p.m22, -101.0f / 99.0f, kTightMatrix);
    EXPECT_NEAR(p.m23, -200.0f / 99.0f, kTightMatrix);
    EXPECT_EQ(p.m32, -1.0f);
    EXPECT_EQ(p.m33, 0.0f);
    EXPECT_VEC3_NEAR(p.MultiplyPoint({0.0f, 0.0f, -1.0f}), Vector3(0.0f, 0.0f, -1.0f), kTightMatrix);
    EXPECT_VEC3_NEAR(p.MultiplyPoint({0.0f, 0.0f, -100.0f}), Vector3(0.0f, 0.0f, 1.0f), kTightMatrix);
    // x and y divide by w = -z: (2, -2) at depth 2 is the corner, at the depth's own z.
    const Vector3 corner = p.MultiplyPoint({2.0f, -2.0f, -2.0f});
    EXPECT_NEAR(corner.x, 1.0f, kTightMatrix);
    EXPECT_NEAR(corner.y, -1.0f, kTightMatrix);
    EXPECT_EQ(corner.z, p.MultiplyPoint({0.0f, 0.0f, -2.0f}).z);
    // Aspect 2 halves x.
    EXPECT_NEAR(Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f).m00, 0.5f, kTightMatrix);

    const Matrix4x4 o = Matrix4x4::Ortho(-2.0f, 2.0f, -1.0f, 1.0f, 0.1f, 10.0f);
    EXPECT_VEC3_NEAR(o.MultiplyPoint({2.0f, 1.0f, -10.0f}), Vector3(1.0f, 1.0f, 1.0f), kTightMatrix);
    EXPECT_VEC3_NEAR(o.MultiplyPoint({-2.0f, -1.0f, -0.1f}), Vector3(-1.0f, -1.0f, -1.0f), kTightMatrix);
}

TEST(MatrixTest, LookAt) {
    const Matrix4x4 m = Matrix4x4::LookAt({1.0f, 2.0f, 3.0f}, {5.0f, 2.0f, 3.0f}, Vector3::up);
    EXPECT_VEC3_NEAR(m.MultiplyVector(Vector3::forward), Vector3::right, kTightMatrix);
    EXPECT_VEC3_NEAR(m.MultiplyVector(Vector3::up), Vector3::up, kTightMatrix);
    EXPECT_VEC3_NEAR(m.GetPosition(), Vector3(1.0f, 2.0f, 3.0f), 0.0f);
}

} // namespace
} // namespace Engine
