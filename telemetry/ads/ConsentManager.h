#pragma once
// The scene singleton that obtains the player's privacy consent; the scene data places one of the two
// kinds. It is also the settings screen's consent service while it lives.

#include "engine/core/FieldTable.h"
#include "foundation/core/MonoSingleton.h"
#include "menu/IConsentService.h"
#include "models/CountryCode.h"
#include "telemetry/ads/CountryCodeField.h"

#include <vector>

namespace Vorn::SDK {

class ConsentManager : public SharedUtility::MonoSingleton<ConsentManager>,
                       public Game::Menu::IConsentService {
public:
    /// Account countries whose players are asked.
    std::vector<Lumio::Shared::Models::CountryCode> gdprCountries;

    /// True once an answer in the region is stored (Required, Obtained, Rejected); before that, whether
    /// the signed-in account's country is listed (false while no account is known).
    bool IsCountryInGDPR() const override;
    void GatherConsent() override = 0;
    /// Forgets the stored answer.
    void ResetConsent() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void OnDestroy() override;
};

} // namespace Vorn::SDK
