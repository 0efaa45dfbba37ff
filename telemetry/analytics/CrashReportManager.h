#pragma once
// Gives the crash-report service the player's id and the current scene, and reports every error and
// exception of the application log as a non-fatal exception (message, a line break, the stack trace).
// Everything follows the consent gate: nothing goes while it is closed, and the id is cleared when consent
// goes. Main thread.

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/core/MonoSingleton.h"
#include "services/CrashReports.h"
#include "telemetry/ads/Consent.h"

#include <memory>
#include <string>

namespace Vorn::Analytics {

class CrashReportManager final : public SharedUtility::MonoSingleton<CrashReportManager> {
    ENGINE_TYPE("Vorn.Analytics.CrashReportManager")
public:
    static constexpr std::size_t BuilderCapacity = 250;

    CrashReportManager() { builder_.reserve(BuilderCapacity); }
    CrashReportManager& operator=(const CrashReportManager& other) {
        MonoSingleton::operator=(other);
        return *this;
    }

    /// The crash-report service the manager reports to; none until the game installs one.
    static void SetService(std::shared_ptr<Services::CrashReports> service);
    static Services::CrashReports* Service();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void SetUserId();
    void OnBackendAuthenticated();
    void OnActiveSceneChanged(Engine::Scene previous, Engine::Scene next);
    void OnLogMessageReceived(const Engine::LogEntry& entry);
    void OnConsentChanged(SDK::Consent status);

    static inline std::shared_ptr<Services::CrashReports> service_;
    std::string builder_;
    bool subscribed_ = false;
};

} // namespace Vorn::Analytics
