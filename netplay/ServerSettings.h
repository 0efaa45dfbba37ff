#pragma once
// The server-side tuning from title data (key "server_settings"): session limits, the per-mode bot
// settings the bot difficulty reads, and the networking log level. The match host applies it when the
// title data changes.

#include "models/utility/RecordFields.h"
#include "netcode/NetworkSettings.h"
#include "online/containers/TitleDataContainer.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace Vorn::Networking {

struct SessionSettings {
    std::int32_t maxSessionsInLifespan = 3;
    std::int32_t maxLifespanInMinutes = 360;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("maxSessionsInLifespan", self.maxSessionsInLifespan);
        visit("maxLifespanInMinutes", self.maxLifespanInMinutes);
    }
    LUMIO_VISIT_FIELDS
};

struct ServerSettings {
    SessionSettings session;
    // Kept as read: the bots' folder gives the entries their type.
    std::vector<nlohmann::json> aiSettings;
    Netcode::LogLevel logLevel = Netcode::LogLevel::Warning;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("session", self.session);
        visit("aiSettings", self.aiSettings);
        visit("logLevel", self.logLevel);
    }
    LUMIO_VISIT_FIELDS

    static constexpr const char* TitleKey = "server_settings";

    /// The title-data container of these settings, joined to the title registry when first used.
    static TitleDataContainer<ServerSettings>& Container();
};

} // namespace Vorn::Networking
