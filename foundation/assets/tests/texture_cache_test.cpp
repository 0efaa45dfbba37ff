// The texture file cache against the loopback HTTP responder, the raw, PVR and DDS readers, and the
// file utilities under it.
#include "foundation/assets/testing/CacheFixture.h"
#include "engine/render/TextureFormat.h"
#include "foundation/assets/FileDownloader.h"
#include "foundation/assets/FileUtil.h"
#include "foundation/assets/RawTex.h"
#include "foundation/assets/TextureConversion.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SharedUtility {
namespace {

namespace fs = std::filesystem;
using Downloader::FileDownloader;
using Downloader::RawTex;
using Engine::Testing::LoopbackHttpServer;
using Testing::Bytes;
using ::testing::ElementsAre;

constexpr std::int64_t kNow = 1'800'000'000'000;
constexpr std::int64_t kWeek = 604'800'000;

Bytes Raw(std::uint16_t height, std::uint16_t width, std::int16_t code, bool mips, std::size_t dataBytes) {
    Bytes file = {static_cast<std::uint8_t>(height),      static_cast<std::uint8_t>(height >> 8),
                  static_cast<std::uint8_t>(width),       static_cast<std::uint8_t>(width >> 8),
                  static_cast<std::uint8_t>(code),        static_cast<std::uint8_t>(code >> 8),
                  static_cast<std::uint8_t>(mips ? 1 : 0)};
    file.resize(file.size() + dataBytes, 0x5A);
    return file;
}

Bytes Pvr(std::uint32_t metadata, std::uint32_t pixelFormat, std::uint32_t mips, std::uint32_t size,
          std::size_t dataBytes, std::uint8_t colourSpace = 1) {
    Bytes file(52 + (metadata < 4096 ? metadata : 0), 0);
    Testing::Put32(file, 0, 0x03525650);
    Testing::Put32(file, 8, pixelFormat);
    file[16] = colourSpace;
    Testing::Put32(file, 24, size);
    Testing::Put32(file, 28, size);
    Testing::Put32(file, 44, mips);
    Testing::Put32(file, 48, metadata);
    file.resize(file.size() + dataBytes, 0x11);
    return file;
}

Bytes Dds(const char* fourCC, std::uint32_t mips, std::uint32_t size, std::size_t dataBytes) {
    Bytes file(128, 0);
    Testing::Put32(file, 12, size);
    Testing::Put32(file, 16, size);
    Testing::Put32(file, 28, mips);
    if (fourCC != nullptr) {
        std::copy(fourCC, fourCC + 4, file.begin() + 84);
    }
    file.resize(file.size() + dataBytes, 0x22);
    return file;
}

TEST(RawTexTest, HeadersGiveSizeFormatAndMipChain) {
    struct Case {
        const char* name;
        Bytes file;
        const char* extension;
        std::int32_t format;
        int width, height;
        bool mipChain, linear;
        std::size_t headerBytes;
    };
    const std::size_t dxt5Chain = Engine::TextureDataSize(Engine::TextureFormat::DXT5, 256, 256, 9);
    const Case cases[] = {
        {"raw 2x4 RGBA", Raw(2, 4, 4, false, 32), ".rawtex", 4, 4, 2, false, false, 7},
        {"PVR 4 bpp", Pvr(0, 2, 1, 8, 32, 0), ".pvr", 32, 8, 8, false, true, 52},
        {"PVR with metadata", Pvr(15, 2, 1, 8, 32), ".pvr", 32, 8, 8, false, false, 67},
        {"PVR ASTC 12x12", Pvr(0, 40, 1, 12, 16), ".pvr", 53, 12, 12, false, false, 52},
        {"PVR uncompressed layout", Pvr(0, 0xFFFF, 1, 8, 32), ".pvr", 32, 8, 8, false, false, 52},
        {"DDS DXT5 with 9 mips", Dds("DXT5", 9, 256, dxt5Chain), ".dds", 12, 256, 256, true, false, 128},
        {"DDS without FourCC", Dds(nullptr, 1, 2, 16), ".dds", 4, 2, 2, false, false, 128},
    };
    for (const Case& c : cases) {
        const auto parsed = RawTex::Deserialize(c.file, c.extension);
        ASSERT_TRUE(parsed) << c.name << ": " << parsed.GetError().message;
        const RawTex& tex = parsed.Value();
        EXPECT_EQ(tex.format, c.format) << c.name;
        EXPECT_EQ(tex.mipChain, c.mipChain) << c.name;
        EXPECT_EQ(tex.linear, c.linear) << c.name;
        EXPECT_EQ(tex.headerData.size(), c.headerBytes) << c.name;
        EXPECT_EQ(tex.Serialize(), c.file) << c.name;
        const auto texture = tex.CreateTexture();
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->width(), c.width) << c.name;
        EXPECT_EQ(texture->height(), c.height) << c.name;
        EXPECT_EQ(static_cast<std::int32_t>(texture->format()), c.format) << c.name;
        EXPECT_EQ(texture->mipmapCount() > 1, c.mipChain) << c.name;
    }
}

TEST(RawTexTest, FilesThatDoNotFitTheirHeaderAreRefusedBeforeAnyTexture) {
    struct Case {
        const char* name;
        Bytes file;
        const char* extension;
    };
    const Case cases[] = {
        {"PVR metadata past the end", Pvr(0xFFFFFFF0, 2, 1, 8, 32), ".pvr"},
        {"PVR shorter than 52", Bytes(40, 0), ".pvr"},
        {"raw one byte short", Raw(2, 4, 4, false, 31), ".rawtex"},
        {"raw without data", Raw(2, 4, 4, false, 0), ".rawtex"},
        {"raw with an unknown code", Raw(2, 2, 999, false, 16), ".rawtex"},
        {"raw of no size", Raw(0, 4, 4, false, 0), ".rawtex"},
        {"DDS claiming mips it lacks", Dds("DXT1", 3, 8, 32), ".dds"},
        {"DDS header cut", Bytes(100, 0), ".dds"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(RawTex::Deserialize(c.file, c.extension)) << c.name;
    }
}

TEST(RawTexTest, CreateRawOfATextureReadsBackAsTheSameTexture) {
    auto texture = Engine::Texture2D::Create(4, 2, Engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(std::vector<Engine::Color32>(8, Engine::Color32(1, 2, 3, 4)));
    const RawTex raw = RawTex::CreateRaw(*texture);
    const auto back = RawTex::Deserialize(raw.Serialize(), ".rawtex");
    ASSERT_TRUE(back);
    const auto copy = back.Value().CreateTexture();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRawTextureData(), texture->GetRawTextureData());
    EXPECT_EQ(copy->width(), 4);
    EXPECT_EQ(copy->height(), 2);
}

TEST(TextureConversionTest, ExtensionsAreExactEndings) {
    using Downloader::TextureConversion;
    EXPECT_EQ(TextureConversion::GetTextureExtension("a/b.rawtex", false), ".rawtex");
    EXPECT_EQ(TextureConversion::GetTextureExtension("b.png?v=1", false), std::nullopt);
    EXPECT_EQ(TextureConversion::GetTextureExtension("B.PNG", false), std::nullopt);
    EXPECT_THROW((void)TextureConversion::GetTextureExtension("b.gif"), std::runtime_error);
    EXPECT_EQ(TextureConversion::HEADER_SIZE(".pvr"), 52);
    EXPECT_EQ(TextureConversion::HEADER_SIZE(".jpg"), 0);
}

class TextureCacheTest : public Testing::CacheTest {
protected:
    TextureCacheTest() {
        Engine::Time::SetUtcClock([] { return now; });
        now = kNow;
    }

    static LoopbackHttpServer::Response Body(const Bytes& bytes,
                                             std::vector<std::pair<std::string, std::string>> headers = {}) {
        return {200, "OK", std::move(headers), Testing::AsText(bytes)};
    }

    LoopbackHttpServer server{{
        {"/pic.png", Body(Testing::RedPng())},
        {"/ttl0.png", Body(Testing::RedPng())},
        {"/noext", Body(Testing::RedPng(), {{"Content-Disposition", "attachment; filename=\"photo.jpg\""}})},
        {"/pic.png?v=2", Body(Testing::RedPng())},
        {"/huge.pvr", Body(Pvr(0xFFFFFFF0, 2, 1, 8, 32))},
        {"/short.rawtex", Body(Raw(2, 4, 4, false, 31))},
        {"/noise.png", Body(Bytes{0x89, 'P', 'N', 'G', 0x13, 0x37, 0x00, 0x42, 0x99})},
        {"/good.rawtex", Body(Raw(2, 4, 4, false, 32))},
    }};

    // Fetches and waits for the callback, or for the line that says why none comes.
    std::shared_ptr<Engine::Texture2D> Fetch(const std::string& path, std::int32_t ttl = -1) {
        std::shared_ptr<Engine::Texture2D> texture;
        bool called = false;
        FileDownloader::FetchTexture(
            server.Url(path), [&](auto t) { texture = t, called = true; }, ttl);
        StepUntil([&] { return called || !log.Entries().empty(); });
        Settle();
        return texture;
    }
    std::string CacheName(const std::string& path, const std::string& extension) const {
        return FileUtil::StringToSHA1(server.Url(path)) + extension;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(TexturesFolder(), error)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::map<std::string, std::int64_t> Expiries() const { return FileDownloader::CachedFilesTtl().Value(); }

    static inline std::int64_t now = kNow;
};

TEST_F(TextureCacheTest, APictureIsStoredUnderItsHashThenServedFromTheFileWithItsExpiryRenewed) {
    const auto first = Fetch("/pic.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPixel32(0, 0), Engine::Color32(255, 0, 0, 255));
    const std::string name = CacheName("/pic.png", ".png");
    EXPECT_THAT(Files(), ElementsAre(name));
    EXPECT_EQ(Testing::AsText(FileUtil::LoadFromFile(TexturesFolder() + "/" + name).Value()),
              Testing::AsText(Testing::RedPng()));
    EXPECT_EQ(Expiries().at(name), kNow + kWeek);

    now = kNow + 5000;
    const auto second = Fetch("/pic.png");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->width(), 1);
    EXPECT_EQ(server.RequestHeads().size(), 1u);
    EXPECT_EQ(Expiries().at(name), kNow + 5000 + kWeek);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TextureCacheTest, TheContentDispositionNameGivesTheKindOfAnUrlWithoutOne) {
    ASSERT_NE(Fetch("/noext"), nullptr);
    EXPECT_THAT(Files(), ElementsAre(CacheName("/noext", ".jpg")));
}

TEST_F(TextureCacheTest, AnUrlOfNoKnownKindFailsAndCallsNothing) {
    EXPECT_EQ(Fetch("/pic.png?v=2"), nullptr);
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), ElementsAre("Unknown texture format"));
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(Expiries().empty());
}

TEST_F(TextureCacheTest, ATimeToLiveOfZeroDeliversAndStoresNothing) {
    EXPECT_NE(Fetch("/ttl0.png", 0), nullptr);
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(Expiries().empty());
}

TEST_F(TextureCacheTest, AtStartExpiredFilesAndFilesWithoutAnEntryGo) {
    fs::create_directories(TexturesFolder());
    for (const char* name : {"past.png", "now.png", "orphan.png"}) {
        ASSERT_TRUE(FileUtil::SaveToFile(Testing::RedPng(), TexturesFolder() + "/" + name));
    }
    FileDownloader::CachedFilesTtl().SetValue({{"past.png", kNow - 1}, {"now.png", kNow}, {"gone.png", 5}});
    FileDownloader::Initialize();
    EXPECT_THAT(Files(), ElementsAre("now.png"));
    EXPECT_EQ(Expiries(), (std::map<std::string, std::int64_t>{{"now.png", kNow}, {"gone.png", 5}}));
}

TEST_F(TextureCacheTest, RefusedDownloadsAreLoggedCallNothingAndStoreNothing) {
    for (const char* path : {"/huge.pvr", "/short.rawtex", "/noise.png"}) {
        log.Clear();
        EXPECT_EQ(Fetch(path), nullptr) << path;
        EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u) << path;
        EXPECT_TRUE(Files().empty()) << path;
        EXPECT_TRUE(Expiries().empty()) << path;
    }
    const auto messages = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], ::testing::StartsWith("LoadImage:"));
}

TEST_F(TextureCacheTest, ACachedFileThatIsRefusedOrEmptyIsDeletedWithItsEntry) {
    ASSERT_NE(Fetch("/good.rawtex"), nullptr);
    const std::string name = CacheName("/good.rawtex", ".rawtex");
    ASSERT_THAT(Files(), ElementsAre(name));
    // Damaged on the device: one byte short.
    ASSERT_TRUE(FileUtil::SaveToFile(Raw(2, 4, 4, false, 31), TexturesFolder() + "/" + name));
    log.Clear();
    EXPECT_EQ(Fetch("/good.rawtex"), nullptr);
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_THAT(log.Messages(Engine::LogType::Error)[0], ::testing::HasSubstr(name));
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Expiries().count(name), 0u);

    // An empty file counts as missing: deleted, and the picture downloaded again.
    ASSERT_TRUE(FileUtil::SaveToFile(Bytes{}, TexturesFolder() + "/" + name));
    log.Clear();
    EXPECT_NE(Fetch("/good.rawtex"), nullptr);
    EXPECT_EQ(server.RequestHeads().size(), 2u);
}

TEST_F(TextureCacheTest, FileUtilities) {
    EXPECT_EQ(FileUtil::StringToSHA1(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_EQ(FileUtil::GetSafeFilename("a/b.png"), "a_b.png");

    const std::string root = folder.Path() + "/files";
    ASSERT_TRUE(FileUtil::SaveToFile(Bytes{1}, root, "one.bin"));
    ASSERT_TRUE(FileUtil::SaveToFile(Bytes{2}, root, "two.bin"));
    ASSERT_TRUE(FileUtil::SaveToFile(Bytes{3}, root + "/sub", "kept.bin"));
    bool emptied = false;
    FileUtil::RemoveAllFilesAsync(root, [&] { emptied = true; });
    ASSERT_TRUE(StepUntil([&] { return emptied; }));
    EXPECT_FALSE(fs::exists(root + "/one.bin"));
    EXPECT_FALSE(fs::exists(root + "/two.bin"));
    EXPECT_TRUE(fs::exists(root + "/sub/kept.bin"));

    // Written without a callback; a read of a missing file is logged and passes nothing on.
    FileUtil::SaveToFileAsync(std::make_shared<const Bytes>(Bytes{7, 8}), root, "async.bin");
    Settle();
    EXPECT_EQ(FileUtil::LoadFromFile(root + "/async.bin").Value(), (Bytes{7, 8}));
    bool loaded = false;
    FileUtil::LoadFromFileAsync(root + "/missing.bin", [&](const Bytes&) { loaded = true; });
    Settle();
    EXPECT_FALSE(loaded);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(FileUtil::RemoveFile(root + "/missing.bin"));
}

} // namespace
} // namespace SharedUtility
