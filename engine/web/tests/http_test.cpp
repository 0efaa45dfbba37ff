#include "engine/web/testing/LoopbackServers.h"
#include "WebFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/web/ContentDisposition.h"
#include "engine/web/WebRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace Engine {
namespace {

using Testing::LoopbackHttpServer;
using Result = WebRequest::Result;

LoopbackHttpServer::Response Ok() {
    return {200,
            "OK",
            {{"X-Test", "yes"}, {"Content-Disposition", "attachment; filename=\"pic.jpg\""}},
            "hello",
            false};
}

class HttpTest : public Testing::WebFixture {
protected:
    LoopbackHttpServer server{{
        {"/ok", Ok()},
        {"/slow", {200, "OK", {}, "", true}},
        {"/redirect", {302, "Found", {{"Location", "/ok"}}, "moved", false}},
        {"/loop", {302, "Found", {{"Location", "/loop"}}, "", false}},
        {"/forbidden", {403, "Forbidden", {}, "denied", false}},
        {"/unsized", {200, "OK", {}, std::string(4096, 'x'), false, true}},
        {"/fat-headers", {200, "OK", FatHeaders(), "", false}},
    }};

    // Four headers of 80 KB: each one within what curl takes, together over the layer's limit.
    static std::vector<std::pair<std::string, std::string>> FatHeaders() {
        std::vector<std::pair<std::string, std::string>> headers;
        for (int i = 0; i < 4; ++i) {
            headers.emplace_back("X-Fat-" + std::to_string(i), std::string(80 * 1024, 'h'));
        }
        return headers;
    }

    std::shared_ptr<WebRequest> Fetch(const std::string& url, int timeout = 0) {
        auto request = WebRequest::Get(url);
        request->SetTimeout(timeout);
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); })) << url;
        return request;
    }
};

TEST_F(HttpTest, SuccessReadsBodyAndHeadersByName) {
    auto request = Fetch(server.Url("/ok"));
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello");
    EXPECT_EQ(request->data().size(), 5u);
    EXPECT_EQ(request->GetResponseHeader("x-TEST"), "yes");
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);
    const auto disposition =
        ContentDisposition::Parse(request->GetResponseHeader("content-disposition").value());
    EXPECT_EQ(disposition.fileName, "pic.jpg");

    // Nothing but what HTTP itself needs goes out with the request.
    const auto heads = server.RequestHeads();
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_THAT(heads[0], ::testing::StartsWith("GET /ok HTTP/1.1\r\n"));
    EXPECT_THAT(heads[0], ::testing::HasSubstr("\r\nHost: 127.0.0.1:"));
    EXPECT_EQ(std::count(heads[0].begin(), heads[0].end(), '\n'), 2) << heads[0];

    request->Dispose();
    EXPECT_TRUE(request->IsDisposed());
    EXPECT_TRUE(request->data().empty());
    EXPECT_TRUE(request->responseHeaders().empty());
}

TEST_F(HttpTest, FailuresAreSortedByKind) {
    Testing::RefusingPort refusing;
    struct Case {
        const char* name;
        std::string url;
        int timeout;
        std::size_t maxBytes;
        Result result;
        std::string error;
        long code;
    };
    const Case cases[] = {
        {"not found", server.Url("/nothing"), 0, WebRequest::kDefaultMaxResponseBytes, Result::ProtocolError,
         "HTTP/1.1 404 Not Found", 404},
        {"forbidden", server.Url("/forbidden"), 0, WebRequest::kDefaultMaxResponseBytes,
         Result::ProtocolError, "HTTP/1.1 403 Forbidden", 403},
        {"time-out", server.Url("/slow"), 1, WebRequest::kDefaultMaxResponseBytes, Result::ConnectionError,
         "Request timeout", 0},
        {"refused", "http://127.0.0.1:" + std::to_string(refusing.port()) + "/", 0,
         WebRequest::kDefaultMaxResponseBytes, Result::ConnectionError, "Cannot connect to destination host",
         0},
        {"body over the limit", server.Url("/ok"), 0, 4, Result::DataProcessingError,
         "Response body exceeds 4 bytes", 200},
        {"unsized body over the limit", server.Url("/unsized"), 0, 4000, Result::DataProcessingError,
         "Response body exceeds 4000 bytes", 200},
        {"headers over the limit", server.Url("/fat-headers"), 0, WebRequest::kDefaultMaxResponseBytes,
         Result::DataProcessingError, "Response headers exceed 262144 bytes", 200},
        {"redirect loop", server.Url("/loop"), 0, WebRequest::kDefaultMaxResponseBytes,
         Result::ConnectionError, "Redirect limit exceeded", 302},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->SetTimeout(c.timeout);
        request->SetMaxResponseBytes(c.maxBytes);
        request->Send();
        ASSERT_TRUE(StepUntil([&] { return request->IsDone(); })) << c.name;
        EXPECT_EQ(request->result(), c.result) << c.name;
        EXPECT_EQ(request->error(), c.error) << c.name;
        EXPECT_EQ(request->responseCode(), c.code) << c.name;
    }
}

TEST_F(HttpTest, OnlyWebSchemesAreFetched) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        auto request = Fetch(url);
        EXPECT_EQ(request->result(), Result::ConnectionError) << url;
        EXPECT_FALSE(request->error().empty()) << url;
        EXPECT_TRUE(request->data().empty()) << url;
    }
}

TEST_F(HttpTest, RedirectsEndWithTheLastResponse) {
    auto request = Fetch(server.Url("/redirect"));
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->text(), "hello");
    EXPECT_EQ(request->GetResponseHeader("X-Test"), "yes");
    EXPECT_EQ(request->GetResponseHeader("Location"), std::nullopt);
}

TEST_F(HttpTest, DelegateRunsOnTheMainThreadInTheFrameThenTheRequestIsDisposed) {
    const auto mainThread = std::this_thread::get_id();
    int calls = 0;
    std::string seen;
    auto request = WebRequest::Get(server.Url("/ok"));
    request->Send([&](WebRequest& done) {
        ++calls;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_TRUE(done.IsDone());
        seen = done.text();
    });
    EXPECT_FALSE(request->IsDone()) << "completion is seen in a frame, never inside Send";
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_EQ(seen, "hello");
    EXPECT_TRUE(request->IsDisposed());
    Application::Step(0.01f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Web::PendingCount(), 0u);
}

TEST_F(HttpTest, DelegateExceptionIsLoggedAndTheRequestStillDisposed) {
    Testing::LogCapture log;
    auto request = WebRequest::Get(server.Url("/ok"));
    request->Send([](WebRequest&) { throw std::runtime_error("handler broke"); });
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(log.Messages(LogType::Exception), std::vector<std::string>{"handler broke"});
    EXPECT_TRUE(request->IsDisposed());
}

TEST_F(HttpTest, SendingTwiceIsRefused) {
    Testing::LogCapture log;
    auto request = WebRequest::Get(server.Url("/ok"));
    request->Send();
    request->Send();
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"WebRequest.Send: the request was already sent or disposed: " +
                                       server.Url("/ok")});
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(server.RequestHeads().size(), 1u);
}

TEST_F(HttpTest, AbortResetAndDisposeEndUnfinishedRequests) {
    int calls = 0;
    auto aborted = WebRequest::Get(server.Url("/slow"));
    auto reset = WebRequest::Get(server.Url("/slow"));
    auto disposed = WebRequest::Get(server.Url("/slow"));
    for (const auto& request : {aborted, reset, disposed}) {
        request->Send([&calls](WebRequest&) { ++calls; });
    }
    Application::Step(0.01f);
    EXPECT_EQ(Web::PendingCount(), 3u);

    aborted->Abort();
    disposed->Dispose();
    Web::Reset();
    for (const auto& request : {aborted, reset, disposed}) {
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_EQ(request->error(), "Request aborted");
    }
    EXPECT_TRUE(disposed->IsDisposed());
    Application::Step(0.01f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Web::PendingCount(), 0u);
}

class Fetcher : public Behaviour {
    ENGINE_TYPE("Tests.Fetcher")
public:
    std::string url;
    std::string text;
    bool finished = false;

    static Routine Fetch(Fetcher* self, std::string url) {
        auto request = WebRequest::Get(std::move(url));
        request->Send();
        auto isDone = [request] { return request->IsDone(); };
        co_await WaitUntil(isDone);
        self->text = request->text();
        self->finished = true;
    }

protected:
    void Start() override { StartCoroutine(Fetch(this, url)); }
};

TEST_F(HttpTest, RoutineWaitsForTheRequest) {
    auto* fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    fetcher->url = server.Url("/ok");
    ASSERT_TRUE(StepUntil([&] { return fetcher->finished; }));
    EXPECT_EQ(fetcher->text, "hello");
}

TEST(ContentDispositionTest, ReadsTypeAndFileNames) {
    struct Case {
        const char* header;
        const char* type;
        const char* fileName;
        const char* fileNameStar;
    };
    const Case cases[] = {
        {"attachment; filename=\"pic.jpg\"", "attachment", "pic.jpg", ""},
        {"Attachment; FileName=plain.png", "attachment", "plain.png", ""},
        {"inline; filename=\"a \\\"quoted\\\"; name.png\"; size=10", "inline", "a \"quoted\"; name.png", ""},
        {"attachment; filename*=UTF-8''%E2%82%AC%20rates.png", "attachment", "", "\xE2\x82\xAC rates.png"},
        {"attachment; filename*=iso-8859-1'en'%A3%20rates.dds", "attachment", "", "\xC2\xA3 rates.dds"},
        {"attachment; filename=\"fallback.jpg\"; filename*=UTF-8''real.pvr", "attachment", "fallback.jpg",
         "real.pvr"},
        {"attachment; filename*=UTF-8''broken%2", "attachment", "", ""},
        {"attachment; filename*=koi8-r''x.png", "attachment", "", ""},
        {"attachment; filename=\"unterminated.png", "attachment", "unterminated.png", ""},
        {"", "", "", ""},
        {"attachment; =; filename", "attachment", "", ""},
    };
    for (const auto& c : cases) {
        const auto parsed = ContentDisposition::Parse(c.header);
        EXPECT_EQ(parsed.type, c.type) << c.header;
        EXPECT_EQ(parsed.fileName, c.fileName) << c.header;
        EXPECT_EQ(parsed.fileNameStar, c.fileNameStar) << c.header;
    }
}

} // namespace
} // namespace Engine
