#pragma once
// Consent through the advertising platform's own form: asked at start, the platform's answer becomes the
// stored one. Without an installed platform form it uses a scripted stand-in (the region asks, and the
// player consents), so local runs go the whole way.

#include "services/ConsentForm.h"
#include "services/ScriptedConsentForm.h"
#include "telemetry/ads/ConsentManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::SDK {

class AdServiceConsentManager final : public ConsentManager {
    ENGINE_TYPE("Vorn.SDK.AdServiceConsentManager")
public:
    bool debug = false;
    /// Handed to the platform so that these devices see its test form.
    std::vector<std::string> testDeviceIds;

    AdServiceConsentManager() = default;
    AdServiceConsentManager& operator=(const AdServiceConsentManager& other);

    void GatherConsent() override;
    /// Also forgets the platform's answer.
    void ResetConsent() override;
    bool CanRequestAds() const;

    /// The platform form managers use from now on; null restores the stand-in. The installer keeps it
    /// alive until it uninstalls it.
    static void InstallForm(Services::ConsentForm* form);
    /// The installed platform form, or this manager's own stand-in.
    Services::ConsentForm& Form();
    const Services::ConsentForm& Form() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;

private:
    void OnInfoUpdated(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);

    Services::ScriptedConsentForm standIn_;
};

} // namespace Vorn::SDK
