/*
 * Applies partial settings to a room and turns the members' ping maps into one averaged, sorted
 * list of regions.
 */
#include "lumio/schema/RoomMessages.h"

#include <algorithm>
#include <string_view>

namespace Lumio::Shared::Queries {

void UpdateRoomSettings::Apply(Models::RoomModel& room) const {
    if (mode) {
        room.mode = mode;
    }
    if (scene) {
        room.scene = scene;
    }
    if (privacy) {
        room.privacy = *privacy;
    }
    if (voiceChat) {
        room.voiceChat = *voiceChat;
    }
    if (state) {
        room.state = *state;
    }
    if (heroMaxLvl) {
        room.heroMaxLvl = *heroMaxLvl;
    }
}

std::vector<RoomPingValue> AssignRoomMatchRequest::BuildPingValues(const PingMap& leader,
                                                                   std::span<const PingMap> others) {
    constexpr std::string_view kSuffix = "-ping";
    std::vector<RoomPingValue> values;
    for (const auto& [key, leaderPing] : leader) {
        if (!key.ends_with(kSuffix)) {
            continue;
        }
        // Wide sum: member statuses come from other clients and may hold any int32.
        std::int64_t sum = leaderPing;
        bool everyoneHasIt = true;
        for (const PingMap& member : others) {
            // One member without the key drops the region entirely, since an average over fewer
            // members would not compare with the others.
            const auto found = member.find(key);
            if (found == member.end()) {
                everyoneHasIt = false;
                break;
            }
            sum += found->second;
        }
        if (!everyoneHasIt) {
            continue;
        }
        RoomPingValue value;
        value.region = key.substr(0, key.size() - kSuffix.size());
        // The extra 1 counts the leader: 50 with 60 and 71 gives 181 / 3 = 60. The divisor is cast
        // to signed because an unsigned one would convert a negative sum to a huge value.
        value.ping = static_cast<std::int32_t>(sum / static_cast<std::int64_t>(others.size() + 1));
        values.push_back(std::move(value));
    }
    // Stable, so regions with equal pings stay in the key order of the leader's map.
    std::ranges::stable_sort(values, {}, &RoomPingValue::ping);
    return values;
}

} // namespace Lumio::Shared::Queries
