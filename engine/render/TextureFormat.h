#pragma once
// Texture formats by the codes scene data and raw texture files store, and their data sizes.

#include <cstddef>
#include <cstdint>

namespace Engine {

enum class TextureFormat : std::int32_t {
    Alpha8 = 1,
    ARGB4444 = 2,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGB565 = 7,
    R16 = 9,
    DXT1 = 10,
    DXT5 = 12,
    RGBA4444 = 13,
    BGRA32 = 14,
    RHalf = 15,
    RGHalf = 16,
    RGBAHalf = 17,
    RFloat = 18,
    RGFloat = 19,
    RGBAFloat = 20,
    YUY2 = 21,
    RGB9e5Float = 22,
    BC6H = 24,
    BC7 = 25,
    BC4 = 26,
    BC5 = 27,
    DXT1Crunched = 28,
    DXT5Crunched = 29,
    PVRTC_RGB2 = 30,
    PVRTC_RGBA2 = 31,
    PVRTC_RGB4 = 32,
    PVRTC_RGBA4 = 33,
    ETC_RGB4 = 34,
    EAC_R = 41,
    EAC_R_SIGNED = 42,
    EAC_RG = 43,
    EAC_RG_SIGNED = 44,
    ETC2_RGB = 45,
    ETC2_RGBA1 = 46,
    ETC2_RGBA8 = 47,
    ASTC_4x4 = 48,
    ASTC_5x5 = 49,
    ASTC_6x6 = 50,
    ASTC_8x8 = 51,
    ASTC_10x10 = 52,
    ASTC_12x12 = 53,
    RG16 = 62,
    R8 = 63,
};

/// Whether the code names a format this layer knows.
bool IsKnownTextureFormat(std::int32_t code);

/// Bytes of one mip level of `width` x `height` in `format` (0 for an unknown format or crunched data,
/// whose size is not fixed).
std::size_t TextureLevelSize(TextureFormat format, int width, int height);

/// Bytes of the whole texture: `mipCount` levels, each half the size of the last (at least 1 x 1).
std::size_t TextureDataSize(TextureFormat format, int width, int height, int mipCount);

/// The number of levels of a full mip chain down to 1 x 1.
int FullMipCount(int width, int height);

} // namespace Engine
