#include "engine/web/testing/LoopbackServers.h"
#include "WebFixture.h"
#include "engine/web/IpEndpoint.h"
#include "engine/web/UdpExchange.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace Engine {
namespace {

constexpr std::uint32_t kLoopback = 0x7F000001;
const std::vector<std::uint8_t> kProbe = {0x00, 0x01, 0x00, 0x01};

using UdpExchangeTest = Testing::WebFixture;

TEST_F(UdpExchangeTest, AnswerComesBackOnTheMainThread) {
    Testing::LoopbackUdpResponder responder(true);
    const auto mainThread = std::this_thread::get_id();
    int calls = 0;
    auto exchange =
        UdpExchange::Start({kLoopback, responder.port()}, kProbe, 1000, [&](const UdpExchange& done) {
            ++calls;
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_TRUE(done.answered());
        });
    EXPECT_FALSE(exchange->IsDone());
    ASSERT_TRUE(StepUntil([&] { return exchange->IsDone(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(exchange->answered());
    EXPECT_FALSE(exchange->timedOut());
    EXPECT_EQ(exchange->error(), "");
    EXPECT_EQ(exchange->reply(), kProbe);
    EXPECT_GT(exchange->roundTripSeconds(), 0.0);
    EXPECT_EQ(Web::PendingCount(), 0u);
}

TEST_F(UdpExchangeTest, NoAnswerEndsTheWait) {
    Testing::LoopbackUdpResponder silent(false);
    struct Case {
        const char* name;
        std::uint16_t port;
        bool timedOut;
        const char* error;
    };
    const Case cases[] = {
        {"silent responder", silent.port(), true, "Receive timed out"},
        {"nobody on the port", Testing::ClosedUdpPort(), false, "Connection refused"},
    };
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        auto exchange = UdpExchange::Start({kLoopback, c.port}, kProbe, 200);
        ASSERT_TRUE(StepUntil([&] { return exchange->IsDone(); })) << c.name;
        const auto waited = std::chrono::steady_clock::now() - started;
        EXPECT_FALSE(exchange->answered()) << c.name;
        EXPECT_EQ(exchange->timedOut(), c.timedOut) << c.name;
        EXPECT_EQ(exchange->error(), c.error) << c.name;
        EXPECT_TRUE(exchange->reply().empty()) << c.name;
        if (c.timedOut) {
            EXPECT_GE(waited, std::chrono::milliseconds(200)) << c.name;
        }
    }
}

TEST_F(UdpExchangeTest, CancelResetAndDestructionStopTheWorker) {
    Testing::LoopbackUdpResponder silent(false);
    int calls = 0;
    auto count = [&calls](const UdpExchange&) { ++calls; };
    auto cancelled = UdpExchange::Start({kLoopback, silent.port()}, kProbe, 0, count);
    auto reset = UdpExchange::Start({kLoopback, silent.port()}, kProbe, 0, count);
    auto dropped = UdpExchange::Start({kLoopback, silent.port()}, kProbe, 0, count);
    Application::Step(0.01f);
    EXPECT_EQ(Web::PendingCount(), 3u);

    cancelled->Cancel();
    EXPECT_TRUE(cancelled->IsDone());
    EXPECT_TRUE(cancelled->cancelled());
    EXPECT_EQ(cancelled->error(), "Cancelled");
    EXPECT_EQ(Web::PendingCount(), 2u);

    dropped.reset(); // the layer keeps it until it ends or is reset
    Web::Reset();
    EXPECT_TRUE(reset->cancelled());
    EXPECT_EQ(Web::PendingCount(), 0u);
    Application::Step(0.01f);
    EXPECT_EQ(calls, 0);
}

TEST(IpEndpointTest, ParsesNumericEndpoints) {
    struct Case {
        const char* text;
        bool ok;
        std::uint32_t address;
        std::uint16_t port;
    };
    const Case cases[] = {
        {"127.0.0.1:7777", true, 0x7F000001, 7777},
        {"10.1.2.3:65535", true, 0x0A010203, 65535},
        {"10.1.2.3:0", false, 0, 0},
        {"10.1.2.3:65536", false, 0, 0},
        {"10.1.2.3", false, 0, 0},
        {"10.1.2.3:", false, 0, 0},
        {"10.1.2.3:12ab", false, 0, 0},
        {"host.example:80", false, 0, 0},
        {"300.1.2.3:80", false, 0, 0},
        {":80", false, 0, 0},
        {"10.1.2.3:-1", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto parsed = IpEndpoint::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(parsed->address, c.address) << c.text;
            EXPECT_EQ(parsed->port, c.port) << c.text;
            EXPECT_EQ(parsed->ToString(), c.text);
        }
    }
}

} // namespace
} // namespace Engine
