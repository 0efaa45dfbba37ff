/*
 * Judges the stored consent afresh on every call, caching nothing.
 */
#include "telemetry/ads/ConsentGate.h"

#include "telemetry/ads/PrivacyConsent.h"

namespace Vorn::SDK {

bool ConsentGate::Allowed() {
    return Allows(PrivacyConsent::Status());
}

} // namespace Vorn::SDK
