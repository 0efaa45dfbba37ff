/*
 * Tests textures from the byte counts of their formats up to decoding image files, and the sprite
 * made from a texture. Image files are made in memory: Encode turns raw pixels into PNG or JPEG
 * with stb_image_write, whose implementation the macro above its include compiles into this unit,
 * and LoadImage reads them back. Unreadable files are cut or patched from a good PNG or written
 * out byte by byte. A refused load must return false, leave the texture as it was and log one
 * error, which LogCapture counts.
 */
#include "engine/core/Testing.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureFormat.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

namespace Engine {
namespace {

TEST(TextureFormatTest, DataSizesOfOneLevelAndOfTheMipChain) {
    struct Case {
        TextureFormat format;
        int width, height, mips;
        std::size_t bytes;
    };
    // Block formats round each side up to whole blocks. DXT1 keeps 4 x 4 pixels in 8 bytes, so 8 x
    // 8 takes 4 blocks or 32 bytes; ASTC 6x6 at 12 x 7 takes 2 x 2 blocks of 16. Each mip level
    // halves the sides, so RGBA32 needs 64 + 16 + 4 for 4 x 4, 2 x 2 and 1 x 1.
    const Case cases[] = {
        {TextureFormat::RGBA32, 4, 4, 1, 64},
        {TextureFormat::RGBA32, 4, 4, 3, 64 + 16 + 4},
        {TextureFormat::RGB24, 3, 2, 1, 18},
        {TextureFormat::Alpha8, 5, 5, 1, 25},
        {TextureFormat::RGB565, 2, 2, 1, 8},
        {TextureFormat::DXT1, 8, 8, 1, 32},
        {TextureFormat::DXT1, 2, 2, 1, 8}, // padded to one block
        {TextureFormat::DXT5, 8, 8, 1, 64},
        {TextureFormat::ETC2_RGBA8, 4, 4, 1, 16},
        {TextureFormat::ETC_RGB4, 4, 8, 1, 16},
        {TextureFormat::PVRTC_RGBA4, 4, 4, 1, 32}, // at least 8 x 8 at 4 bits
        {TextureFormat::PVRTC_RGB2, 4, 4, 1, 32},  // at least 16 x 8 at 2 bits
        {TextureFormat::ASTC_6x6, 12, 7, 1, 2 * 2 * 16},
        {TextureFormat::RGBAFloat, 1, 1, 1, 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextureDataSize(c.format, c.width, c.height, c.mips), c.bytes)
            << static_cast<int>(c.format) << " " << c.width << "x" << c.height;
    }
    // The longer side decides: 256 is halved 8 times to reach 1, which makes 9 levels.
    EXPECT_EQ(FullMipCount(256, 64), 9);
    // 47 is known and the smaller 6 is not, so comparing with a highest number would not be
    // enough.
    EXPECT_TRUE(IsKnownTextureFormat(47));
    EXPECT_FALSE(IsKnownTextureFormat(6));
}

TEST(TextureTest, RawDataOfTheWrongSizeIsRefusedAndLogged) {
    Testing::LogCapture log;
    auto texture = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    // One byte short of the 2 x 2 x 4 = 16 that the texture holds.
    const std::vector<std::uint8_t> tooShort(15, 1);
    EXPECT_FALSE(texture->LoadRawTextureData(tooShort));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    // The refused load changed nothing: these are the zeros the texture was created with.
    EXPECT_EQ(texture->GetRawTextureData(), std::vector<std::uint8_t>(16, 0));
    const std::vector<std::uint8_t> fits(16, 7);
    EXPECT_TRUE(texture->LoadRawTextureData(fits));
    EXPECT_EQ(texture->GetRawTextureData(), fits);
}

TEST(TextureTest, PixelsReadBackInEveryReadableFormat) {
    const TextureFormat formats[] = {TextureFormat::RGBA32,   TextureFormat::ARGB32, TextureFormat::BGRA32,
                                     TextureFormat::RGB24,    TextureFormat::RGB565, TextureFormat::ARGB4444,
                                     TextureFormat::RGBA4444, TextureFormat::Alpha8, TextureFormat::R8};
    // Values every format holds exactly: 0 and 255 survive 4-, 5- and 6-bit channels.
    const std::vector<Color32> pixels = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 0}, {255, 255, 255, 255}};
    for (const auto format : formats) {
        auto texture = Texture2D::Create(2, 2, format, false);
        ASSERT_TRUE(texture->SetPixels32(pixels));
        const auto back = texture->GetPixels32();
        ASSERT_EQ(back.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const Color32& in = pixels[i];
            const Color32& out = back[i];
            const bool hasColour = format != TextureFormat::Alpha8;
            // A format without alpha must read back as opaque, 255. The blue pixel has alpha 0, so
            // a format that should keep alpha cannot pass by returning 255 throughout.
            const bool hasAlpha = format != TextureFormat::RGB24 && format != TextureFormat::RGB565 &&
                                  format != TextureFormat::R8;
            if (hasColour) {
                EXPECT_EQ(out.r, in.r) << static_cast<int>(format);
            }
            // R8 stores red alone, so its green and blue are not compared.
            if (hasColour && format != TextureFormat::R8) {
                EXPECT_EQ(out.g, in.g) << static_cast<int>(format);
                EXPECT_EQ(out.b, in.b) << static_cast<int>(format);
            }
            EXPECT_EQ(out.a, hasAlpha ? in.a : 255) << static_cast<int>(format);
        }
    }
}

TEST(TextureTest, ReinitializeAndARefusedImageFile) {
    Testing::LogCapture log;
    auto texture = Texture2D::Create(2, 2);
    // The levels are 8 x 4, 4 x 2, 2 x 1 and 1 x 1. At 3 bytes a pixel they take 96 + 24 + 6 + 3 =
    // 129 bytes.
    texture->Reinitialize(8, 4, TextureFormat::RGB24, true);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->mipmapCount(), 4);
    EXPECT_EQ(texture->GetRawTextureData().size(), TextureDataSize(TextureFormat::RGB24, 8, 4, 4));
    // Only the start of a PNG signature. The texture keeps its size of 8 x 4, and the single error
    // counted at the end shows that Reinitialize logged none.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G'};
    EXPECT_FALSE(texture->LoadImage(png));
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

// Returns the pixels as the bytes of a PNG or JPEG file. They are expected top row first, tightly
// packed, with width x height x channels bytes in all.
std::vector<std::uint8_t> Encode(bool png, int width, int height, int channels,
                                 const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> file;
    // The lambda captures nothing, because stb takes a plain function pointer; the target vector
    // arrives through context instead. The file may come in several pieces, so each call appends.
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (png) {
        stbi_write_png_to_func(append, &file, width, height, channels, pixels.data(), width * channels);
    } else {
        // The last argument is the quality; 100 keeps the losses of JPEG small enough for the
        // tolerance of 2 in the test below.
        stbi_write_jpg_to_func(append, &file, width, height, channels, pixels.data(), 100);
    }
    return file;
}

TEST(TextureTest, LoadImageDecodesPngAndJpegBottomRowFirst) {
    // 2 x 2: red, green on the top row; blue, white below.
    const std::vector<std::uint8_t> rgba = {255, 0, 0,   128, 0,   255, 0,   255,
                                            0,   0, 255, 255, 255, 255, 255, 255};
    auto texture = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    ASSERT_TRUE(texture->LoadImage(Encode(true, 2, 2, 4, rgba)));
    EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
    EXPECT_EQ(texture->mipmapCount(), 1);
    // The file starts with its top row, while the texture counts y from the bottom. Red, first in
    // the file, is therefore at (0, 1), and white, the last, at (1, 0).
    EXPECT_EQ(texture->GetPixel32(0, 1), Color32(255, 0, 0, 128));
    EXPECT_EQ(texture->GetPixel32(1, 0), Color32(255, 255, 255, 255));

    // A picture without alpha is RGB24; the mip flag of the texture stays.
    std::vector<std::uint8_t> rgb(16 * 8 * 3, 200);
    // Created with mip levels by default. At 16 x 8 the longer side goes 16, 8, 4, 2, 1, which
    // makes the 5 levels expected below.
    auto withMips = Texture2D::Create(2, 2);
    ASSERT_TRUE(withMips->LoadImage(Encode(false, 16, 8, 3, rgb)));
    EXPECT_EQ(withMips->width(), 16);
    EXPECT_EQ(withMips->height(), 8);
    EXPECT_EQ(withMips->format(), TextureFormat::RGB24);
    EXPECT_EQ(withMips->mipmapCount(), 5);
    EXPECT_NEAR(withMips->GetPixel32(3, 3).r, 200, 2);
    // The last byte belongs to the smallest level, so this shows that the mip chain was filled as
    // well.
    EXPECT_NEAR(withMips->GetRawTextureData().back(), 200, 2);
}

TEST(TextureTest, LoadImageRefusesDamagedAndOversizedPictures) {
    std::vector<std::uint8_t> good = Encode(true, 4, 4, 3, std::vector<std::uint8_t>(48, 7));
    std::vector<std::uint8_t> truncated(good.begin(),
                                        good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    // The header claims 20000 x 20000: refused before any pixel is decoded.
    std::vector<std::uint8_t> huge = good;
    // 0x4E20 is 20000, high byte first. A PNG has its width at byte 16 and its height at byte 20,
    // behind the 8-byte signature and the length and type of the header chunk.
    const std::uint8_t side[4] = {0x00, 0x00, 0x4E, 0x20};
    std::memcpy(huge.data() + 16, side, 4);
    std::memcpy(huge.data() + 20, side, 4);
    const std::vector<std::uint8_t> noise = {0xFF, 0xD8, 0xFF, 0x00, 0x13, 0x37};
    // A chunk claiming 2 GB in a small file (found by the fuzzer: the decoder allocated the claim).
    std::vector<std::uint8_t> claim(good.begin(), good.begin() + 33);
    // The 33 bytes kept are the signature and the complete 25-byte header chunk, so this chunk
    // stands where the next one is expected. It announces 0x7FFFFFF0 bytes, but only 64 follow.
    const std::uint8_t idat[8] = {0x7F, 0xFF, 0xFF, 0xF0, 'I', 'D', 'A', 'T'};
    claim.insert(claim.end(), idat, idat + 8);
    claim.resize(claim.size() + 64, 0);
    // A Huffman table of 16 x 17 = 272 symbols after fill bytes before the start marker (found by the
    // fuzzer: the decoder wrote the code lengths past its table).
    std::vector<std::uint8_t> tables = {0xFF, 0xFF, 0xD8, 0xFF, 0xC4, 0x00, 19, 0x00};
    // Inserts sixteen bytes of value 17, one symbol count for each code length.
    tables.insert(tables.end(), 16, 17);
    tables.insert(tables.end(), {0xFF, 0xD9});
    for (const auto& file : {truncated, huge, noise, claim, tables, std::vector<std::uint8_t>{}}) {
        // Log and texture are new for each file, so one error is required of each and none carries
        // over. The last file in the list is empty.
        Testing::LogCapture log;
        auto texture = Texture2D::Create(3, 3, TextureFormat::RGBA32, false);
        EXPECT_FALSE(texture->LoadImage(file));
        EXPECT_EQ(texture->width(), 3);
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    }
}

TEST(TextureTest, CompressedFormatsKeepBytesButGiveNoPixels) {
    Testing::LogCapture log;
    auto texture = Texture2D::Create(4, 4, TextureFormat::ETC2_RGBA8, false);
    // A 4 x 4 picture is one block of 16 bytes. Reading the raw bytes logs nothing; the one error
    // comes from asking for pixels.
    EXPECT_EQ(texture->GetRawTextureData().size(), 16u);
    EXPECT_TRUE(texture->GetPixels32().empty());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST(SpriteTest, SizeAndPivotFromTheTexture) {
    auto texture = Texture2D::Create(200, 100);
    auto sprite = Sprite::Create(texture);
    EXPECT_EQ(sprite->size(), Vector3(2.0f, 1.0f, 0.0f));
    // The pivot is counted in pixels, not in units as the size is: the middle of 200 x 100.
    EXPECT_EQ(sprite->pivot(), Vector2(100.0f, 50.0f));
    EXPECT_EQ(sprite->texture(), texture);
}

} // namespace
} // namespace Engine
