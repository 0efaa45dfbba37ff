#include "engine/curves/PerlinNoise.h"

#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace Engine {

namespace {

// A fixed shuffle of 0..255; the table is read through twice so that hash + 1 never needs a wrap.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    165, 168, 7,   112, 93,  21,  51,  11,  80,  69,  229, 63,  103, 77,  154, 127, 220, 33,  141, 64,
    17,  221, 20,  129, 87,  24,  138, 71,  59,  12,  27,  55,  169, 203, 185, 39,  230, 67,  132, 181,
    3,   48,  218, 195, 152, 89,  19,  252, 163, 99,  97,  18,  10,  0,   15,  131, 198, 213, 35,  233,
    122, 75,  37,  207, 96,  26,  1,   148, 108, 241, 232, 113, 45,  88,  8,   149, 248, 28,  142, 38,
    29,  104, 161, 82,  73,  56,  196, 200, 117, 116, 16,  153, 128, 225, 176, 111, 125, 135, 60,  192,
    105, 36,  224, 156, 204, 171, 247, 121, 146, 139, 151, 147, 5,   119, 13,  227, 145, 44,  25,  14,
    237, 133, 31,  222, 65,  217, 107, 140, 43,  183, 74,  223, 47,  98,  228, 193, 254, 143, 58,  50,
    216, 187, 234, 179, 164, 100, 41,  155, 79,  34,  199, 175, 61,  211, 202, 86,  250, 124, 4,   214,
    57,  201, 84,  162, 206, 245, 157, 177, 180, 236, 231, 205, 190, 42,  91,  189, 123, 110, 158, 134,
    137, 251, 70,  244, 184, 52,  160, 114, 235, 194, 188, 197, 115, 126, 239, 166, 212, 215, 191, 46,
    167, 243, 83,  240, 174, 30,  40,  54,  95,  253, 23,  219, 109, 76,  118, 182, 159, 32,  9,   130,
    49,  92,  173, 238, 72,  136, 2,   226, 53,  144, 85,  102, 120, 208, 66,  178, 209, 210, 22,  150,
    186, 172, 90,  242, 62,  249, 101, 255, 81,  68,  78,  170, 6,   106, 94,  246,
};

int Hash(int i) {
    return kPermutation[static_cast<std::size_t>(i & 255)];
}

// 6t^5 - 15t^4 + 10t^3: flat first and second derivatives at the lattice points.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product with one of eight gradients: the four diagonals and the four axes.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

} // namespace

float PerlinNoise(float x, float y) {
    const float fx = Mathf::Floor(x);
    const float fy = Mathf::Floor(y);
    // Saturated lattice coordinates keep huge or non-finite inputs defined; only their low 8 bits matter.
    const int xi = Mathf::FloorToInt(fx) & 255;
    const int yi = Mathf::FloorToInt(fy) & 255;
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);

    const int a = Hash(xi) + yi;
    const int b = Hash(xi + 1) + yi;
    const float n00 = Gradient(Hash(a), dx, dy);
    const float n10 = Gradient(Hash(b), dx - 1.0f, dy);
    const float n01 = Gradient(Hash(a + 1), dx, dy - 1.0f);
    const float n11 = Gradient(Hash(b + 1), dx - 1.0f, dy - 1.0f);

    const float nx0 = Mathf::LerpUnclamped(n00, n10, u);
    const float nx1 = Mathf::LerpUnclamped(n01, n11, u);
    const float n = Mathf::LerpUnclamped(nx0, nx1, v);
    return Mathf::Clamp01((n + 1.0f) * 0.5f);
}

} // namespace Engine
