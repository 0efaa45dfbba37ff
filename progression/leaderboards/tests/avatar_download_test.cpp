// Avatar pictures: fetched one at a time over https from the loopback responder (held answers decide when
// each transfer ends), kept as sprites while the scene lasts, and refused when they are too large or not
// pictures.
#include "LeaderboardFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/web/testing/LoopbackServers.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

namespace Vorn::Game::Menu::Testing {
namespace {

using Engine::Testing::LoopbackHttpServer;

// Appends one PNG chunk: the length of the data, the four-letter type, the data and a checksum.
// Both numbers go out highest byte first, so a 13-byte header gets the length bytes 00 00 00 0D.
void Chunk(std::string& png, const char* type, const std::string& data) {
    const auto size = static_cast<std::uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        png.push_back(static_cast<char>((size >> shift) & 0xFF));
    }
    const std::string body = std::string(type) + data;
    png += body;
    // The checksum covers type and data but not the length, which is why the two are joined in
    // body first. A decoder that checks it would reject the picture otherwise.
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    for (int shift = 24; shift >= 0; shift -= 8) {
        png.push_back(static_cast<char>((crc >> shift) & 0xFF));
    }
}

// A grey picture of the given size.
std::string GreyPng(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    for (const std::uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            header.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    }
    // The length 5 is passed because the literal holds zero bytes; without it the string would end
    // after the first byte. With the 8 bytes of width and height this makes the 13 bytes that IHDR
    // must have.
    header += std::string("\x08\x00\x00\x00\x00", 5); // 8-bit greyscale
    Chunk(png, "IHDR", header);
    std::string rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        // Each PNG row starts with a filter byte, 0 for no filter, so a row takes width + 1 bytes:
        // the 4 x 4 picture packs 20 bytes, not 16.
        rows.push_back('\0');
        rows.append(width, '\x80');
    }
    // compressBound gives the worst-case size, so the buffer cannot be too small. compress then
    // writes the real size into packedSize, and the resize cuts off the unused tail, which must
    // not end up in the chunk.
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", "");
    return png;
}

// An answer the responder keeps back until Release is called with its path, so a test decides how
// long a transfer stays in flight.
LoopbackHttpServer::Response Held(std::string body) {
    LoopbackHttpServer::Response response;
    response.body = std::move(body);
    response.held = true;
    return response;
}

// Runs the real download path against two local responders, one https and one plain, and notes the
// address of each picture the client announces.
class AvatarTest : public LeaderboardFixture {
protected:
    AvatarTest() {
        // The https responder shows the loopback certificate, so the client has to be pointed at
        // it before the first download.
        client->avatarCaFile = Engine::Testing::kLoopbackCertificateFile;
        client->OnAvatarDownloaded.Add(record);
    }

    // Takes the text between the first two spaces of each request head. For "GET /a.png HTTP/1.1"
    // the spaces are at 3 and 10, so 6 characters from position 4 give "/a.png".
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const std::string& head : server.RequestHeads()) {
            const auto first = head.find(' ');
            paths.push_back(head.substr(first + 1, head.find(' ', first + 1) - first - 1));
        }
        return paths;
    }

    // Steps frames until the client has no download running. A held path must be released before
    // this is called, or the transfer cannot end.
    bool Settled() {
        return StepUntil([this] { return !client->IsDownloading(); });
    }

    // The bad answers sit just past a limit: wide.png is one pixel over 1024, heavy.png one byte
    // over 1 MiB. square.png lies exactly on the side limit and must pass.
    LoopbackHttpServer server{{{"/a.png", Held(GreyPng(4, 4))},
                               {"/b.png", Held(GreyPng(8, 2))},
                               {"/junk.png", {200, "OK", {}, "not a picture"}},
                               {"/wide.png", {200, "OK", {}, GreyPng(1025, 1)}},
                               {"/square.png", {200, "OK", {}, GreyPng(1024, 1024)}},
                               {"/heavy.png", {200, "OK", {}, std::string(1024 * 1024 + 1, 'x')}},
                               {"/gone.png", {404, "Not Found", {}, ""}}},
                              LoopbackHttpServer::kHttps};
    // Serves a perfectly good picture without https, so that a refusal can only be due to the
    // address's scheme.
    LoopbackHttpServer plain{{{"/a.png", {200, "OK", {}, GreyPng(4, 4)}}}};
    std::vector<std::string> downloaded;
    Engine::Action<const std::string&, const std::shared_ptr<Engine::Sprite>&> record{
        [this](const std::string& url, const std::shared_ptr<Engine::Sprite>&) {
            downloaded.push_back(url);
        }};
};

TEST_F(AvatarTest, OneDownloadAtATimeAndAQueuedRepeatOnce) {
    const std::string a = server.Url("/a.png");
    const std::string b = server.Url("/b.png");
    client->DownloadAvatar(a);
    client->DownloadAvatar(b);
    client->DownloadAvatar(b);
    EXPECT_EQ(client->QueuedAvatarCount(), 1u) << "a left the queue when it started; b waits once";
    // Gives the client about 15 frames in which it could wrongly send the request for b while a is
    // still held.
    StepFor(0.3f, 0.02f);
    EXPECT_EQ(Paths(), std::vector<std::string>{"/a.png"}) << "b waits for a";
    server.Release("/a.png");
    ASSERT_TRUE(StepUntil([this] { return downloaded.size() == 1; }));
    server.Release("/b.png");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/a.png", "/b.png"}));
    EXPECT_EQ(downloaded, (std::vector<std::string>{a, b}));
    ASSERT_EQ(client->CachedAvatars.count(b), 1u);
    const auto& sprite = client->CachedAvatars.at(b);
    // The 8 x 2 picture tells width from height, and the pivot is in pixels: 4 is half of the
    // width 8.
    EXPECT_EQ(sprite->rect().width, 8.0f);
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->pivot().x, 4.0f) << "centred";
}

// Each refused address leaves no cache entry and calls no listener; the cases differ in whether a
// request goes out and whether an error is logged. heavy.png is no picture either, yet logs
// nothing, unlike junk.png: its size stops it before decoding is tried.
TEST_F(AvatarTest, WhatKeepsTheDefaultAvatar) {
    struct Case {
        std::string url;
        std::size_t requests;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases{
        {plain.Url("/a.png"), 0, {}},
        {"ftp://example.invalid/a.png", 0, {}},
        {server.Url("/gone.png"), 1, {}},
        {server.Url("/heavy.png"), 1, {}},
        {server.Url("/junk.png"), 1, {"Unable to get load texture from URL " + server.Url("/junk.png")}},
        {server.Url("/wide.png"),
         1,
         {"Avatar picture above 1024 x 1024 from URL " + server.Url("/wide.png")}},
    };
    for (const Case& c : cases) {
        // The responder's list of heads keeps growing over the cases, so each case counts from
        // where the last one ended.
        const auto before = server.RequestHeads().size();
        log.Clear();
        client->DownloadAvatar(c.url);
        ASSERT_TRUE(Settled()) << c.url;
        EXPECT_EQ(server.RequestHeads().size() - before, c.requests) << c.url;
        std::vector<std::string> errors;
        // Compares just the lines that mention a URL, so other error lines do not disturb the
        // check.
        for (const auto& line : log.Messages(Engine::LogType::Error)) {
            if (line.find("URL") != std::string::npos) {
                errors.push_back(line);
            }
        }
        EXPECT_EQ(errors, c.errors) << c.url;
        EXPECT_EQ(client->CachedAvatars.count(c.url), 0u) << c.url;
    }
    EXPECT_TRUE(plain.RequestHeads().empty());
    EXPECT_TRUE(downloaded.empty());
    // The largest side allowed is still taken.
    client->DownloadAvatar(server.Url("/square.png"));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(client->CachedAvatars.count(server.Url("/square.png")), 1u);
}

TEST_F(AvatarTest, AThrowingListenerIsLoggedAndTheQueueGoesOn) {
    Engine::Action<const std::string&, const std::shared_ptr<Engine::Sprite>&> throwing{
        [](const std::string&, const std::shared_ptr<Engine::Sprite>&) {
            throw std::runtime_error("row gone");
        }};
    // Taken out and added again after the throwing listener, so that the exception comes up before
    // this one has its turn.
    client->OnAvatarDownloaded.Remove(record);
    client->OnAvatarDownloaded.Add(throwing);
    client->OnAvatarDownloaded.Add(record);
    server.Release("/a.png");
    server.Release("/b.png");
    client->DownloadAvatar(server.Url("/a.png"));
    client->DownloadAvatar(server.Url("/b.png"));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(client->CachedAvatars.size(), 2u);
    // One exception per picture: the first throw neither kept a.png out of the cache nor stopped
    // b.png from being fetched.
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 2u);
}

TEST_F(AvatarTest, AChangeOfSceneEmptiesBothCaches) {
    server.Release("/a.png");
    client->DownloadAvatar(server.Url("/a.png"));
    ASSERT_TRUE(Settled());
    client->GetLeaderboard(60, GetLeaderboardRequest("global", "main"), {});
    // Answered by hand so that the result cache holds an entry too; without it the check for
    // emptiness after the scene change would prove nothing.
    transport->boardAnswers[0](GetLeaderboardResponse{});
    // The client listens from its second frame on.
    ASSERT_EQ(client->CachedResults.size(), 1u);
    ASSERT_EQ(client->CachedAvatars.size(), 1u);
    Engine::SceneManager::activeSceneChanged().Invoke(Engine::Scene{}, Engine::Scene{});
    EXPECT_TRUE(client->CachedResults.empty());
    EXPECT_TRUE(client->CachedAvatars.empty());
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
