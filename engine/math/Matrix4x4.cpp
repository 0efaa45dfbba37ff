#include "engine/math/Matrix4x4.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// The fields in storage order, so indexing needs no pointer arithmetic across members.
constexpr float Matrix4x4::*kFields[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

int FieldIndex(int index) {
    assert(index >= 0 && index < 16);
    return index >= 0 && index < 16 ? index : 15;
}

int Axis(int index) {
    assert(index >= 0 && index < 4);
    return index >= 0 && index < 4 ? index : 3;
}

// Cofactors of a (column by column, in double) so the inverse and the determinant share them.
void Cofactors(const Matrix4x4& matrix, double a[16], double c[16]) {
    for (int i = 0; i < 16; ++i) {
        a[i] = static_cast<double>(matrix[i]);
    }
    c[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    c[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    c[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    c[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    c[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    c[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    c[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    c[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    c[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    c[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    c[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    c[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    c[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    c[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    c[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    c[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
}

double DeterminantOf(const double a[16], const double c[16]) {
    return a[0] * c[0] + a[1] * c[4] + a[2] * c[8] + a[3] * c[12];
}

Vector3 Column3(const Matrix4x4& m, int index) {
    const Vector4 column = m.GetColumn(index);
    return {column.x, column.y, column.z};
}

// The signed scale of the upper 3x3: column lengths, x negative when the columns are left-handed.
Vector3 SignedScale(const Matrix4x4& m) {
    const Vector3 x = Column3(m, 0);
    const Vector3 y = Column3(m, 1);
    const Vector3 z = Column3(m, 2);
    const float mirror = Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f ? -1.0f : 1.0f;
    return {x.Magnitude() * mirror, y.Magnitude(), z.Magnitude()};
}

} // namespace

float& Matrix4x4::operator[](int index) {
    return this->*kFields[FieldIndex(index)];
}
float Matrix4x4::operator[](int index) const {
    return this->*kFields[FieldIndex(index)];
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const float x = rotation.x * 2.0f;
    const float y = rotation.y * 2.0f;
    const float z = rotation.z * 2.0f;
    const float xx = rotation.x * x;
    const float yy = rotation.y * y;
    const float zz = rotation.z * z;
    const float xy = rotation.x * y;
    const float xz = rotation.x * z;
    const float yz = rotation.y * z;
    const float wx = rotation.w * x;
    const float wy = rotation.w * y;
    const float wz = rotation.w * z;
    // The columns are the rotated axes, each scaled; the same terms as Quaternion * Vector3.
    Matrix4x4 m;
    m.m00 = (1.0f - (yy + zz)) * scale.x;
    m.m10 = (xy + wz) * scale.x;
    m.m20 = (xz - wy) * scale.x;
    m.m01 = (xy - wz) * scale.y;
    m.m11 = (1.0f - (xx + zz)) * scale.y;
    m.m21 = (yz + wx) * scale.y;
    m.m02 = (xz + wy) * scale.z;
    m.m12 = (yz - wx) * scale.z;
    m.m22 = (1.0f - (xx + yy)) * scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& translation) {
    Matrix4x4 m = identity;
    m.m03 = translation.x;
    m.m13 = translation.y;
    m.m23 = translation.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return TRS(Vector3::zero, rotation, Vector3::one);
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 m;
    m.m00 = scale.x;
    m.m11 = scale.y;
    m.m22 = scale.z;
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    const double cotangent = 1.0 / std::tan(static_cast<double>(fov) * std::numbers::pi / 360.0);
    const double n = static_cast<double>(zNear);
    const double f = static_cast<double>(zFar);
    const double depth = n - f;
    Matrix4x4 m;
    m.m00 = static_cast<float>(cotangent / static_cast<double>(aspect));
    m.m11 = static_cast<float>(cotangent);
    m.m22 = static_cast<float>((f + n) / depth);
    m.m23 = static_cast<float>(2.0 * n * f / depth);
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    const int c = Axis(index) * 4;
    return {(*this)[c], (*this)[c + 1], (*this)[c + 2], (*this)[c + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    const int r = Axis(index);
    return {(*this)[r], (*this)[r + 4], (*this)[r + 8], (*this)[r + 12]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    const int c = Axis(index) * 4;
    for (int i = 0; i < 4; ++i) {
        (*this)[c + i] = column[i];
    }
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    const int r = Axis(index);
    for (int i = 0; i < 4; ++i) {
        (*this)[r + 4 * i] = row[i];
    }
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector3 affine = MultiplyPoint3x4(point);
    float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
    w = 1.0f / w;
    return {affine.x * w, affine.y * w, affine.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
            m10 * point.x + m11 * point.y + m12 * point.z + m13,
            m20 * point.x + m21 * point.y + m22 * point.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
            m10 * vector.x + m11 * vector.y + m12 * vector.z,
            m20 * vector.x + m21 * vector.y + m22 * vector.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    double a[16];
    double c[16];
    Cofactors(*this, a, c);
    const double determinant = DeterminantOf(a, c);
    if (determinant == 0.0 || !std::isfinite(determinant)) {
        return zero;
    }
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) {
        const float value = static_cast<float>(c[i] / determinant);
        if (!std::isfinite(value)) {
            return zero;
        }
        result[i] = value;
    }
    return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(column, row) = (*this)(row, column);
        }
    }
    return result;
}

float Matrix4x4::Determinant() const {
    double a[16];
    double c[16];
    Cofactors(*this, a, c);
    return static_cast<float>(DeterminantOf(a, c));
}

Quaternion Matrix4x4::Rotation() const {
    const Vector3 scale = SignedScale(*this);
    if (!(scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f)) {
        // A flattened axis: keep what can be kept of forward and up.
        return Quaternion::LookRotation(Column3(*this, 2), Column3(*this, 1));
    }
    // Take the scale out and straighten any shear (z kept, then y, x completes the basis).
    const Vector3 z = Column3(*this, 2) / scale.z;
    Vector3 y = Column3(*this, 1) / scale.y;
    y = Vector3::Normalize(y - Vector3::Dot(y, z) * z);
    if (y == Vector3::zero) {
        return Quaternion::LookRotation(z, Vector3::up);
    }
    return Quaternion::FromBasis(Vector3::Cross(y, z), y, z);
}

Vector3 Matrix4x4::LossyScale() const {
    return SignedScale(*this);
}

bool Matrix4x4::ValidTRS() const {
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) {
        return false;
    }
    for (int i = 0; i < 16; ++i) {
        if (!std::isfinite((*this)[i])) {
            return false;
        }
    }
    const Vector3 axes[3] = {Column3(*this, 0), Column3(*this, 1), Column3(*this, 2)};
    for (int i = 0; i < 3; ++i) {
        if (axes[i].SqrMagnitude() == 0.0f) {
            return false;
        }
        for (int j = i + 1; j < 3; ++j) {
            const float cosine = Vector3::Dot(axes[i], axes[j]) / (axes[i].Magnitude() * axes[j].Magnitude());
            if (Mathf::Abs(cosine) > 0.0001f) {
                return false;
            }
        }
    }
    return true;
}

bool Matrix4x4::IsIdentity() const {
    return *this == identity;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(row, column) = a(row, 0) * b(0, column) + a(row, 1) * b(1, column) +
                                  a(row, 2) * b(2, column) + a(row, 3) * b(3, column);
        }
    }
    return result;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i) {
        if (a.GetColumn(i) != b.GetColumn(i)) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
