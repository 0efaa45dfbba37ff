#pragma once
// The store's install-referrer service: how this installation came to be (the referrer text and its time
// stamps, in seconds as the service gives them). One query answers once, on a thread of the service's
// own; after a failure only the error is set.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Services {

struct InstallReferrerData {
    std::string referrer;
    std::string version;
    bool googlePlayInstant = false;
    std::int64_t installBeginTimestampSeconds = 0;
    std::int64_t installBeginTimestampServerSeconds = 0;
    std::int64_t referrerClickTimestampSeconds = 0;
    std::int64_t referrerClickTimestampServerSeconds = 0;
    std::string error;

    friend bool operator==(const InstallReferrerData&, const InstallReferrerData&) = default;
};

class InstallReferrer {
public:
    using Callback = std::function<void(InstallReferrerData)>;

    virtual ~InstallReferrer() = default;
    /// Starts one query and returns; `callback` runs once, on another thread.
    virtual void GetReferrer(Callback callback) = 0;
};

/// The stand-in: answers each query on a thread of its own with the scripted data, or with only an error
/// when scripted to fail (as a build without the store's service does). Counts its queries; the
/// destructor waits for the answers still running.
class ScriptedInstallReferrer final : public InstallReferrer {
public:
    explicit ScriptedInstallReferrer(InstallReferrerData answer = {});
    ~ScriptedInstallReferrer() override;
    ScriptedInstallReferrer(const ScriptedInstallReferrer&) = delete;
    ScriptedInstallReferrer& operator=(const ScriptedInstallReferrer&) = delete;

    void Script(InstallReferrerData answer);
    void ScriptError(std::string error);
    void GetReferrer(Callback callback) override;

    int Queries() const;
    /// The threads the answers ran on, in order.
    std::vector<std::thread::id> AnsweringThreads() const;

private:
    mutable std::mutex lock_;
    InstallReferrerData answer_;
    int queries_ = 0;
    std::vector<std::thread::id> answeringThreads_;
    std::vector<std::thread> threads_;
};

} // namespace Services
