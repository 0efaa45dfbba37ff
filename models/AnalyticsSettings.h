#pragma once

#include "models/EnumNames.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Models {

// Title-data analytics settings ("settings_analytics"): milestone thresholds and log forwarding.
struct AnalyticsSettings {
    // Which engine log messages are forwarded to analytics (Stacktrace adds the stack trace).
    enum class LogSettings : std::int32_t { None = 0, Error = 2, Warning = 4, Debug = 8, Stacktrace = 2048 };

    std::int32_t engagedWithGameplay = 30;
    std::int32_t engagedWithRewardedAds = 10;
    std::int32_t engagedMatchesWithFriends = 3;
    LogSettings logEngineMessages = LogSettings::None;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("engagedWithGameplay", self.engagedWithGameplay);
        visit("engagedWithRewardedAds", self.engagedWithRewardedAds);
        visit("engagedMatchesWithFriends", self.engagedMatchesWithFriends);
        visit("logEngineMessages", self.logEngineMessages);
    }
    LUMIO_VISIT_FIELDS
};

constexpr AnalyticsSettings::LogSettings operator|(AnalyticsSettings::LogSettings a,
                                                   AnalyticsSettings::LogSettings b) {
    return static_cast<AnalyticsSettings::LogSettings>(static_cast<std::int32_t>(a) |
                                                       static_cast<std::int32_t>(b));
}

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::AnalyticsSettings::LogSettings> {
    using E = Lumio::Shared::Models::AnalyticsSettings::LogSettings;
    static constexpr bool isFlags = true;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::None, "None"},
                                                  {E::Error, "Error"},
                                                  {E::Warning, "Warning"},
                                                  {E::Debug, "Debug"},
                                                  {E::Stacktrace, "Stacktrace"}};
        return entries;
    }
};
