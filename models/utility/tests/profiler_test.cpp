#include "models/utility/Profiler.h"
#include "utility_log_capture.h"

#include <atomic>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Lumio::Utility {
namespace {

using Testing::LogCapture;
using Line = LogCapture::Line;

// Time stands still unless the test moves it.
class ProfilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Profiler::ResetAll();
        Profiler::SetClock([this] { return now_.load(); });
    }
    void TearDown() override { Profiler::ResetAll(); }

    void AdvanceNanoseconds(std::int64_t nanoseconds) { now_ += nanoseconds; }
    void AdvanceMilliseconds(std::int64_t milliseconds) { now_ += milliseconds * 1000000; }

    LogCapture log_;

private:
    std::atomic<std::int64_t> now_{1000};
};

TEST(ProfilerFormatTest, ReadingsAreRoundedToTwoDecimalsHalvesToEven) {
    const std::vector<std::pair<double, const char*>> cases = {
        {12.3456, "12.35"}, {0.125, "0.12"}, {0.375, "0.38"},    {3, "3"},
        {0, "0"},           {0.004, "0"},    {1234.5, "1234.5"}, {0.1 + 0.2, "0.3"},
    };
    for (const auto& [milliseconds, expected] : cases) {
        EXPECT_EQ(Profiler::FormatMilliseconds(milliseconds), expected) << milliseconds;
    }
}

TEST_F(ProfilerTest, EndStopsPrintsAndRemoves) {
    Profiler::Start("a");
    AdvanceNanoseconds(12345600);
    EXPECT_DOUBLE_EQ(Profiler::End("a"), 12.3456);
    EXPECT_FALSE(Profiler::Contains("a"));
    EXPECT_EQ(log_.Lines(), (std::vector<Line>{{LogType::Log, "a : 12.35 ms"}}));
}

TEST_F(ProfilerTest, UnknownNamesDoNothing) {
    EXPECT_EQ(Profiler::End("missing"), -1);
    Profiler::PrintMilliseconds("missing");
    Profiler::Stop("missing");
    Profiler::Restart("missing");
    Profiler::Reset("missing");
    Profiler::Dispose("missing");
    EXPECT_FALSE(Profiler::Contains("missing"));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ProfilerTest, StartingAgainReplacesTheStopwatch) {
    Profiler::Start("a");
    AdvanceMilliseconds(5);
    Profiler::Start("a");
    AdvanceMilliseconds(1);
    EXPECT_EQ(Profiler::End("a"), 1.0);
}

TEST_F(ProfilerTest, StopKeepsTheReadingAndRestartBeginsAtZero) {
    Profiler::Start("a");
    AdvanceMilliseconds(3);
    Profiler::Stop("a");
    AdvanceMilliseconds(50);
    Profiler::PrintMilliseconds("a");
    EXPECT_TRUE(Profiler::Contains("a"));
    Profiler::Restart("a");
    AdvanceMilliseconds(2);
    Profiler::PrintMilliseconds("a");
    EXPECT_EQ(log_.Lines(), (std::vector<Line>{{LogType::Log, "a : 3 ms"}, {LogType::Log, "a : 2 ms"}}));
}

TEST_F(ProfilerTest, ResetStopsAtZeroAndDisposeRemovesSilently) {
    Profiler::Start("a");
    AdvanceMilliseconds(4);
    Profiler::Reset("a");
    AdvanceMilliseconds(4);
    EXPECT_EQ(Profiler::End("a"), 0.0);
    Profiler::Start("b");
    Profiler::Dispose("b");
    EXPECT_FALSE(Profiler::Contains("b"));
    EXPECT_EQ(log_.Lines(), (std::vector<Line>{{LogType::Log, "a : 0 ms"}}));
}

} // namespace
} // namespace Lumio::Utility
