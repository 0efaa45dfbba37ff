#pragma once
// Copies of colours and vectors with one component replaced or shifted, and conversions between the 2D
// and 3D forms (x and z are the ground plane). Each returns a new value.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace SharedUtility::Tools {

constexpr Engine::Color SetR(Engine::Color color, float value) {
    color.r = value;
    return color;
}
constexpr Engine::Color SetG(Engine::Color color, float value) {
    color.g = value;
    return color;
}
constexpr Engine::Color SetB(Engine::Color color, float value) {
    color.b = value;
    return color;
}
/// The fade the menus and effects use.
constexpr Engine::Color SetA(Engine::Color color, float value) {
    color.a = value;
    return color;
}

constexpr Engine::Vector3 SetX(Engine::Vector3 vector, float value) {
    vector.x = value;
    return vector;
}
constexpr Engine::Vector3 SetY(Engine::Vector3 vector, float value) {
    vector.y = value;
    return vector;
}
constexpr Engine::Vector3 SetZ(Engine::Vector3 vector, float value) {
    vector.z = value;
    return vector;
}
constexpr Engine::Vector3 AddX(Engine::Vector3 vector, float value) {
    vector.x += value;
    return vector;
}
constexpr Engine::Vector3 AddY(Engine::Vector3 vector, float value) {
    vector.y += value;
    return vector;
}
constexpr Engine::Vector3 AddZ(Engine::Vector3 vector, float value) {
    vector.z += value;
    return vector;
}

constexpr Engine::Vector2 ToVectorXY(const Engine::Vector3& vector) {
    return {vector.x, vector.y};
}
constexpr Engine::Vector2 ToVectorXZ(const Engine::Vector3& vector) {
    return {vector.x, vector.z};
}
/// (x, 0, y): the 2D y becomes the 3D z.
constexpr Engine::Vector3 FromVectorXZ(const Engine::Vector2& vector) {
    return {vector.x, 0.0f, vector.y};
}
constexpr Engine::Vector3 UniformVec3(float s) {
    return {s, s, s};
}

} // namespace SharedUtility::Tools
