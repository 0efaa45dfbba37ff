#pragma once
// The mobile analytics service as the game uses it: events by name with zero or more parameters (text,
// 64-bit integer or double), collection switched on and off, and the user's id. While collection is off
// the service drops what it is given. Main thread.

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
    /// On by default, as the platform starts it.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

/// The stand-in: keeps every event in order, for local runs and tests; with collection off it keeps
/// nothing. `calls` journals the switches and ids in order ("collection on", "collection off", "user id X").
class RecordingAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        if (collectionEnabled) {
            events.push_back({name, parameters});
        }
    }

    void SetAnalyticsCollectionEnabled(bool enabled) override {
        collectionEnabled = enabled;
        calls.push_back(enabled ? "collection on" : "collection off");
    }

    void SetUserId(const std::string& id) override {
        if (collectionEnabled) {
            userId = id;
        }
        calls.push_back("user id " + id);
    }

    std::vector<Event> events;
    std::vector<std::string> calls;
    bool collectionEnabled = true;
    std::string userId;
};

} // namespace Services
