#include "engine/core/Testing.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureFormat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(TextureFormatTest, DataSizesOfOneLevelAndOfTheMipChain) {
    struct Case {
        TextureFormat format;
        int width, height, mips;
        std::size_t bytes;
    };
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
    EXPECT_EQ(FullMipCount(256, 64), 9);
    EXPECT_TRUE(IsKnownTextureFormat(47));
    EXPECT_FALSE(IsKnownTextureFormat(6));
}

TEST(TextureTest, RawDataOfTheWrongSizeIsRefusedAndLogged) {
    Testing::LogCapture log;
    auto texture = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    const std::vector<std::uint8_t> tooShort(15, 1);
    EXPECT_FALSE(texture->LoadRawTextureData(tooShort));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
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
            const bool hasAlpha = format != TextureFormat::RGB24 && format != TextureFormat::RGB565 &&
                                  format != TextureFormat::R8;
            if (hasColour) {
                EXPECT_EQ(out.r, in.r) << static_cast<int>(format);
            }
            if (hasColour && format != TextureFormat::R8) {
                EXPECT_EQ(out.g, in.g) << static_cast<int>(format);
                EXPECT_EQ(out.b, in.b) << static_cast<int>(format);
            }
            EXPECT_EQ(out.a, hasAlpha ? in.a : 255) << static_cast<int>(format);
        }
    }
}

TEST(TextureTest, ReinitializeAndImageFilesWithoutADecoder) {
    Testing::LogCapture log;
    auto texture = Texture2D::Create(2, 2);
    texture->Reinitialize(8, 4, TextureFormat::RGB24, true);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->mipmapCount(), 4);
    EXPECT_EQ(texture->GetRawTextureData().size(), TextureDataSize(TextureFormat::RGB24, 8, 4, 4));
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G'};
    EXPECT_FALSE(texture->LoadImage(png));
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST(TextureTest, CompressedFormatsKeepBytesButGiveNoPixels) {
    Testing::LogCapture log;
    auto texture = Texture2D::Create(4, 4, TextureFormat::ETC2_RGBA8, false);
    EXPECT_EQ(texture->GetRawTextureData().size(), 16u);
    EXPECT_TRUE(texture->GetPixels32().empty());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST(SpriteTest, SizeAndPivotFromTheTexture) {
    auto texture = Texture2D::Create(200, 100);
    auto sprite = Sprite::Create(texture);
    EXPECT_EQ(sprite->size(), Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(sprite->pivot(), Vector2(100.0f, 50.0f));
    EXPECT_EQ(sprite->texture(), texture);
}

} // namespace
} // namespace Engine
