/*
 * Decides from the signed-in account whether the player must be asked, and shows the game's own
 * form if so. Start subscribes to account changes, each change runs Check, and Check either
 * settles the stored status or calls GatherConsent. The form is created on first need and reused
 * for as long as its Ref is valid.
 */
#include "telemetry/ads/CustomConsentManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "online/LumioManager.h"
#include "telemetry/ads/PrivacyConsent.h"

namespace Vorn::SDK {

using AccountPointer = std::shared_ptr<Lumio::Shared::Models::UserAccountInfo>;

// The template reference is rebuilt from its path alone. The live form and the listening flag are
// left out, so a copy does not claim a form or a subscription that belongs to the source.
CustomConsentManager& CustomConsentManager::operator=(const CustomConsentManager& other) {
    gdprCountries = other.gdprCountries;
    formTemplate = SharedUtility::ResourceReference<Engine::GameObject>(other.formTemplate.resourcePath);
    return *this;
}

const Engine::FieldTable& CustomConsentManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("gdprCountries", &CustomConsentManager::gdprCountries)
                                  .Field("formTemplate", &CustomConsentManager::formTemplate);
    return table;
}

void CustomConsentManager::Start() {
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
        listening_ = true;
        manager->User.Account.AddListener(
            Engine::Action<const AccountPointer&>::Bind<&CustomConsentManager::OnAccount>(this),
            Networking::ShouldRaise::IfNonDefaultValue);
    }
}

void CustomConsentManager::OnDestroy() {
    // The listener is bound to this object and must go before it does. The account manager is
    // fetched again because it may already have been destroyed.
    if (listening_) {
        if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
            manager->User.Account.RemoveListener(
                Engine::Action<const AccountPointer&>::Bind<&CustomConsentManager::OnAccount>(this));
        }
        listening_ = false;
    }
    ConsentManager::OnDestroy();
}

void CustomConsentManager::OnAccount(const AccountPointer&) {
    Check();
}

// Obtained and Rejected are final; the other answers are weighed again. For example, with
// NotRequired stored, a change to an account from a listed country stores Required and opens the
// form. With Required already stored, the region test is true at once and the form is shown again.
void CustomConsentManager::Check() {
    const Consent status = PrivacyConsent::Status();
    if (status == Consent::Obtained || status == Consent::Rejected) {
        return;
    }
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    if (manager == nullptr || !manager->User.Account.Value) {
        Engine::Debug::LogError("Error, not logged in");
        return;
    }
    if (!IsCountryInGDPR()) {
        PrivacyConsent::SetStatus(Consent::NotRequired);
        return;
    }
    // Stored before the form opens, so ConsentGate stays closed until the player answers.
    PrivacyConsent::SetStatus(Consent::Required);
    GatherConsent();
}

void CustomConsentManager::GatherConsent() {
    if (!consentForm) {
        if (!formTemplate.IsSet()) {
            Engine::Debug::LogError("The consent form has no template");
            return;
        }
        // A path that names nothing is logged by the reference.
        Engine::GameObject* source = formTemplate.Value();
        if (source == nullptr) {
            return;
        }
        Engine::GameObject* copy = Engine::Instantiate(source, transform());
        // Gives the copy the template's own local placement under its new parent.
        copy->transform()->SetLocalPositionAndRotation(source->transform()->localPosition(),
                                                       source->transform()->localRotation());
        copy->transform()->SetAsFirstSibling();
        consentForm = copy->GetComponent<PrivacyConsentForm>();
        if (!consentForm) {
            Engine::Debug::LogError("The consent form's template holds no form: " +
                                    formTemplate.resourcePath);
            // Without this the useless copy would stay under the manager, and each later call
            // would add another.
            Engine::Object::Destroy(copy);
            return;
        }
    }
    consentForm->gameObject()->SetActive(true);
}

} // namespace Vorn::SDK
