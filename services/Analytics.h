#pragma once
// The mobile analytics service as the game uses it: a dependency check before first use, events by name with
// zero or more parameters (text, 64-bit integer or double), collection switched on and off, the session
// time-out, the user's id and user properties. While collection is off the service drops what it is given.
// Main thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Services {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// What the dependency check found; only Available lets the service be used.
enum class DependencyStatus : std::int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

inline const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "UnavailableOther";
}

class Analytics {
public:
    using DependencyCallback = std::function<void(DependencyStatus)>;

    // The service's own names for its predefined event, parameters and user property.
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventScreenView = "screen_view";
    static constexpr const char* ParameterScreenClass = "screen_class";
    static constexpr const char* ParameterScreenName = "screen_name";
    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";

    virtual ~Analytics() = default;
    /// Checks and fixes what the service needs; `done` runs on the main thread, maybe later.
    virtual void CheckAndFixDependencies(DependencyCallback done) { done(DependencyStatus::Available); }
    /// An event with no, one or several parameters.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    /// On by default, as the platform starts it.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds) {}
    /// An empty id clears it.
    virtual void SetUserId(const std::string& userId) = 0;
    /// An empty value clears the property.
    virtual void SetUserProperty(const std::string&, const std::string&) {}
};

/// The stand-in: keeps every event in order, for local runs and tests; with collection off it keeps
/// nothing. `calls` journals the switches and ids in order ("collection on", "collection off", "user id X",
/// "session timeout 60000", "user property name=value", "dependency check"). The dependency check answers
/// `dependencyStatus` at once, or, with `holdDependencyCheck`, when `AnswerDependencyCheck` is called.
class RecordingAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void CheckAndFixDependencies(DependencyCallback done) override {
        calls.push_back("dependency check");
        if (holdDependencyCheck) {
            pendingCheck_ = std::move(done);
            return;
        }
        done(dependencyStatus);
    }

    /// Answers a held check; nothing when none is waiting.
    void AnswerDependencyCheck() {
        if (DependencyCallback done = std::exchange(pendingCheck_, {})) {
            done(dependencyStatus);
        }
    }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        if (collectionEnabled) {
            events.push_back({name, parameters});
        }
    }

    void SetAnalyticsCollectionEnabled(bool enabled) override {
        collectionEnabled = enabled;
        calls.push_back(enabled ? "collection on" : "collection off");
    }

    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) override {
        sessionTimeout = timeout;
        calls.push_back("session timeout " + std::to_string(timeout.count()));
    }

    void SetUserId(const std::string& id) override {
        if (collectionEnabled || id.empty()) {
            userId = id;
        }
        calls.push_back("user id " + id);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        if (value.empty()) {
            userProperties.erase(name);
        } else if (collectionEnabled) {
            userProperties[name] = value;
        }
        calls.push_back("user property " + name + "=" + value);
    }

    std::vector<Event> events;
    std::vector<std::string> calls;
    bool collectionEnabled = true;
    std::string userId;
    std::map<std::string, std::string> userProperties;
    std::chrono::milliseconds sessionTimeout{30 * 60 * 1000};
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    bool holdDependencyCheck = false;

private:
    DependencyCallback pendingCheck_;
};

} // namespace Services
