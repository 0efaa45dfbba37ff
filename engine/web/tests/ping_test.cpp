#include "WebFixture.h"
#include "engine/web/Ping.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using PingTest = Testing::WebFixture;

TEST_F(PingTest, LoopbackAnswersOrTheSystemSaysWhyNot) {
    auto ping = Ping::Start("127.0.0.1");
    ASSERT_TRUE(StepUntil([&] { return ping->isDone(); }));
    if (ping->error().empty()) {
        EXPECT_GE(ping->time(), 1);
    } else {
        EXPECT_EQ(ping->error(), Ping::kNotPermitted);
        EXPECT_EQ(ping->time(), -1);
    }
}

TEST_F(PingTest, OnlyNumericAddresses) {
    for (const char* address : {"localhost", "", "1.2.3", "::1"}) {
        auto ping = Ping::Start(address);
        EXPECT_TRUE(ping->isDone()) << address;
        EXPECT_EQ(ping->time(), -1) << address;
        EXPECT_EQ(ping->error(), std::string("Not a numeric IPv4 address: ") + address);
    }
}

TEST_F(PingTest, DroppingTheHandleEndsThePolling) {
    auto ping = Ping::Start("127.0.0.1");
    EXPECT_EQ(Web::PendingCount(), ping->isDone() ? 0u : 1u);
    ping.reset();
    EXPECT_EQ(Web::PendingCount(), 0u);
    Application::Step(0.01f);
}

} // namespace
} // namespace Engine
