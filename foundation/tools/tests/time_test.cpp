#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "foundation/tools/ToolsErrors.h"
#include "foundation/tools/ToolsTime.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace SharedUtility {
namespace {

/// Sets the local time zone for one test and restores the previous one.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* previous = std::getenv("TZ")) {
            previous_ = previous;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::optional<std::string> previous_;
};

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0,
            DateTimeKind kind = DateTimeKind::Utc) {
    return DateTime{year, month, day, hour, minute, second, ms, kind};
}

TEST(TimeTest, ToUtcCountsMillisecondsSinceTheEpoch) {
    EXPECT_EQ(Tools::ToUTC(At(1970, 1, 1, 0, 0, 1, 500)), 1500);
    EXPECT_EQ(Tools::ToUTC(At(1970, 1, 1)), 0);
    EXPECT_EQ(Tools::ToUTC(At(1969, 12, 31, 23, 59, 59, 0)), -1000);
    EXPECT_EQ(Tools::ToUTC(At(2024, 2, 29, 12, 0, 0, 7)), 1709208000007);
}

TEST(TimeTest, LocalAndUnmarkedTimesAreReadInTheLocalZone) {
    ZoneScope zone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(Tools::ToUTC(At(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Local)), 5 * 3600 * 1000);
    EXPECT_EQ(Tools::ToUTC(At(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified)), 5 * 3600 * 1000);
    // Summer time: four hours behind.
    EXPECT_EQ(Tools::ToUTC(At(2024, 7, 1, 12, 0, 0, 250, DateTimeKind::Local)),
              Tools::ToUTC(At(2024, 7, 1, 16, 0, 0, 250)));
}

TEST(TimeTest, InvalidDatesAreArgumentErrors) {
    for (const DateTime& bad : {At(2023, 2, 29), At(2024, 13, 1), At(2024, 1, 0), At(2024, 1, 1, 24),
                                At(2024, 1, 1, 0, 60), At(2024, 1, 1, 0, 0, 0, 1000), At(0, 1, 1)}) {
        EXPECT_THROW(Tools::ToUTC(bad), ArgumentError);
    }
}

TEST(TimeTest, StartOfWeekIsMidnightOfTheLatestFirstDay) {
    const DateTime wednesday = At(2024, 5, 15, 17, 45, 3, 9, DateTimeKind::Local);
    EXPECT_EQ(Tools::StartOfWeek(wednesday, DayOfWeek::Monday),
              At(2024, 5, 13, 0, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Tools::StartOfWeek(wednesday, DayOfWeek::Sunday),
              At(2024, 5, 12, 0, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Tools::StartOfWeek(wednesday, DayOfWeek::Wednesday),
              At(2024, 5, 15, 0, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Tools::StartOfWeek(wednesday, DayOfWeek::Thursday),
              At(2024, 5, 9, 0, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Tools::StartOfWeek(At(2024, 5, 13, 10, 30), DayOfWeek::Monday), At(2024, 5, 13));
    EXPECT_EQ(Tools::StartOfWeek(At(2024, 3, 1), DayOfWeek::Monday), At(2024, 2, 26));
}

TEST(TimeTest, ElapsedTimeReadsTheGameClock) {
    Engine::Testing::EngineScope engine;
    Engine::Application::Step(0.25f);
    Engine::Application::Step(0.25f);
    EXPECT_FLOAT_EQ(Tools::TimeElapsedSince(0.2f), 0.3f);
}

} // namespace
} // namespace SharedUtility
