#include "engine/math/Color.h"

namespace Engine {

namespace {

// Hue from the largest channel and the other two in colour-wheel order; offset is the sextant
// (0 red, 2 green, 4 blue) the largest channel starts.
void ToHsv(float offset, float dominant, float first, float second, float& h, float& s, float& v) {
    v = dominant;
    if (v == 0.0f) {
        s = 0.0f;
        h = 0.0f;
        return;
    }
    const float smallest = first > second ? second : first;
    const float range = v - smallest;
    if (range != 0.0f) {
        s = range / v;
        h = offset + (first - second) / range;
    } else {
        s = 0.0f;
        h = offset + (first - second);
    }
    h /= 6.0f;
    if (h < 0.0f) {
        h += 1.0f;
    }
}

} // namespace

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
    if (color.b > color.g && color.b > color.r) {
        ToHsv(4.0f, color.b, color.r, color.g, h, s, v);
    } else if (color.g > color.r) {
        ToHsv(2.0f, color.g, color.b, color.r, h, s, v);
    } else {
        ToHsv(0.0f, color.r, color.g, color.b, h, s, v);
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    if (s == 0.0f) {
        return {v, v, v, 1.0f};
    }
    if (v == 0.0f) {
        return black;
    }
    // Wrapped so any hue lands in a sextant; outside [0, 1) there would be none and the colour black.
    const float scaled = (h - Mathf::Floor(h)) * 6.0f;
    const int32_t sextant = Mathf::Clamp(Mathf::FloorToInt(scaled), 0, 5);
    const float t = scaled - static_cast<float>(sextant);
    const float low = v * (1.0f - s);
    const float falling = v * (1.0f - s * t);
    const float rising = v * (1.0f - s * (1.0f - t));
    Color color;
    switch (sextant) {
    case 0:
        color = {v, rising, low};
        break;
    case 1:
        color = {falling, v, low};
        break;
    case 2:
        color = {low, v, rising};
        break;
    case 3:
        color = {low, falling, v};
        break;
    case 4:
        color = {rising, low, v};
        break;
    default:
        color = {v, low, falling};
        break;
    }
    if (!hdr) {
        color.r = Mathf::Clamp01(color.r);
        color.g = Mathf::Clamp01(color.g);
        color.b = Mathf::Clamp01(color.b);
    }
    return color;
}

} // namespace Engine
