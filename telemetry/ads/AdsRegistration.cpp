/*
 * Registers the consent components and the advert manager with the engine by requesting the
 * component type of each.
 */
#include "telemetry/ads/AdsRegistration.h"

#include "engine/core/ComponentType.h"
#include "telemetry/ads/AdManager.h"
#include "telemetry/ads/AdServiceConsentManager.h"
#include "telemetry/ads/CustomConsentManager.h"
#include "telemetry/ads/GDPRConsentOptions.h"
#include "telemetry/ads/PrivacyConsentForm.h"
#include "telemetry/ads/SetTextValueFromAsset.h"

namespace Vorn::SDK {

// The calls are made for their effect alone, and their order carries no data from one to the next.
void RegisterAdsTypes() {
    Engine::ComponentType::Of<AdServiceConsentManager>();
    Engine::ComponentType::Of<CustomConsentManager>();
    Engine::ComponentType::Of<PrivacyConsentForm>();
    Engine::ComponentType::Of<GDPRConsentOptions>();
    Engine::ComponentType::Of<SetTextValueFromAsset>();
    Engine::ComponentType::Of<AdManager>();
}

} // namespace Vorn::SDK
