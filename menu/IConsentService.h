#pragma once
// The privacy-consent service as the settings screen sees it. The analytics layer installs its service at
// start; without one the consent button stays inactive.

namespace Vorn::Game::Menu {

class IConsentService {
public:
    virtual ~IConsentService() = default;

    /// True when the player's country asks for consent.
    virtual bool IsCountryInGDPR() const = 0;
    virtual void ResetConsent() = 0;
    /// Asks the player again.
    virtual void GatherConsent() = 0;

    /// The installed service, or null. The installer keeps it alive and uninstalls it before it goes.
    static IConsentService* Get() { return instance; }
    static void Install(IConsentService* service) { instance = service; }

private:
    static inline IConsentService* instance = nullptr;
};

} // namespace Vorn::Game::Menu
