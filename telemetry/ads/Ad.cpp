/*
 * Decides from the real-time clock and the advert's status when it can be shown or loaded. Showing
 * one pushes the next show time back, and AddInterval then rechecks at once, so the flag drops as
 * the pause begins. No timer raises it again: a caller has to recheck after the pause.
 */
#include "telemetry/ads/Ad.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Vorn::SDK {

float Ad::Now() {
    return Engine::Time::realtimeSinceStartup();
}

void Ad::CheckIsAvalable() {
    const bool available = Now() > NextShowTime() && Status() == AdStatus::Ready;
    if (!IsAvailable.TrySetValue(available)) {
        return;
    }
    if (Verbose) {
        Engine::Debug::Log(std::string(Name()) +
                           ": IsAvailable value changed: " + (available ? "True" : "False"));
    }
}

bool Ad::ShouldLoad() const {
    if (Status() != AdStatus::Idle) {
        return false;
    }
    if (preloadInterval <= 0.1f) {
        return true;
    }
    // With an interval of 30, a load waits while 50 s remain and may start at 30 s. Once the pause
    // is over the difference is negative, which also passes.
    return NextShowTime() - Now() <= preloadInterval;
}

void Ad::OnShow() {
    AddInterval(minInterval);
}

void Ad::AddInterval(float seconds) {
    const float now = Now();
    // A shorter pause never cuts a longer one: with the next show at 100 and now + seconds at 80,
    // it stays 100.
    SetNextShowTime(std::max(NextShowTime(), now + seconds));
    if (Verbose) {
        Engine::Debug::Log("Adding interval: " + std::to_string(seconds) + ", NextShowTime: " +
                           std::to_string(NextShowTime()) + ", Time: " + std::to_string(now));
    }
    CheckIsAvalable();
}

bool Rewarded::Show(Engine::Action<> /*onAdRewarded*/, const std::string& placement) {
    Placement = placement;
    if (Verbose) {
        Engine::Debug::Log("Show rewarded placement: " + placement);
    }
    return true;
}

bool Interstitial::Show(const std::string& placement) {
    Placement = placement;
    if (Verbose) {
        Engine::Debug::Log("Show interstitial placement: " + placement);
    }
    return true;
}

} // namespace Vorn::SDK
