#pragma once
// The mobile analytics service as the game uses it: events by name with zero or more parameters (text,
// 64-bit integer or double). Main thread.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Services {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// The stand-in: keeps every event in order, for local runs and tests.
class RecordingAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }

    std::vector<Event> events;
};

} // namespace Services
