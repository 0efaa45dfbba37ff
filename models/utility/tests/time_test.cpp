#include "models/utility/StopwatchTimeProvider.h"
#include "models/utility/Time.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Lumio::Utility::DateTime;
using Lumio::Utility::DateTimeKind;
using Lumio::Utility::ErrorKind;
using Lumio::Utility::ITImeProvider;
using Lumio::Utility::Time;

struct FakeProvider : ITImeProvider {
    double now = 0;
    double GetTime() override { return now; }
};

// Every test leaves a fresh stopwatch installed.
class TimeProvider : public testing::Test {
protected:
    void TearDown() override { Time::SetTimeProvider(nullptr); }
};

TEST_F(TimeProvider, InstalledProviderIsRead) {
    auto fake = std::make_shared<FakeProvider>();
    fake->now = 100.25;
    Time::SetTimeProvider(fake);
    EXPECT_EQ(Time::time(), 100.25);
    fake->now = 103.75;
    EXPECT_EQ(Time::ElapsedSince(100.25), 3.5);
}

TEST_F(TimeProvider, NullInstallsAFreshStopwatch) {
    auto fake = std::make_shared<FakeProvider>();
    fake->now = 5000;
    Time::SetTimeProvider(fake);
    Time::SetTimeProvider(nullptr);
    const double start = Time::time();
    EXPECT_GE(start, 0.0);
    EXPECT_LT(start, 60.0); // restarted near 0, not the 5000 of the provider before
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(Time::time(), start);
}

// Each thread keeps the provider it last read: a replacement must still reach a thread that read before.
TEST_F(TimeProvider, ReplacementReachesAThreadThatReadBefore) {
    auto first = std::make_shared<FakeProvider>();
    first->now = 1.0;
    auto second = std::make_shared<FakeProvider>();
    second->now = 2.0;
    Time::SetTimeProvider(first);
    std::vector<double> seen;
    std::mutex step;
    std::condition_variable turn;
    int phase = 0;
    std::thread reader([&] {
        std::unique_lock lock(step);
        seen.push_back(Time::time());
        phase = 1;
        turn.notify_all();
        turn.wait(lock, [&] { return phase == 2; });
        seen.push_back(Time::time());
    });
    {
        std::unique_lock lock(step);
        turn.wait(lock, [&] { return phase == 1; });
        Time::SetTimeProvider(second);
        phase = 2;
        turn.notify_all();
    }
    reader.join();
    EXPECT_EQ(seen, (std::vector<double>{1.0, 2.0}));
}

TEST(UtcClock, NowAndElapsed) {
    const auto systemMs = static_cast<std::int64_t>(std::time(nullptr)) * 1000;
    EXPECT_LT(std::abs(Time::UtcNow() - systemMs), 2000);
    const double elapsed = Time::ElapsedSinceUTC(Time::UtcNow() - 1500);
    EXPECT_GE(elapsed, 1.5);
    EXPECT_LT(elapsed, 2.5);
    EXPECT_LT(Time::ElapsedSinceUTC(Time::UtcNow() + 60'000), 0.0);
}

TEST(UtcClock, CalendarToInstant) {
    struct Case {
        std::int32_t year, month, day, hour, minute, second;
        std::int64_t utc;
    };
    const std::vector<Case> cases = {
        {1970, 1, 1, 0, 0, 0, 0},
        {1970, 1, 2, 0, 0, 0, 86'400'000},
        {1969, 12, 31, 23, 59, 59, -1000},
        {2000, 2, 29, 12, 0, 0, 951'825'600'000},
        {2026, 12, 26, 7, 30, 15, 1'798'270'215'000},
        {1, 1, 1, 0, 0, 0, -62'135'596'800'000},
        {9999, 12, 31, 23, 59, 59, 253'402'300'799'000},
    };
    for (const auto& c : cases) {
        const auto utc = Time::ToUtc(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_TRUE(utc.IsOk()) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(utc.Value(), c.utc) << c.year << "-" << c.month << "-" << c.day;
        const auto back = Time::FromUtc(c.utc);
        ASSERT_TRUE(back.IsOk());
        EXPECT_EQ(back.Value(), (DateTime{c.year, c.month, c.day, c.hour, c.minute, c.second, 0,
                                          DateTimeKind::Unspecified}));
    }
}

TEST(UtcClock, ImpossibleMomentsAreRefused) {
    struct Case {
        std::int32_t year, month, day, hour, minute, second;
    };
    const std::vector<Case> cases = {
        {2024, 13, 1, 0, 0, 0}, {2024, 1, 32, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, -1},
        {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto utc = Time::ToUtc(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_FALSE(utc.IsOk()) << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":"
                                 << c.minute;
        EXPECT_EQ(utc.GetError().kind, ErrorKind::ArgumentOutOfRange);
    }
    EXPECT_FALSE(Time::FromUtc(-62'135'596'800'001).IsOk());
    EXPECT_FALSE(Time::FromUtc(253'402'300'800'000).IsOk());
}

TEST(UtcClock, InstantToCalendar) {
    EXPECT_EQ(Time::FromUtc(0).Value(), (DateTime{1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified}));
    EXPECT_EQ(Time::FromUtc(-1).Value(),
              (DateTime{1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Unspecified}));
    EXPECT_EQ(Time::FromUtc(253'402'300'799'999).Value(),
              (DateTime{9999, 12, 31, 23, 59, 59, 999, DateTimeKind::Unspecified}));
    const DateTime utc{2024, 2, 29, 23, 59, 59, 123, DateTimeKind::Utc};
    EXPECT_EQ(Time::ToUtc(utc).Value(), Time::ToUtc(2024, 2, 29, 23, 59, 59).Value() + 123);
}

// Local date-times are read in the device's zone; the zone is pinned for the test and restored after.
class LocalZone : public testing::Test {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            saved_ = zone;
        }
        setenv("TZ", "EST5", 1); // five hours behind UTC, no daylight saving
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(LocalZone, LocalAndUnmarkedReadAsDeviceTime) {
    constexpr std::int64_t fiveHours = 5 * 3600 * 1000;
    for (const DateTimeKind kind : {DateTimeKind::Local, DateTimeKind::Unspecified}) {
        const auto utc = Time::ToUtc(DateTime{1970, 1, 1, 0, 0, 0, 250, kind});
        ASSERT_TRUE(utc.IsOk());
        EXPECT_EQ(utc.Value(), fiveHours + 250);
    }
    EXPECT_EQ(Time::ToUtc(DateTime{1970, 1, 1, 0, 0, 0, 250, DateTimeKind::Utc}).Value(), 250);
    EXPECT_FALSE(Time::ToUtc(DateTime{1970, 2, 30, 0, 0, 0, 0, DateTimeKind::Local}).IsOk());
}

} // namespace
