/*
 * Holds what both consent managers share: the region test, the reset of the stored answer, and
 * registration as the menu's consent service from OnAwake to OnDestroy.
 */
#include "telemetry/ads/ConsentManager.h"

#include "online/LumioManager.h"
#include "telemetry/ads/PrivacyConsent.h"

#include <algorithm>

namespace Vorn::SDK {

const Engine::FieldTable& ConsentManager::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("gdprCountries", &ConsentManager::gdprCountries);
    return table;
}

// The stored answer outranks the account: with Required stored, the result is true even if the
// current country is not listed.
bool ConsentManager::IsCountryInGDPR() const {
    const Consent status = PrivacyConsent::Status();
    if (status == Consent::Required || status == Consent::Obtained || status == Consent::Rejected) {
        return true;
    }
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    if (manager == nullptr || !manager->User.Account.Value) {
        return false;
    }
    const auto country = manager->User.Account.Value->country;
    return std::find(gdprCountries.begin(), gdprCountries.end(), country) != gdprCountries.end();
}

void ConsentManager::ResetConsent() {
    PrivacyConsent::SetStatus(Consent::Unknown);
}

void ConsentManager::OnAwake() {
    Game::Menu::IConsentService::Install(this);
}

void ConsentManager::OnDestroy() {
    // Another manager may have installed itself since; clearing the slot unconditionally would
    // remove that one.
    if (Game::Menu::IConsentService::Get() == this) {
        Game::Menu::IConsentService::Install(nullptr);
    }
    MonoSingleton::OnDestroy();
}

} // namespace Vorn::SDK
