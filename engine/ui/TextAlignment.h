#pragma once
// Alignment codes of the rich text component: a horizontal part (left 1, centre 2, right 4, justified 8,
// flush 16, geometry centre 32) plus a vertical part (top 256, middle 512, bottom 1024, baseline 2048,
// midline 4096, capline 8192).

#include <cstdint>

namespace Engine::UI {

enum class TextAlignment : std::int32_t {
    TopLeft = 257,
    Top = 258,
    TopRight = 260,
    TopJustified = 264,
    Left = 513,
    Center = 514,
    Right = 516,
    Justified = 520,
    BottomLeft = 1025,
    Bottom = 1026,
    BottomRight = 1028,
    BaselineLeft = 2049,
    Baseline = 2050,
    BaselineRight = 2052,
    MidlineLeft = 4097,
    Midline = 4098,
    MidlineRight = 4100,
    CaplineLeft = 8193,
    Capline = 8194,
    CaplineRight = 8196,
};

enum class HorizontalAlignment : std::int32_t {
    Left = 1,
    Center = 2,
    Right = 4,
    Justified = 8,
    Flush = 16,
    Geometry = 32,
};

enum class VerticalAlignment : std::int32_t {
    Top = 256,
    Middle = 512,
    Bottom = 1024,
    Baseline = 2048,
    Midline = 4096,
    Capline = 8192,
};

constexpr HorizontalAlignment HorizontalPart(TextAlignment alignment) {
    return static_cast<HorizontalAlignment>(static_cast<std::int32_t>(alignment) & 0xFF);
}

constexpr VerticalAlignment VerticalPart(TextAlignment alignment) {
    return static_cast<VerticalAlignment>(static_cast<std::int32_t>(alignment) & 0xFF00);
}

} // namespace Engine::UI
