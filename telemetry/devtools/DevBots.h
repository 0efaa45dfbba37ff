#pragma once
// What the developer panels do to the bots of a match hosted on this phone.

#include "match/SpawnAIDataProperties.h"

#include <vector>

namespace Vorn::Gameplay {
class AI_Controller;
class PlayerData;
class Team;
} // namespace Vorn::Gameplay

namespace Vorn::Testing {

/// Every bot controller takes the inverse of the first one's enabled state; nothing without bots.
void ToggleBots(const std::vector<Gameplay::AI_Controller*>& bots);

/// The match team (id set) with the fewest players, the first such in the given order; null when there is
/// none.
Gameplay::Team* SmallestTeam(const std::vector<Gameplay::Team*>& teams);

/// A bot whose player id is `playerCount` as decimal text, with a hero drawn from the game's hero ids,
/// no ticket and no paint weapon, at level 1 with 10 trophies.
Gameplay::SpawnAIDataProperties DeveloperBotProperties(int playerCount);

/// Spawns one bot through the running mode manager and puts it on the smallest team (when teams exist),
/// its controller on at once. Null without a mode manager.
Gameplay::PlayerData* SpawnDeveloperBot();

} // namespace Vorn::Testing
