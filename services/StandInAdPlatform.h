#pragma once
// A headless ad platform that behaves as one: a table of units that fill or fail after a set delay, shows
// that complete or are skipped, paid events, and every callback on a thread of its own. It journals the
// calls, the requests with their extras and the consent each adapter got, for tests to read.
// The delay runs on the given clock (seconds; read from the platform's thread, so it must be thread-safe).

#include "services/AdPlatform.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Services {

class StandInAdPlatform : public AdPlatform {
public:
    enum class Fill { Fills, NoFill, BelowFloor };
    struct Unit {
        Fill fill = Fill::Fills;
        std::string source = "StandInNetwork";
        AdValue paid{1000, "USD", 3};
    };
    enum class Outcome { Completes, Skipped };
    struct Request {
        AdFormat format;
        std::string unitId;
        std::map<std::string, std::string> extras;
    };

    explicit StandInAdPlatform(std::function<double()> clock);
    ~StandInAdPlatform() override;
    StandInAdPlatform(const StandInAdPlatform&) = delete;
    StandInAdPlatform& operator=(const StandInAdPlatform&) = delete;

    // Script, set before use.
    std::map<std::string, Unit> units;
    /// What units not in the table do.
    Fill unknownUnits = Fill::NoFill;
    double loadDelay = 0.5;
    std::deque<Outcome> outcomes; // one per show; Completes when empty
    std::vector<AdapterStatus> adapters{{"FirstNetwork", AdapterState::Initialized},
                                        {"SecondNetwork", AdapterState::Initialized},
                                        {"ThirdNetwork", AdapterState::NotReady}};
    std::optional<AdError> inspectorError;

    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void Initialize(std::function<void(const std::vector<AdapterStatus>&)> onComplete) override;
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
              AdLoadCallback callback) override;
    void OpenInspector(std::function<void(const std::optional<AdError>&)> onClosed) override;
    void SetFirstNetworkHasUserConsent(bool consent) override;
    void InitializeFirstNetwork() override;
    void SetSecondNetworkConsent(bool consent) override;
    void SetThirdNetworkMetadata(const std::string& key, bool value) override;

    /// Blocks until no callback is due now or running (later ones stay queued).
    void WaitForDue();

    // Journal (copies, safe from any thread).
    std::vector<std::string> Calls() const;
    std::vector<Request> Requests() const;
    /// The consent each adapter got: "FirstNetwork", "SecondNetwork", "ThirdNetwork:gdpr.consent", ...
    std::map<std::string, bool> Consent() const;
    std::optional<RequestConfiguration> Configuration() const;
    /// The thread every callback runs on.
    std::thread::id CallbackThread() const { return worker_.get_id(); }

private:
    class Advert;
    void Post(double delay, std::function<void()> task);
    void Record(std::string call);
    void Run();

    std::function<double()> clock_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<double, std::function<void()>>> tasks_;
    bool running_ = false;
    bool stop_ = false;
    std::vector<std::string> calls_;
    std::vector<Request> requests_;
    std::map<std::string, bool> consent_;
    std::optional<RequestConfiguration> configuration_;
    std::thread worker_;
};

} // namespace Services
