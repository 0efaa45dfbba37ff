#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

// A 4x4 matrix of floats stored column by column; mRC is row R, column C. Points are columns:
// M * p, so a * b applies b first.
struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w), m01(column1.x), m11(column1.y),
          m21(column1.z), m31(column1.w), m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    // row and column in 0..3; the index of operator[] counts column by column (row + 4 * column).
    // Anything else is a programming error and reads m33.
    float& operator()(int row, int column) { return (*this)[row + column * 4]; }
    float operator()(int row, int column) const { return (*this)[row + column * 4]; }
    float& operator[](int index);
    float operator[](int index) const;

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& translation);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Projection onto clip space in [-1, 1] on all axes looking down -z; fov is vertical, in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Places an object at from looking at to (object to world), up as near to upwards as it can.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    // With the projective divide by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine: the bottom row is taken as (0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Without translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // The general inverse; a singular matrix (or one whose inverse overflows) gives zero.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;

    // Of a TRS matrix: the scale along each column (x negative when the matrix mirrors) and the
    // rotation left when that scale is taken out.
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    // Whether this is a translation, rotation and non-zero scale: last row (0, 0, 0, 1) and
    // pairwise orthogonal columns.
    bool ValidTRS() const;
    bool IsIdentity() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
// Column by column with Vector4's tolerance.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

inline constexpr Matrix4x4 Matrix4x4::identity{
    Vector4(1.0f, 0.0f, 0.0f, 0.0f), Vector4(0.0f, 1.0f, 0.0f, 0.0f), Vector4(0.0f, 0.0f, 1.0f, 0.0f),
    Vector4(0.0f, 0.0f, 0.0f, 1.0f)};
inline constexpr Matrix4x4 Matrix4x4::zero{};

} // namespace Engine
