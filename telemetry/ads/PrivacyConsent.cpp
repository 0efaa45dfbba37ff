/*
 * Keeps the consent answer in the player preferences: SetStatus writes value and expiry together,
 * then tells the OnChanged listeners, who can already read the new answer through Status.
 */
#include "telemetry/ads/PrivacyConsent.h"

#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/PlayerPrefsExtension.h"

namespace Vorn::SDK {

Consent PrivacyConsent::Status() {
    const std::int32_t stored = Engine::PlayerPrefs::GetInt(Key, 0);
    if (stored < 0 || stored > static_cast<std::int32_t>(Consent::Rejected)) {
        return Consent::Unknown;
    }
    return static_cast<Consent>(stored);
}

void PrivacyConsent::SetStatus(Consent status) {
    if (Engine::PlayerPrefs::HasKey(Key) && Status() == status) {
        return;
    }
    // An absent key already reads as Unknown, so storing that would only start an expiry and raise
    // a needless event.
    if (!Engine::PlayerPrefs::HasKey(Key) && status == Consent::Unknown) {
        return;
    }
    Engine::PlayerPrefs::SetInt(Key, static_cast<std::int32_t>(status));
    PlayerPrefsExtension::SetKeyTTL(Key, Engine::Time::UtcNowMilliseconds() + LifetimeMilliseconds);
    OnChanged().Invoke(status);
}

Engine::ClassEvent<Consent>& PrivacyConsent::OnChanged() {
    static Engine::ClassEvent<Consent> event;
    return event;
}

} // namespace Vorn::SDK
