/*
 * Runs a scripted ad platform around one worker thread. A call that answers through a callback
 * decides its answer at once and posts the callback as a task with a due time. Run takes due tasks
 * one at a time and calls them without holding the mutex, so a callback can make further platform
 * calls. Loaded adverts keep a reference to the platform, which therefore has to outlive their
 * use.
 */
#include "services/StandInAdPlatform.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Services {

namespace {
const char* FormatName(AdFormat format) {
    return format == AdFormat::Rewarded ? "Rewarded" : "Interstitial";
}
} // namespace

// One filled advert, good for a single show and none after Destroy. Show picks the outcome on the
// caller's thread and leaves the paid, reward and closed handlers to the worker.
class StandInAdPlatform::Advert : public LoadedAd {
public:
    Advert(StandInAdPlatform& platform, AdFormat format, std::string unitId, Unit unit)
        : platform_(platform), format_(format), unitId_(std::move(unitId)), unit_(std::move(unit)) {}

    AdFormat Format() const override { return format_; }
    bool CanShow() const override { return !shown_ && !destroyed_; }
    std::optional<std::string> AdSourceName() const override { return unit_.source; }
    void Show(std::function<void()> onRewardEarned) override {
        if (!CanShow()) {
            platform_.Record("Show refused " + unitId_);
            return;
        }
        shown_ = true;
        Outcome outcome = Outcome::Completes;
        {
            // The lock is confined to this block because Record takes the same mutex, which is not
            // recursive.
            std::lock_guard lock(platform_.mutex_);
            if (!platform_.outcomes.empty()) {
                outcome = platform_.outcomes.front();
                platform_.outcomes.pop_front();
            }
        }
        platform_.Record(std::string("Show ") + unitId_ +
                         (outcome == Outcome::Completes ? " completes" : " skipped"));
        // Copies of the handlers go into the task, so it does not touch the advert, which may be
        // gone by the time it runs. Handlers set after Show has returned are not called for this
        // show.
        auto paid = onPaid;
        auto closed = onClosed;
        // An interstitial or a skipped rewarded advert still reports paid and closed, just no
        // reward. The reward comes before closed, so a closed handler can tell whether it was
        // earned.
        const bool rewarded = format_ == AdFormat::Rewarded && outcome == Outcome::Completes;
        platform_.Post(0, [paid, closed, rewarded, onRewardEarned, value = unit_.paid] {
            if (paid) {
                paid(value);
            }
            if (rewarded && onRewardEarned) {
                onRewardEarned();
            }
            if (closed) {
                closed();
            }
        });
    }
    void Destroy() override {
        // This bars later shows only; callbacks that Show has already posted still run.
        destroyed_ = true;
        platform_.Record("Destroy " + unitId_);
    }

private:
    StandInAdPlatform& platform_;
    AdFormat format_;
    std::string unitId_;
    Unit unit_;
    std::atomic<bool> shown_ = false;
    std::atomic<bool> destroyed_ = false;
};

// worker_ is the last member declared, so the clock, mutex, conditions and task queue are all
// constructed before Run starts to use them.
StandInAdPlatform::StandInAdPlatform(std::function<double()> clock)
    : clock_(std::move(clock)), worker_([this] { Run(); }) {}

// Lets the task now running finish, then ends the worker. Tasks still queued are dropped and their
// callbacks do not run.
StandInAdPlatform::~StandInAdPlatform() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void StandInAdPlatform::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void StandInAdPlatform::Post(double delay, std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        // The due time is absolute: a load posted at 10.0 with a delay of 0.5 is due at 10.5. The
        // clock is read under the mutex here and in Run, so it must not call into the platform.
        tasks_.emplace_back(clock_() + delay, std::move(task));
    }
    wake_.notify_all();
}

void StandInAdPlatform::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        const double now = clock_();
        // Picks the first due task in posting order, not the one with the earliest time: with
        // tasks posted for 5.0 and then 4.0, at 6.0 the one for 5.0 runs first.
        auto due =
            std::find_if(tasks_.begin(), tasks_.end(), [now](const auto& t) { return t.first <= now; });
        if (due == tasks_.end()) {
            idle_.notify_all();
            // The clock may be a scripted one that nobody signals: look again shortly.
            wake_.wait_for(lock, std::chrono::milliseconds(1));
            continue;
        }
        // The task is moved out and erased before unlocking, since a Post in the meantime can
        // invalidate the iterator. running_ covers the time when the task is no longer queued but
        // not yet finished, so WaitForDue does not return early.
        auto task = std::move(due->second);
        tasks_.erase(due);
        running_ = true;
        lock.unlock();
        task();
        lock.lock();
        running_ = false;
    }
}

// Must not be called from a callback: running_ stays true until that callback returns, so the wait
// would never end. The short timeout makes the loop read the clock again, as a moving clock can
// make more tasks due.
void StandInAdPlatform::WaitForDue() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const double now = clock_();
        const bool anyDue =
            std::any_of(tasks_.begin(), tasks_.end(), [now](const auto& t) { return t.first <= now; });
        if (!anyDue && !running_) {
            return;
        }
        wake_.notify_all();
        idle_.wait_for(lock, std::chrono::milliseconds(1));
    }
}

void StandInAdPlatform::SetRequestConfiguration(const RequestConfiguration& configuration) {
    std::lock_guard lock(mutex_);
    configuration_ = configuration;
    // Journaled directly, because Record would lock the mutex already held here.
    calls_.push_back("SetRequestConfiguration");
}

void StandInAdPlatform::Initialize(std::function<void(const std::vector<AdapterStatus>&)> onComplete) {
    Record("Initialize");
    // The adapter states are copied at the call, so changing the script afterwards does not alter
    // this answer.
    Post(0, [onComplete = std::move(onComplete), states = adapters] {
        if (onComplete) {
            onComplete(states);
        }
    });
}

void StandInAdPlatform::Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                             AdLoadCallback callback) {
    Unit unit;
    // The fallback applies only to ids absent from the table; a found entry replaces the whole
    // unit, its fill included. With an empty table and the default NoFill, each load ends with the
    // no-fill error.
    unit.fill = unknownUnits;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({format, unitId, request.extras});
        calls_.push_back(std::string("Load ") + FormatName(format) + " " + unitId);
        if (auto found = units.find(unitId); found != units.end()) {
            unit = found->second;
        }
    }
    // Either the advert or the error gets set, never both. The result is fixed now, and only its
    // delivery waits for loadDelay, so later changes to the table leave it as it is.
    std::shared_ptr<LoadedAd> advert;
    std::optional<AdError> error;
    switch (unit.fill) {
    case Fill::Fills:
        advert = std::make_shared<Advert>(*this, format, unitId, unit);
        break;
    case Fill::NoFill:
        error = AdError{3, "Request failed: no fill."};
        break;
    case Fill::BelowFloor:
        error = AdError{3, "No ads meet eCPM floor"};
        break;
    }
    Post(loadDelay, [callback = std::move(callback), advert, error] {
        if (callback) {
            callback(advert, error);
        }
    });
}

void StandInAdPlatform::OpenInspector(std::function<void(const std::optional<AdError>&)> onClosed) {
    Record("OpenInspector");
    Post(0, [onClosed = std::move(onClosed), error = inspectorError] {
        if (onClosed) {
            onClosed(error);
        }
    });
}

void StandInAdPlatform::SetFirstNetworkHasUserConsent(bool consent) {
    std::lock_guard lock(mutex_);
    // Consent goes into its own map, where a repeated call overwrites the earlier value, and does
    // not appear in Calls.
    consent_["FirstNetwork"] = consent;
}

void StandInAdPlatform::InitializeFirstNetwork() {
    Record("InitializeFirstNetwork");
}

void StandInAdPlatform::SetSecondNetworkConsent(bool consent) {
    std::lock_guard lock(mutex_);
    consent_["SecondNetwork"] = consent;
}

void StandInAdPlatform::SetThirdNetworkMetadata(const std::string& key, bool value) {
    std::lock_guard lock(mutex_);
    // Each metadata key gets its own entry: "gdpr.consent" is stored as
    // "ThirdNetwork:gdpr.consent", so several keys can stand side by side.
    consent_["ThirdNetwork:" + key] = value;
}

std::vector<std::string> StandInAdPlatform::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<StandInAdPlatform::Request> StandInAdPlatform::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::map<std::string, bool> StandInAdPlatform::Consent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

std::optional<RequestConfiguration> StandInAdPlatform::Configuration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

} // namespace Services
