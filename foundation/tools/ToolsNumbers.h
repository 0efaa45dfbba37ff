#pragma once
// Number helpers of the utility library. These follow their own definitions, which differ from the
// engine's helpers of the same names (Engine::Mathf): Approximately takes its own threshold, Round and
// InverseLerp work in double. Stateless: any thread.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace SharedUtility::Tools {

/// The value rounded to `digits` decimals (0 to 15) in double precision, halves to the even neighbour.
/// Other digit counts are an ArgumentError.
float Round(float value, std::int32_t digits = 0);
Engine::Vector3 Round(const Engine::Vector3& value, std::int32_t digits = 0);

/// |a - b| <= threshold; by default only equal values (the threshold is the smallest positive float).
bool Approximately(float a, float b, float threshold = 1.401298e-45f);
/// Every component differs by strictly less than the threshold.
bool Approximately(const Engine::Vector2& a, const Engine::Vector2& b, float threshold = 0.001f);
bool Approximately(const Engine::Vector3& a, const Engine::Vector3& b, float threshold = 0.001f);

/// Snaps to the whole number when the value lies at most 0.000001 farther from zero than it (so
/// 3.0000005 becomes 3 while 2.9999995 stays).
float Equalize(float num);

double Lerp(double a, double b, double t);
float Lerp(float a, float b, float t);
/// 0 when a equals b; else where the value lies between them, clamped to [0, 1].
double InverseLerp(double a, double b, double value);
double Clamp01(double value);
float Clamp01(float value);

template <class T>
bool IsInRange(const T& value, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max) {
    return min <= value && value <= max;
}

/// 1 / (1 - p) - 1: the increase that undoes a decrease by the fraction p.
float SubToAddPercentage(float p);
/// 1 - 1 / (x + 1): the decrease that undoes an increase by the fraction x.
float AddToSubPercentage(float x);

/// (n - 1) / 8 + 1 bytes (one for no bits); bit i goes to byte i / 8, least significant bit first.
std::vector<std::uint8_t> ToByteArray(const std::vector<bool>& bits);

} // namespace SharedUtility::Tools
