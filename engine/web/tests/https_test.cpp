#include "engine/web/testing/LoopbackServers.h"
#include "WebFixture.h"
#include "engine/web/WebRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::LoopbackHttpServer;
using Result = WebRequest::Result;

constexpr std::size_t kCap = 64u * 1024u;

class HttpsTest : public Testing::WebFixture {
protected:
    LoopbackHttpServer plain{{{"/ok", {200, "OK", {}, "plain", false}}}};
    LoopbackHttpServer secure{
        {
            {"/ok", {200, "OK", {}, "hello", false}},
            {"/to-https", {302, "Found", {{"Location", "/ok"}}, "", false}},
            {"/to-http", {302, "Found", {{"Location", plain.Url("/ok")}}, "", false}},
            {"/at-cap", {200, "OK", {}, std::string(kCap, 'x'), false}},
            {"/over-cap", {200, "OK", {}, std::string(kCap + 1, 'x'), false}},
        },
        LoopbackHttpServer::kHttps};
};

TEST_F(HttpsTest, TrustHttpsOnlyAndBodyCap) {
    struct Case {
        const char* name;
        std::string url;
        bool trusted;
        bool httpsOnly;
        Result result;
        std::string error; // a part of it
        std::size_t bytes;
    };
    const Case cases[] = {
        {"trusted authority", secure.Url("/ok"), true, true, Result::Success, "", 5},
        {"system authorities only", secure.Url("/ok"), false, false, Result::ConnectionError, "certificate",
         0},
        {"redirect within https", secure.Url("/to-https"), true, true, Result::Success, "", 5},
        {"body at the cap", secure.Url("/at-cap"), true, true, Result::Success, "", kCap},
        {"body over the cap", secure.Url("/over-cap"), true, true, Result::DataProcessingError,
         "Response body exceeds 65536 bytes", 0},
        {"http address", plain.Url("/ok"), true, true, Result::ConnectionError,
         "Only https addresses are allowed", 0},
        {"redirect to http", secure.Url("/to-http"), true, true, Result::ConnectionError,
         "Only https addresses are allowed", 0},
        {"redirect to http allowed", secure.Url("/to-http"), true, false, Result::Success, "", 5},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->SetHttpsOnly(c.httpsOnly);
        request->SetMaxResponseBytes(kCap);
        if (c.trusted) {
            request->SetCaFile(Testing::kLoopbackCertificateFile);
        }
        request->Send();
        ASSERT_TRUE(StepUntil([&] { return request->IsDone(); })) << c.name;
        EXPECT_EQ(request->result(), c.result) << c.name;
        EXPECT_THAT(request->error(), ::testing::HasSubstr(c.error)) << c.name;
        EXPECT_EQ(request->data().size(), c.bytes) << c.name;
    }
    // The refused http address was never asked; only the allowed redirect reached it.
    EXPECT_EQ(plain.RequestHeads().size(), 1u);
}

} // namespace
} // namespace Engine
