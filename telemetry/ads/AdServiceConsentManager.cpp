/*
 * Runs consent as a chain of callbacks: Start calls GatherConsent, which asks the form to refresh
 * its information, OnInfoUpdated then decides whether a form must be shown, and OnFormDismissed
 * copies the resulting status into PrivacyConsent. Each step asks Form() again, so a form
 * installed midway serves the remaining steps. The availability and status queries come after the
 * refresh has reported back.
 */
#include "telemetry/ads/AdServiceConsentManager.h"

#include "engine/core/Log.h"
#include "telemetry/ads/PrivacyConsent.h"

namespace Vorn::SDK {

namespace {

// One slot shared by all managers. It holds a plain pointer and owns nothing.
Services::ConsentForm*& Installed() {
    static Services::ConsentForm* form = nullptr;
    return form;
}

} // namespace

AdServiceConsentManager& AdServiceConsentManager::operator=(const AdServiceConsentManager& other) {
    gdprCountries = other.gdprCountries;
    debug = other.debug;
    testDeviceIds = other.testDeviceIds;
    return *this;
}

const Engine::FieldTable& AdServiceConsentManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("gdprCountries", &AdServiceConsentManager::gdprCountries)
                                  .Field("debug", &AdServiceConsentManager::debug)
                                  .Field("testDeviceIds", &AdServiceConsentManager::testDeviceIds);
    return table;
}

void AdServiceConsentManager::InstallForm(Services::ConsentForm* form) {
    Installed() = form;
}

Services::ConsentForm& AdServiceConsentManager::Form() {
    if (Installed() != nullptr) {
        return *Installed();
    }
    return standIn_;
}

const Services::ConsentForm& AdServiceConsentManager::Form() const {
    if (Installed() != nullptr) {
        return *Installed();
    }
    return standIn_;
}

void AdServiceConsentManager::Start() {
    GatherConsent();
}

void AdServiceConsentManager::GatherConsent() {
    if (debug) {
        Engine::Debug::Log("GatherConsent");
    }
    Services::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    // The answer may arrive after this manager is gone, so the callback holds a Ref and does
    // nothing when it yields null.
    Engine::Ref<AdServiceConsentManager> self(this);
    Form().RequestConsentInfoUpdate(parameters, [self](const std::optional<std::string>& error) {
        if (AdServiceConsentManager* manager = self.Get()) {
            manager->OnInfoUpdated(error);
        }
    });
}

void AdServiceConsentManager::OnInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        Engine::Debug::LogError(*error);
        // A failed refresh leaves no usable answer. Unknown keeps ConsentGate closed.
        PrivacyConsent::SetStatus(Consent::Unknown);
        return;
    }
    Services::ConsentForm& form = Form();
    if (!form.IsConsentFormAvailable()) {
        Engine::Debug::Log("Consent form is not available");
        // With no form to show there is nothing to ask, and NotRequired lets ConsentGate allow
        // collection.
        PrivacyConsent::SetStatus(Consent::NotRequired);
        return;
    }
    if (CanRequestAds()) {
        if (debug) {
            Engine::Debug::Log("Consent has already been gathered or not required");
        }
        return;
    }
    if (debug) {
        Engine::Debug::Log("LoadAndShowConsentFormIfRequired");
    }
    Engine::Ref<AdServiceConsentManager> self(this);
    form.LoadAndShowConsentFormIfRequired([self](const std::optional<std::string>& dismissError) {
        if (AdServiceConsentManager* manager = self.Get()) {
            manager->OnFormDismissed(dismissError);
        }
    });
}

// An error is logged but does not end the step: the form's status is read and stored either way.
void AdServiceConsentManager::OnFormDismissed(const std::optional<std::string>& error) {
    if (error) {
        Engine::Debug::LogError(*error);
    }
    const Services::ConsentStatus status = Form().Status();
    if (debug) {
        Engine::Debug::Log("ConsentStatus = " +
                           std::string(Lumio::Utility::NameOf(static_cast<Consent>(status))));
    }
    const int value = static_cast<int>(status);
    // Only 0 to 3 have the same meaning in both enums, so 3 is stored as Obtained, while a value
    // outside the range leaves the stored answer as it was.
    if (value >= 0 && value <= 3) {
        PrivacyConsent::SetStatus(static_cast<Consent>(value));
    }
}

// Clears both copies of the answer, but does not ask again; that takes another GatherConsent.
void AdServiceConsentManager::ResetConsent() {
    ConsentManager::ResetConsent();
    Form().Reset();
}

bool AdServiceConsentManager::CanRequestAds() const {
    const Services::ConsentStatus status = Form().Status();
    return status == Services::ConsentStatus::Obtained || status == Services::ConsentStatus::NotRequired;
}

} // namespace Vorn::SDK
