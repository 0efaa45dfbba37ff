#pragma once
// The advert network's full-screen interstitial as the game uses it: asked whether an advert can be shown
// now, then shown under a placement name. The advert manager installs the real one; without it there is
// none. StandInInterstitial is the stand-in for local runs and tests. Main thread.

#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace Services {

class Interstitial {
public:
    virtual ~Interstitial() = default;
    /// Updates the availability; true when an advert can be shown now.
    virtual bool CheckIsAvailable() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Show(const std::string& placement) = 0;

    /// The installed interstitial, or null when the advert manager has none.
    static Interstitial* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(Interstitial* interstitial) { installed_ = interstitial; }

private:
    static inline Interstitial* installed_ = nullptr;
};

/// Available from its next allowed show time on; each show is recorded with its placement and moves the
/// next allowed time on by the interval. The clock is the caller's (seconds).
class StandInInterstitial : public Interstitial {
public:
    explicit StandInInterstitial(std::function<double()> clock, double interval = 0.0)
        : clock_(std::move(clock)), interval_(interval) {}

    bool CheckIsAvailable() override {
        available_ = clock_() >= nextAllowedShowTime;
        return available_;
    }
    bool IsAvailable() const override { return available_; }
    void Show(const std::string& placement) override {
        if (!CheckIsAvailable()) {
            return;
        }
        shownPlacements.push_back(placement);
        nextAllowedShowTime = clock_() + interval_;
        available_ = false;
    }

    double nextAllowedShowTime = 0.0;
    std::vector<std::string> shownPlacements;

private:
    std::function<double()> clock_;
    double interval_;
    bool available_ = false;
};

} // namespace Services
