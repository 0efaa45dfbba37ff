/*
 * Works out whether a developer switch takes a given bot. The overloads hand over to one another:
 * a controller is reduced to its player record, the record to two team numbers, and the last step
 * compares those. Each overload answers All before it looks at a pointer or a team, so All holds
 * even for a null bot.
 */
#include "telemetry/devtools/AIFilter.h"

#include "bots/AI_Controller.h"
#include "match/PlayerData.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkPlayer.h"

namespace Vorn::Testing {

const Engine::EnumTable& DescribeEnum(AIFilter) {
    static const Engine::EnumTable table{{{"None", 0}, {"All", -1}, {"Teammates", 2}, {"Opponents", 4}},
                                         true};
    return table;
}

bool IsInFilter(AIFilter filter, std::optional<std::uint8_t> localTeam, std::uint8_t botTeam) {
    if (filter == AIFilter::All) {
        return true;
    }
    if (filter == AIFilter::None || !localTeam) {
        return false;
    }
    // All is -1, which has every bit set, so it has to be answered above or it would wait for a
    // local team. A value of 6 (2 | 4) takes bots of both sides, provided there is a local team.
    const auto bits = static_cast<std::int32_t>(filter);
    if ((bits & static_cast<std::int32_t>(AIFilter::Teammates)) != 0 && botTeam == *localTeam) {
        return true;
    }
    return (bits & static_cast<std::int32_t>(AIFilter::Opponents)) != 0 && botTeam != *localTeam;
}

bool IsInFilter(AIFilter filter, const Gameplay::PlayerData* bot) {
    if (filter == AIFilter::All) {
        return true;
    }
    if (bot == nullptr || filter == AIFilter::None) {
        return false;
    }
    // Stays empty when there is no local player or that player has no record; the comparison then
    // takes no bot.
    std::optional<std::uint8_t> localTeam;
    if (Networking::NetworkPlayer* local = Networking::NetworkPlayer::Local()) {
        if (Networking::IPlayerData* record = local->Data()) {
            localTeam = record->TeamID();
        }
    }
    return IsInFilter(filter, localTeam, bot->TeamID());
}

bool IsInFilter(AIFilter filter, const Gameplay::AI_Controller* ai) {
    if (filter == AIFilter::All) {
        return true;
    }
    return ai != nullptr && IsInFilter(filter, ai->player.Get());
}

} // namespace Vorn::Testing
