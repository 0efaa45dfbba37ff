#pragma once
// Consent through the game's own form, shown to players whose account country is listed. It checks as
// soon as the account is known and again whenever it changes.

#include "engine/core/Ref.h"
#include "foundation/assets/ResourceReference.h"
#include "models/UserAccountInfo.h"
#include "telemetry/ads/ConsentManager.h"
#include "telemetry/ads/PrivacyConsentForm.h"

#include <memory>

namespace Vorn::SDK {

class CustomConsentManager final : public ConsentManager {
    ENGINE_TYPE("Vorn.SDK.CustomConsentManager")
public:
    /// The form's template, e.g. "Prefabs/Other/PrivacyConsentForm".
    SharedUtility::ResourceReference<Engine::GameObject> formTemplate;
    /// The form made from it while it is shown.
    Engine::Ref<PrivacyConsentForm> consentForm;

    CustomConsentManager() = default;
    CustomConsentManager& operator=(const CustomConsentManager& other);

    void Check();
    /// Shows the form (made from the template when none is shown).
    void GatherConsent() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAccount(const std::shared_ptr<Lumio::Shared::Models::UserAccountInfo>& account);

    bool listening_ = false;
};

} // namespace Vorn::SDK
