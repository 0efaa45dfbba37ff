#include "engine/render/TextureFormat.h"

#include <algorithm>

namespace Engine {

namespace {
struct Layout {
    int blockWidth = 1;
    int blockHeight = 1;
    int blockBytes = 0;
    int minWidth = 1; // PVRTC pads small levels up to its block grid
    int minHeight = 1;
};

Layout LayoutOf(TextureFormat format) {
    switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8:
        return {1, 1, 1};
    case TextureFormat::ARGB4444:
    case TextureFormat::RGBA4444:
    case TextureFormat::RGB565:
    case TextureFormat::R16:
    case TextureFormat::RHalf:
    case TextureFormat::RG16:
    case TextureFormat::YUY2:
        return {1, 1, 2};
    case TextureFormat::RGB24:
        return {1, 1, 3};
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::BGRA32:
    case TextureFormat::RGHalf:
    case TextureFormat::RFloat:
    case TextureFormat::RGB9e5Float:
        return {1, 1, 4};
    case TextureFormat::RGBAHalf:
    case TextureFormat::RGFloat:
        return {1, 1, 8};
    case TextureFormat::RGBAFloat:
        return {1, 1, 16};
    case TextureFormat::DXT1:
    case TextureFormat::BC4:
    case TextureFormat::ETC_RGB4:
    case TextureFormat::EAC_R:
    case TextureFormat::EAC_R_SIGNED:
    case TextureFormat::ETC2_RGB:
    case TextureFormat::ETC2_RGBA1:
        return {4, 4, 8};
    case TextureFormat::DXT5:
    case TextureFormat::BC5:
    case TextureFormat::BC6H:
    case TextureFormat::BC7:
    case TextureFormat::EAC_RG:
    case TextureFormat::EAC_RG_SIGNED:
    case TextureFormat::ETC2_RGBA8:
        return {4, 4, 16};
    case TextureFormat::PVRTC_RGB2:
    case TextureFormat::PVRTC_RGBA2:
        return {8, 4, 8, 16, 8};
    case TextureFormat::PVRTC_RGB4:
    case TextureFormat::PVRTC_RGBA4:
        return {4, 4, 8, 8, 8};
    case TextureFormat::ASTC_4x4:
        return {4, 4, 16};
    case TextureFormat::ASTC_5x5:
        return {5, 5, 16};
    case TextureFormat::ASTC_6x6:
        return {6, 6, 16};
    case TextureFormat::ASTC_8x8:
        return {8, 8, 16};
    case TextureFormat::ASTC_10x10:
        return {10, 10, 16};
    case TextureFormat::ASTC_12x12:
        return {12, 12, 16};
    case TextureFormat::DXT1Crunched:
    case TextureFormat::DXT5Crunched:
        return {};
    }
    return {};
}
} // namespace

bool IsKnownTextureFormat(std::int32_t code) {
    const auto format = static_cast<TextureFormat>(code);
    return LayoutOf(format).blockBytes > 0 || format == TextureFormat::DXT1Crunched ||
           format == TextureFormat::DXT5Crunched;
}

std::size_t TextureLevelSize(TextureFormat format, int width, int height) {
    const Layout layout = LayoutOf(format);
    if (layout.blockBytes == 0 || width <= 0 || height <= 0) {
        return 0;
    }
    const int w = std::max(width, layout.minWidth);
    const int h = std::max(height, layout.minHeight);
    const auto blocksX = static_cast<std::size_t>((w + layout.blockWidth - 1) / layout.blockWidth);
    const auto blocksY = static_cast<std::size_t>((h + layout.blockHeight - 1) / layout.blockHeight);
    return blocksX * blocksY * static_cast<std::size_t>(layout.blockBytes);
}

std::size_t TextureDataSize(TextureFormat format, int width, int height, int mipCount) {
    std::size_t total = 0;
    for (int level = 0; level < std::max(1, mipCount); ++level) {
        total += TextureLevelSize(format, width, height);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    return total;
}

int FullMipCount(int width, int height) {
    int count = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) {
        ++count;
    }
    return count;
}

} // namespace Engine
