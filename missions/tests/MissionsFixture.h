#pragma once
// What the missions tests share: a fresh engine with a scripted UTC clock, the mission buckets given as
// title data, a time zone chosen by the test, and the class-wide state the missions keep reset.

#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "lumio/schema/MissionRecords.h"
#include "missions/MissionsTitle.h"
#include "models/utility/RandomGenerator.h"
#include "online/LumioTime.h"
#include "presentation/IMissionsManager.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Vorn::Gameplay::Missions::Testing {

/// Sets TZ for its lifetime, then puts back what was there.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone) {
        if (const char* before = std::getenv("TZ")) {
            previous_ = before;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZoneScope() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    std::optional<std::string> previous_;
};

/// UTC milliseconds of a calendar date and time read as UTC.
inline std::int64_t UtcMs(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return static_cast<std::int64_t>(timegm(&fields)) * 1000;
}

class MissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Engine::Time::SetUtcClock([this] { return nowMs; });
    }
    void TearDown() override {
        Engine::Application::Shutdown();
        Engine::Time::SetUtcClock({});
        Reset();
    }
    static void Reset() {
        MissionsTitle::Missions().Destroy();
        Networking::LumioTime::serverUtcDelta = 0;
        IMissionsManager::Install(nullptr);
        Lumio::Utility::RandomGenerator::Reset(7);
    }
    /// The "missions" title data.
    static void Buckets(const std::string& json) {
        ASSERT_TRUE(MissionsTitle::Missions().UpdateJsonValue(json));
    }

    static Lumio::Custom::Mission Mission(std::int32_t id, const std::string& tracker, std::int32_t target,
                                          std::int32_t progress = 0) {
        Lumio::Custom::Mission mission;
        mission.id = id;
        mission.tracker = tracker;
        mission.target = target;
        mission.progress = progress;
        return mission;
    }

    Engine::Testing::EngineScope engine;
    std::int64_t nowMs = UtcMs(2026, 7, 15, 12);
};

} // namespace Vorn::Gameplay::Missions::Testing
