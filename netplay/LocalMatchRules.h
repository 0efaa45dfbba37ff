#pragma once
// The connector's decisions, free of the engine and the backend: how long an assigned ticket waits before
// a local match, which arena a local match uses, the match ids, and when a room update connects.

#include "models/OtherSettings.h"
#include "models/RoomModel.h"
#include "netplay/MatchHandoffSeams.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Networking::LocalMatchRules {

/// A random index in [0, count); count is at least 1.
using PickIndex = std::function<int(int count)>;

/// Seconds: grows from the new-player delay to the full delay over the first matches, eased in.
float Delay(const Lumio::Shared::Models::OtherSettings& settings, int finishedMatches);

/// The prefix followed by five random capital letters.
std::string MatchId(std::string_view prefix, const PickIndex& pick);

/// The preferred scene when it fits the mode offline; else one not played lately; else any that fits.
std::optional<std::string> PickScene(const std::vector<LocalSceneChoice>& scenes, const std::string& modeId,
                                     const std::vector<std::string>& preferred,
                                     const std::vector<std::string>& recentTeamMatchScenes,
                                     const PickIndex& pick);

using RoomPtr = std::shared_ptr<Lumio::Shared::Models::RoomModel>;

/// "{room id}:{group index}" while the player holds a spot in one of the room's groups.
std::optional<std::string> RoomTicketId(const RoomPtr& room, const std::string& playerId);

/// The room has just entered its match, and the match expects the player.
bool RoomUpdateConnects(const RoomPtr& previous, const RoomPtr& room, const std::string& playerId);

} // namespace Vorn::Networking::LocalMatchRules
