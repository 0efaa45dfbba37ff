#include "netplay/NetplayTypes.h"

#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "engine/core/FieldTable.h"
#include "netplay/DeveloperChannelSettings.h"
#include "netplay/FPSTracker.h"
#include "netplay/ServerLog.h"
#include "netplay/ServerTelemetry.h"

namespace Vorn::Networking {

void RegisterNetplayTypes() {
    static const bool done = [] {
        static const auto log = Engine::FieldTable()
                                    .Field("m_sendLog", &ServerLog::m_sendLog)
                                    .Field("m_sendEngineLog", &ServerLog::m_sendEngineLog)
                                    .Field("m_sendStackTrace", &ServerLog::m_sendStackTrace)
                                    .Field("m_receiveLog", &ServerLog::m_receiveLog)
                                    .Field("channelId", &ServerLog::channelId);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<ServerLog>(), log);
        static const auto telemetry =
            Engine::FieldTable()
                .Field("m_sendRate", &ServerTelemetry::m_sendRate)
                .Field("m_receiveServerTelemetry", &ServerTelemetry::m_receiveServerTelemetry);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<ServerTelemetry>(), telemetry);
        static const auto fps = Engine::FieldTable()
                                    .Field("m_averageSamples", &FPSTracker::m_averageSamples)
                                    .Field("m_timeToResetMinMaxFps", &FPSTracker::m_timeToResetMinMaxFps);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<FPSTracker>(), fps);
        Engine::AssetType::Of<DeveloperChannelSettings>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Networking
