#pragma once
// Reports to the backend how the game was installed: the store's install referrer, once per installation
// (or at every settings update when the backend forces it), as the title data's attribution settings say.
// The service answers on a thread of its own; the answer is handed to the main thread, which sends the
// report and, once the backend has acknowledged it, sets "gpir_reported". Nothing is asked or sent while
// the consent gate is closed; a report held back goes as soon as it opens. A query and its report finish
// even when the component has gone meanwhile.

#include "engine/core/Behaviour.h"
#include "models/AttributionSettings.h"
#include "services/InstallReferrer.h"
#include "telemetry/ads/Consent.h"

#include <memory>

namespace Vorn::Analytics {

class LumioAttribution final : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Analytics.LumioAttribution")
public:
    static constexpr const char* ReportedKey = "gpir_reported";

    /// Set once the backend has acknowledged a report (kept across restarts).
    static bool GooglePlayInstallReferrerReported();

    /// The service asked from now on; null restores the stand-in, which answers with an error (this
    /// build has no store service).
    static void InstallService(std::shared_ptr<Services::InstallReferrer> service);

    void OnAttributionSettingsUpdated(const Lumio::Shared::Models::AttributionSettings& settings);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnConsentChanged(SDK::Consent status);
    static void Query();

    bool pending_ = false;
};

} // namespace Vorn::Analytics
