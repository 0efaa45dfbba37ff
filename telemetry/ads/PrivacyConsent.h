#pragma once
// The stored consent answer: an integer under "pa_consent" that expires one year after it last changed,
// so the player is asked again then. A missing key, or a number outside the answers, reads as Unknown.
// Main thread.

#include "engine/core/ClassEvent.h"
#include "telemetry/ads/Consent.h"

#include <cstdint>
#include <string_view>

namespace Vorn::SDK {

class PrivacyConsent {
public:
    PrivacyConsent() = delete;

    static constexpr std::string_view Key = "pa_consent";
    static constexpr std::int64_t LifetimeMilliseconds = 31'536'000'000;

    static Consent Status();
    /// Stores a different answer with a fresh expiry; the same answer again changes nothing.
    static void SetStatus(Consent status);

    /// Raised after the stored answer changed, with the new one.
    static Engine::ClassEvent<Consent>& OnChanged();
};

} // namespace Vorn::SDK
