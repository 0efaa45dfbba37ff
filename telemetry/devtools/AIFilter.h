#pragma once
// Which bots a developer switch applies to, seen from the player on this phone.

#include "engine/core/FieldTable.h"

#include <cstdint>
#include <optional>

namespace Vorn::Gameplay {
class AI_Controller;
class PlayerData;
} // namespace Vorn::Gameplay

namespace Vorn::Testing {

enum class AIFilter : std::int32_t { None = 0, All = -1, Teammates = 2, Opponents = 4 };

const Engine::EnumTable& DescribeEnum(AIFilter);

/// All takes every bot, None none; otherwise the Teammates bit takes a bot on the local player's team and
/// the Opponents bit one on another team, and without a local player (`localTeam` empty) none is taken.
bool IsInFilter(AIFilter filter, std::optional<std::uint8_t> localTeam, std::uint8_t botTeam);

/// The same rule for a live bot, against the player controlled on this phone.
bool IsInFilter(AIFilter filter, const Gameplay::AI_Controller* ai);
/// The same rule for a bot's record.
bool IsInFilter(AIFilter filter, const Gameplay::PlayerData* bot);

} // namespace Vorn::Testing
