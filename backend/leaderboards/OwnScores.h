#pragma once

// What a board of totals stores for a player: the backend's own count from the player's inventory, not
// the number the phone sends (which would let anyone top the board). The total and country boards hold
// the trophies of all heroes, a hero's board that hero's trophies.

#include "backend/leaderboards/BoardAddress.h"
#include "models/UserInventoryModel.h"

#include <optional>

namespace Lumio::Backend::Leaderboards {

// None for a hero board of a hero the inventory lacks.
std::optional<double> OwnScore(const Board& board, const Shared::Models::UserInventoryModel& inventory);

} // namespace Lumio::Backend::Leaderboards
