#pragma once

// What an entity's description may hold: the game's description keys only, each a short UTF-8 text.

#include "lumio/schema/LeaderboardMessages.h"

#include <optional>
#include <span>
#include <string>

namespace Lumio::Backend::Leaderboards {

bool IsUtf8(std::span<const std::byte> bytes);

// Why the description cannot be stored; none when it can.
std::optional<std::string>
CheckDescription(const std::optional<Shared::Queries::LeaderboardDescription>& description);

} // namespace Lumio::Backend::Leaderboards
