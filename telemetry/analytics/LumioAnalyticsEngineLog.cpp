/*
 * Sends engine log lines and two start-up reports to the backend, in two phases split by
 * isAuthenticated_, which the first OnSettingsChanged sets and nothing here resets. Before that,
 * OnLogMessageReceived only stores lines in queue_; afterwards it passes each to Forward, which
 * tests the mask and the gate for that line. The same first call runs ReportWhenAllowed, which
 * OnConsentChanged tries again while reportsPending_ is set. The reports go through
 * LumioAnalytics, whereas log lines go straight to the backend client.
 */
#include "telemetry/analytics/LumioAnalyticsEngineLog.h"

#include "engine/core/Application.h"
#include "engine/core/DeviceInfo.h"
#include "engine/storage/SystemInfo.h"
#include "foundation/storage/PersistentBool.h"
#include "foundation/storage/PersistentInt.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "telemetry/ads/ConsentGate.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/ads/TrackingIDManager.h"
#include "telemetry/analytics/LastSessionExitPoint.h"
#include "telemetry/analytics/LumioAnalytics.h"

#include <string>
#include <utility>

namespace Vorn::Analytics {

using Lumio::Shared::Models::AnalyticsSettings;

namespace {

constexpr std::int32_t StacktraceBit = static_cast<std::int32_t>(AnalyticsSettings::LogSettings::Stacktrace);

// The mask bit that lets a log type through.
std::int32_t BitOf(Engine::LogType type) {
    // Errors, asserts and exceptions share one bit and cannot be chosen separately. A type not
    // listed gives 0, which matches no mask, so such a line is never forwarded.
    switch (type) {
    case Engine::LogType::Error:
    case Engine::LogType::Assert:
    case Engine::LogType::Exception:
        return static_cast<std::int32_t>(AnalyticsSettings::LogSettings::Error);
    case Engine::LogType::Warning:
        return static_cast<std::int32_t>(AnalyticsSettings::LogSettings::Warning);
    case Engine::LogType::Log:
        return static_cast<std::int32_t>(AnalyticsSettings::LogSettings::Debug);
    }
    return 0;
}

SharedUtility::PersistentBool DeviceInfoFlag() {
    return SharedUtility::PersistentBool(LumioAnalyticsEngineLog::DeviceInfoReportedKey);
}

SharedUtility::PersistentInt StoredMask() {
    return SharedUtility::PersistentInt(LumioAnalyticsEngineLog::LogEngineMessagesKey, 0);
}

} // namespace

bool LumioAnalyticsEngineLog::DeviceInfoReported() {
    return DeviceInfoFlag().Value();
}

BodyKeyValues LumioAnalyticsEngineLog::DeviceInfo(const std::optional<std::string>& advertisingId) {
    const Engine::DeviceDescription device = Engine::DeviceInfo::Current();
    BodyKeyValues list{"Platform", device.platform};
    if (advertisingId) {
        list.insert(list.end(), {"AdvertisingId", *advertisingId});
    }
    // Deliver hides the device id in the debug log by comparing with the exact name
    // "DeviceUniqueId"; renaming it here alone would let the id into the log.
    list.insert(list.end(), {"GraphicsMultiThreaded",
                             device.graphicsMultiThreaded,
                             "GraphicsType",
                             device.graphicsType,
                             "TargetFrameRate",
                             Engine::Application::targetFrameRate(),
                             "UnityVersion",
                             device.engineVersion,
                             "RunInBackground",
                             device.runInBackground,
                             "DeviceModel",
                             device.deviceModel,
                             "DeviceType",
                             device.deviceType,
                             "DeviceUniqueId",
                             Engine::SystemInfo::deviceUniqueIdentifier(),
                             "OperatingSystem",
                             device.operatingSystem,
                             "GraphicsDeviceId",
                             device.graphicsDeviceId,
                             "GraphicsDeviceName",
                             device.graphicsDeviceName,
                             "GraphicsMemorySize",
                             device.graphicsMemorySize,
                             "GraphicsShaderLevel",
                             device.graphicsShaderLevel,
                             "SystemMemorySize",
                             device.systemMemorySize,
                             "SystemLanguage",
                             Engine::Application::systemLanguage(),
                             "ProcessorCount",
                             device.processorCount,
                             "ProcessorFrequency",
                             device.processorFrequency,
                             "ProcessorType",
                             device.processorType,
                             "SupportsAccelerometer",
                             device.supportsAccelerometer,
                             "SupportsGyroscope",
                             device.supportsGyroscope,
                             "SupportsLocationService",
                             device.supportsLocationService});
    return list;
}

void LumioAnalyticsEngineLog::Awake() {
    // The mask stored by an earlier run stands until settings arrive. It decides nothing about the
    // lines queued meanwhile, because OnSettingsChanged replaces it before they are replayed.
    logEngineMessages_ = static_cast<LogSettings>(StoredMask().Value());
    SDK::PrivacyConsent::OnChanged().Add(
        Engine::Action<SDK::Consent>::Bind<&LumioAnalyticsEngineLog::OnConsentChanged>(this));
    Networking::Title::Settings::Analytics().AddListener(
        Engine::Action<const AnalyticsSettings&>::Bind<&LumioAnalyticsEngineLog::OnSettingsChanged>(this),
        Networking::ShouldRaise::IfNonDefaultValue);
    Engine::Debug::AddMainThreadListener(
        Engine::Debug::Listener::Bind<&LumioAnalyticsEngineLog::OnLogMessageReceived>(this));
}

void LumioAnalyticsEngineLog::OnDestroy() {
    // Undoes the three registrations of Awake in reverse order. One left behind would call into a
    // destroyed object.
    Engine::Debug::RemoveMainThreadListener(
        Engine::Debug::Listener::Bind<&LumioAnalyticsEngineLog::OnLogMessageReceived>(this));
    Networking::Title::Settings::Analytics().RemoveListener(
        Engine::Action<const AnalyticsSettings&>::Bind<&LumioAnalyticsEngineLog::OnSettingsChanged>(this));
    SDK::PrivacyConsent::OnChanged().Remove(
        Engine::Action<SDK::Consent>::Bind<&LumioAnalyticsEngineLog::OnConsentChanged>(this));
}

void LumioAnalyticsEngineLog::OnSettingsChanged(const AnalyticsSettings& settings) {
    logEngineMessages_ = settings.logEngineMessages;
    StoredMask().SetValue(static_cast<std::int32_t>(logEngineMessages_));
    // Later settings only change and store the mask; the reports and the replay belong to the
    // first ones.
    if (isAuthenticated_) {
        return;
    }
    // Set before the replay, or OnLogMessageReceived would put each replayed line back into the
    // queue.
    isAuthenticated_ = true;
    ReportWhenAllowed();

    // The lines are moved out first, so the loop below walks a list that nothing else can change.
    std::deque<Engine::LogEntry> queued = std::move(queue_);
    queue_.clear();
    // With 503 lines logged early, this reports 3 and the loop replays the remaining 500.
    if (dropped_ != 0) {
        Engine::Debug::Log("Log forwarding dropped the " + std::to_string(dropped_) +
                           " oldest lines logged before the analytics settings");
        dropped_ = 0;
    }
    for (const Engine::LogEntry& entry : queued) {
        // Each line meets the new mask and the gate as it stands now. Unlike the two reports, a
        // line refused here is not kept for later.
        OnLogMessageReceived(entry);
    }
}

void LumioAnalyticsEngineLog::OnConsentChanged(SDK::Consent) {
    // The status passed in is ignored, and ReportWhenAllowed asks the gate itself. The pending
    // flag keeps later consent changes from sending the exit point again, which has no stored flag
    // of its own.
    if (isAuthenticated_ && reportsPending_) {
        ReportWhenAllowed();
    }
}

void LumioAnalyticsEngineLog::ReportWhenAllowed() {
    if (!SDK::ConsentGate::Allowed()) {
        reportsPending_ = true;
        return;
    }
    reportsPending_ = false;
    if (!DeviceInfoReported()) {
        // Set before the report: a report that is lost is not sent again.
        DeviceInfoFlag().SetValue(true);
        // The id arrives through a callback that captures nothing, so it does not depend on this
        // object still being alive.
        SDK::TrackingIDManager::GetAdvertisingID([](std::optional<std::string> advertisingId) {
            LumioAnalytics::Send("device_info", DeviceInfo(advertisingId));
        });
    }
    if (const std::optional<BodyKeyValues> exitPoint = LastSessionExitPoint::Read()) {
        LumioAnalytics::Send("last_session_exit_point", *exitPoint);
    }
}

void LumioAnalyticsEngineLog::OnLogMessageReceived(const Engine::LogEntry& entry) {
    // Tested before the queue, so a line logged during forwarding is neither sent nor stored;
    // otherwise a failing send that logs an error could feed itself without end.
    if (forwarding_) {
        return;
    }
    if (!isAuthenticated_) {
        // Making room before adding keeps the queue at QueueLimit or below. All types are stored,
        // since the mask that will judge them is not known yet.
        if (queue_.size() == QueueLimit) {
            queue_.pop_front();
            ++dropped_;
        }
        queue_.push_back(entry);
        return;
    }
    forwarding_ = true;
    try {
        Forward(entry);
    } catch (...) {
        // Forwarding never raises into the logging machinery.
    }
    // Reached after an exception too, because the catch swallows it; a flag left set would silence
    // forwarding for good.
    forwarding_ = false;
}

void LumioAnalyticsEngineLog::Forward(const Engine::LogEntry& entry) {
    const auto mask = static_cast<std::int32_t>(logEngineMessages_);
    // The gate is checked here because this path does not pass through LumioAnalytics::Deliver.
    if ((mask & BitOf(entry.type)) == 0 || !SDK::ConsentGate::Allowed()) {
        return;
    }
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    LumioAnalytics::Request::Parameters parameters;
    parameters.insert_or_assign(
        "type", Lumio::Utility::JsonValue(Lumio::Utility::Json(std::string(Engine::ToString(entry.type)))));
    parameters.insert_or_assign("condition", Lumio::Utility::JsonValue(Lumio::Utility::Json(entry.message)));
    // This bit only adds the trace to a line whose own type has already been let through.
    if ((mask & StacktraceBit) != 0) {
        parameters.insert_or_assign("stacktrace",
                                    Lumio::Utility::JsonValue(Lumio::Utility::Json(entry.stackTrace)));
    }
    LumioAnalytics::Request request;
    request.name = "log_unity_message";
    request.parameters = std::move(parameters);
    manager->Client.Events.Log.Execute(std::move(request), {});
}

} // namespace Vorn::Analytics
