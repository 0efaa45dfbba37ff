#pragma once
// PNG and JPEG files into 8-bit pixels, for Texture2D::LoadImage. Internal to engine/render.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::Detail {

struct DecodedImage {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    /// Rows from the top, 4 bytes a pixel (RGBA) with alpha, else 3 (RGB).
    std::vector<std::uint8_t> pixels;
};

/// Pictures larger than this on a side, or with more pixels in all, are refused before decoding: a
/// small file can claim a huge size.
inline constexpr int kMaxImageSide = 8192;
inline constexpr std::int64_t kMaxImagePixels = 4096LL * 4096LL;

/// The picture, or nothing with `error` saying why (not a PNG or JPEG, damaged, too large).
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> data, std::string& error);

} // namespace Engine::Detail
