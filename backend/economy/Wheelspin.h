#pragma once

// The player's daily wheel: its prizes rolled from the title data's wheel preset and its spins drawn in
// advance, so the client can show where each spin lands.

#include "backend/core/Content.h"
#include "backend/core/PlayerStore.h"

#include <cstdint>
#include <random>

namespace Lumio::Backend::Economy {

// Gives the player today's wheel when the held one is missing or has run out of time (not when its
// spins are used up: those come back the next day). True when the wheel changed; the caller saves.
// Whoever sends the player's data may call it first, so that the client shows today's wheel.
bool EnsureTodaysWheel(PlayerRecord& player, const Content& content, std::int64_t nowMs, std::mt19937& random);

} // namespace Lumio::Backend::Economy
