#include "engine/render/ImageDecoder.h"

#include <climits>
#include <cstdlib>

// Only the two formats pictures come in, decoded from memory; stb's own dimension check as well as ours.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 8192
#include <stb/stb_image.h>

namespace Engine::Detail {

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> data, std::string& error) {
    if (data.empty() || data.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "no picture data";
        return std::nullopt;
    }
    const auto length = static_cast<int>(data.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(data.data(), length, &width, &height, &channels) == 0) {
        error = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        static_cast<std::int64_t>(width) * height > kMaxImagePixels) {
        error = "picture of " + std::to_string(width) + "x" + std::to_string(height) + " is too large";
        return std::nullopt;
    }
    DecodedImage image;
    image.hasAlpha = channels == 2 || channels == 4;
    const int wanted = image.hasAlpha ? 4 : 3;
    stbi_uc* pixels = stbi_load_from_memory(data.data(), length, &width, &height, &channels, wanted);
    if (pixels == nullptr) {
        const char* reason = stbi_failure_reason();
        error = reason != nullptr ? reason : "damaged picture";
        return std::nullopt;
    }
    image.width = width;
    image.height = height;
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                      static_cast<std::size_t>(wanted);
    image.pixels.assign(pixels, pixels + size);
    stbi_image_free(pixels);
    return image;
}

} // namespace Engine::Detail
