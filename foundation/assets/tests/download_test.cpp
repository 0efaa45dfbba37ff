// The download queue over the loopback HTTP responder (held answers let the tests decide when each
// transfer ends), and picture URLs with per-platform variants.
#include "foundation/assets/testing/CacheFixture.h"
#include "engine/web/Web.h"
#include "foundation/assets/DownloadManager.h"
#include "foundation/assets/MultyUrl.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SharedUtility {
namespace {

using Engine::Testing::LoopbackHttpServer;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

LoopbackHttpServer::Response Held(std::string body) {
    LoopbackHttpServer::Response response;
    response.body = std::move(body);
    response.held = true;
    return response;
}

class DownloadQueueTest : public Testing::CacheTest {
protected:
    LoopbackHttpServer server{{
        {"/a", Held("a")},
        {"/b", Held("b")},
        {"/c", Held("c")},
        {"/d", Held("d")},
        {"/e", Held("e")},
        {"/pic.png", {200, "OK", {}, Testing::AsText(Testing::RedPng())}},
        {"/junk.png", {200, "OK", {}, "not a picture"}},
    }};

    // The request paths the server has seen, in arrival order.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const std::string& head : server.RequestHeads()) {
            const auto first = head.find(' ');
            paths.push_back(head.substr(first + 1, head.find(' ', first + 1) - first - 1));
        }
        return paths;
    }
    std::vector<std::string> Waiting() const {
        std::vector<std::string> urls;
        for (const auto& task : DownloadManager::Queue()) {
            urls.push_back(task.url);
        }
        return urls;
    }
    DownloadManager::Callback Record(std::string name) {
        return
            [this, name](const Engine::WebRequest& request) { calls.push_back(name + "=" + request.text()); };
    }

    std::vector<std::string> calls;
};

TEST_F(DownloadQueueTest, ThreeTransfersRunInCallOrderAndEachEndStartsTheOldestWaiting) {
    for (const char* path : {"/a", "/b", "/c", "/d", "/e"}) {
        DownloadManager::Download(server.Url(path), Record(path));
    }
    EXPECT_THAT(Waiting(), ElementsAre(server.Url("/d"), server.Url("/e")));
    EXPECT_EQ(DownloadManager::Inst()->Workers.size(), 3u);
    EXPECT_EQ(Engine::Web::PendingCount(), 3u);
    ASSERT_TRUE(StepUntil([&] { return Paths().size() == 3; }));
    EXPECT_THAT(Paths(), UnorderedElementsAre("/a", "/b", "/c"));

    server.Release("/b");
    ASSERT_TRUE(StepUntil([&] { return Paths().size() == 4; }));
    EXPECT_THAT(calls, ElementsAre("/b=b"));
    EXPECT_EQ(Paths().back(), "/d");
    EXPECT_THAT(Waiting(), ElementsAre(server.Url("/e")));

    for (const char* path : {"/a", "/c", "/d", "/e"}) {
        server.Release(path);
    }
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 5; }));
    EXPECT_THAT(calls, UnorderedElementsAre("/a=a", "/b=b", "/c=c", "/d=d", "/e=e"));
    EXPECT_EQ(DownloadManager::Inst()->Workers.size(), 3u);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(DownloadQueueTest, WaitingRequestsForOneUrlShareATransferButARunningOneDoesNot) {
    server.Release("/a");
    server.Release("/b");
    DownloadManager::SetIsPaused(true);
    DownloadManager::Download(server.Url("/a"), Record("first"));
    DownloadManager::Download(server.Url("/a"), Record("second"));
    EXPECT_EQ(DownloadManager::Queue().size(), 1u);
    DownloadManager::SetIsPaused(false);
    // Running now: a third request for it is a transfer of its own.
    DownloadManager::Download(server.Url("/a"), Record("third"));
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 3; }));
    EXPECT_THAT(calls, ::testing::IsSupersetOf({"first=a", "second=a", "third=a"}));
    const auto first = std::find(calls.begin(), calls.end(), "first=a");
    const auto second = std::find(calls.begin(), calls.end(), "second=a");
    EXPECT_EQ(second - first, 1) << "the requesters of one transfer are called back together, in order";
    EXPECT_THAT(Paths(), ElementsAre("/a", "/a"));
}

TEST_F(DownloadQueueTest, PausedRequestsWaitEvenWithIdleWorkersAndResumingStartsUpToThree) {
    server.Release("/a");
    DownloadManager::Download(server.Url("/a"), Record("/a"));
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 1; }));

    DownloadManager::SetIsPaused(true);
    for (const char* path : {"/b", "/c", "/d", "/e"}) {
        DownloadManager::Download(server.Url(path), Record(path));
    }
    EXPECT_TRUE(DownloadManager::IsPaused());
    EXPECT_EQ(DownloadManager::Queue().size(), 4u);
    EXPECT_EQ(Engine::Web::PendingCount(), 0u);
    DownloadManager::SetIsPaused(false);
    EXPECT_THAT(Waiting(), ElementsAre(server.Url("/e")));
    EXPECT_EQ(Engine::Web::PendingCount(), 3u);
}

TEST_F(DownloadQueueTest, AFailedRequestLogsItsErrorAndUrlAndCallsNothing) {
    const std::string url = server.Url("/missing");
    DownloadManager::Download(url, Record("missing"));
    ASSERT_TRUE(StepUntil([&] { return !log.Messages(Engine::LogType::Error).empty(); }));
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre("HTTP/1.1 404 Not Found : " + url));
    Settle();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(DownloadManager::Inst()->Workers.front()->IsStarted());
}

TEST_F(DownloadQueueTest, DownloadTextureDecodesThePictureOrGivesNull) {
    std::vector<std::shared_ptr<Engine::Texture2D>> textures;
    DownloadManager::DownloadTexture(server.Url("/pic.png"),
                                     [&](auto texture) { textures.push_back(texture); });
    DownloadManager::DownloadTexture(server.Url("/junk.png"),
                                     [&](auto texture) { textures.push_back(texture); });
    ASSERT_TRUE(StepUntil([&] { return textures.size() == 2; }));
    const auto decoded =
        std::find_if(textures.begin(), textures.end(), [](const auto& t) { return t != nullptr; });
    ASSERT_NE(decoded, textures.end());
    EXPECT_EQ((*decoded)->width(), 1);
    EXPECT_EQ((*decoded)->GetPixel32(0, 0), Engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(std::count(textures.begin(), textures.end(), nullptr), 1);
}

TEST(MultyUrlTest, CreateAndUrlOfPlainTextsAndObjects) {
    struct Case {
        std::optional<std::string> text;
        std::optional<std::string> url;
    };
    const Case cases[] = {
        {"pics/banner.png", "pics/banner.png"},
        {R"({"url":"pics/banner.png","android":"_android.pvr"})", "pics/banner_android.pvr"},
        {R"({"url":"pics/banner.png","android":"pics/other.pvr","ios":"_ios.pvr"})", "pics/other.pvr"},
        {R"({"url":"pics/banner.png"})", "pics/banner.png"},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        MultyUrl value = MultyUrl::Create(c.text);
        EXPECT_EQ(value.Url(), c.url) << c.text.value_or("none");
    }
}

TEST(MultyUrlTest, AsStringPutsThePlaceholderBack) {
    const std::string placeholder = R"({"url":"pics/banner.png","android":"_android.pvr","ios":"_ios.pvr"})";
    MultyUrl value = MultyUrl::Create(placeholder);
    EXPECT_EQ(value.android, "pics/banner_android.pvr");
    EXPECT_EQ(value.ios, "pics/banner_ios.pvr");
    EXPECT_EQ(MultyUrl::AsString(value), placeholder);
    EXPECT_EQ(value.android, "pics/banner_android.pvr") << "the record itself keeps the expanded variant";
    EXPECT_EQ(MultyUrl::AsString(MultyUrl::Create("pics/banner.png")), "pics/banner.png");
}

TEST(MultyUrlTest, AnObjectTextThatIsNotJsonIsLoggedAndTakenAsTheUrl) {
    Engine::Testing::LogCapture log;
    const std::string text = "{not json}";
    MultyUrl value = MultyUrl::Create(text);
    EXPECT_EQ(value.Url(), text);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
}

} // namespace
} // namespace SharedUtility
