#pragma once
// A full-screen advert's pacing and availability, independent of any advertising service: when it may be
// shown, when a new one may be loaded, and a flag screens subscribe to. Concrete adverts supply the status
// and the loading. Real-time clock (seconds since start, not game time). Main thread.

#include "engine/core/Delegate.h"
#include "foundation/gameplay/TrackableBool.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vorn::SDK {

enum class AdStatus : std::int32_t { Idle = 0, Loading = 1, Ready = 2 };

class Ad {
public:
    virtual ~Ad() = default;

    virtual AdStatus Status() const = 0;
    virtual float NextShowTime() const { return nextShowTime_; }
    virtual void SetNextShowTime(float value) { nextShowTime_ = value; }
    /// Recomputes IsAvailable: ready and past NextShowTime. Raises its event only on a change.
    virtual void CheckIsAvalable();
    /// Whether a load may start now: Idle, and within preloadInterval of NextShowTime.
    virtual bool ShouldLoad() const;
    virtual void Load() = 0;
    virtual void Unload() = 0;
    /// Starts the pause of minInterval.
    virtual void OnShow();

    /// Pushes NextShowTime to at least now + seconds; it never moves earlier.
    void AddInterval(float seconds);

    std::string Placement;
    std::optional<std::string> Source;
    float minInterval = 0;
    float preloadInterval = 0;
    TrackableBool IsAvailable;
    bool Verbose = false;

protected:
    static float Now();
    /// The class name used in log lines.
    virtual const char* Name() const = 0;

private:
    float nextShowTime_ = 0;
};

class Rewarded : public Ad {
public:
    /// Records the placement; concrete adverts call this first and return whether they really show.
    virtual bool Show(Engine::Action<> onAdRewarded, const std::string& placement);
};

class Interstitial : public Ad {
public:
    virtual bool Show(const std::string& placement);
};

} // namespace Vorn::SDK
