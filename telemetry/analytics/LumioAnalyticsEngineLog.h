#pragma once
// Forwards the engine's log lines to the backend as "log_unity_message" events, by the level mask the
// backend sets in its analytics settings. Until the first settings arrive every line waits in a queue (the
// newest 500; how many were dropped is logged once), replayed then. The first settings also report the
// device's description (once per installation) and where the previous run ended. Everything reads the
// consent gate: nothing leaves while it is closed, and the two reports wait for it to open. A line logged
// while a line is being forwarded (the backend client's own error when it cannot send) is not forwarded
// again. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "models/AnalyticsSettings.h"
#include "telemetry/ads/Consent.h"
#include "telemetry/analytics/BodyValue.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace Vorn::Analytics {

class LumioAnalyticsEngineLog final : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Analytics.LumioAnalyticsEngineLog")
public:
    using LogSettings = Lumio::Shared::Models::AnalyticsSettings::LogSettings;

    static constexpr const char* DeviceInfoReportedKey = "device_info_reported";
    static constexpr const char* LogEngineMessagesKey = "lumio_log_unity_msg";
    /// Lines kept before the first settings; older ones go first.
    static constexpr std::size_t QueueLimit = 500;

    /// Set once the device description has gone (kept across restarts).
    static bool DeviceInfoReported();

    void OnSettingsChanged(const Lumio::Shared::Models::AnalyticsSettings& settings);
    void OnLogMessageReceived(const Engine::LogEntry& entry);
    /// The 23 fields of "device_info", the advertising id left out when none.
    static BodyKeyValues DeviceInfo(const std::optional<std::string>& advertisingId);

    LogSettings Mask() const { return logEngineMessages_; }
    std::size_t Queued() const { return queue_.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnConsentChanged(SDK::Consent status);
    // The once-per-installation device report and the exit point, when the gate is open.
    void ReportWhenAllowed();
    void Forward(const Engine::LogEntry& entry);

    LogSettings logEngineMessages_ = LogSettings::None;
    bool isAuthenticated_ = false;
    bool reportsPending_ = false;
    bool forwarding_ = false;
    std::deque<Engine::LogEntry> queue_;
    std::size_t dropped_ = 0;
};

} // namespace Vorn::Analytics
