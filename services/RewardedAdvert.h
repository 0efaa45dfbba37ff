#pragma once
// The advert network's rewarded advert as the game uses it: whether one is loaded (with an event on each
// change), and showing one under a placement name with an action run once the player earned the reward.
// The advert manager installs the real one; without it there is none. ScriptedRewardedAdvert is the
// stand-in for local runs and tests. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Services {

class RewardedAdvert {
public:
    virtual ~RewardedAdvert() = default;

    /// True while an advert is loaded and may be shown.
    virtual bool IsAvailable() const = 0;
    /// Raised with the new availability when it changes.
    Engine::Event<bool> OnAvailabilityChanged;

    /// Shows an advert and returns true, running `onRewarded` on the main thread once the reward was
    /// earned (never when the advert is closed early); without a loaded advert logs "Ad is not Ready" and
    /// returns false.
    virtual bool Show(Engine::Action<> onRewarded, const std::string& placement) = 0;

    /// The installed advert, or null when the advert manager has none.
    static RewardedAdvert* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(RewardedAdvert* advert) { installed_ = advert; }

private:
    static inline RewardedAdvert* installed_ = nullptr;
};

/// Plays its script, one outcome per show (Completes when the script is empty): a completed advert
/// rewards in the next frame, one closed early never rewards, one not loaded refuses the show. Every show
/// is recorded with its placement.
class ScriptedRewardedAdvert : public RewardedAdvert {
public:
    enum class Outcome { Completes, ClosedEarly, NotLoaded };

    ScriptedRewardedAdvert();
    ~ScriptedRewardedAdvert() override;
    ScriptedRewardedAdvert(const ScriptedRewardedAdvert&) = delete;
    ScriptedRewardedAdvert& operator=(const ScriptedRewardedAdvert&) = delete;

    bool IsAvailable() const override { return available_; }
    /// Raises OnAvailabilityChanged when the value changes.
    void SetAvailable(bool available);
    bool Show(Engine::Action<> onRewarded, const std::string& placement) override;

    std::deque<Outcome> script;
    std::vector<std::string> shownPlacements;

private:
    struct Pending {
        Engine::Action<> onRewarded;
        std::int64_t frame = 0;
    };
    void Deliver();

    bool available_ = true;
    std::vector<Pending> pending_;
    Engine::Action<> deliver_;
};

} // namespace Services
