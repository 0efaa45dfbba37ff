#pragma once
// The crash-report service as the game uses it: the user's id, custom keys shown beside each report, and
// non-fatal exceptions reported with a message. Main thread.

#include <map>
#include <string>
#include <vector>

namespace Services {

class CrashReports {
public:
    virtual ~CrashReports() = default;
    /// An empty id clears it.
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& name, const std::string& value) = 0;
    virtual void LogException(const std::string& message) = 0;
};

/// The stand-in: keeps the id, the keys and every report in order; `calls` journals every call in order
/// ("user id X", "key name=value", "exception <message>").
class RecordingCrashReports : public CrashReports {
public:
    void SetUserId(const std::string& id) override {
        userId = id;
        calls.push_back("user id " + id);
    }

    void SetCustomKey(const std::string& name, const std::string& value) override {
        keys[name] = value;
        calls.push_back("key " + name + "=" + value);
    }

    void LogException(const std::string& message) override {
        exceptions.push_back(message);
        calls.push_back("exception " + message);
    }

    std::string userId;
    std::map<std::string, std::string> keys;
    std::vector<std::string> exceptions;
    std::vector<std::string> calls;
};

} // namespace Services
