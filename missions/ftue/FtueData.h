#pragma once
// What the first-time-user steps read of the player: the user data, the hero inventory, the trophies, and
// the shared "skip above N" rule. Each answers plainly when the backend manager or its data is absent.

#include "models/UserDataModel.h"

#include <cstdint>
#include <string>

namespace Vorn::Gameplay::FTUE {

class FTUEManager;

namespace FtueData {

/// The user data when it has a value, else null.
const Lumio::Shared::Models::UserDataModel* UserData();
/// The hero inventory has a value, is not empty and holds an unlocked hero.
bool HasUnlockedHero();
/// The id of the first unlocked hero of the inventory, or empty.
std::string FirstUnlockedHero();
/// Some hero of the inventory is above level 0.
bool HasUpgradedHero();
std::int32_t TotalTrophies();
/// The manager lets finished-looking steps pass and the player has more than `trophies` trophies.
bool SkipAbove(const FTUEManager* manager, std::int32_t trophies);
/// The phone's count of finished matches.
std::int32_t MatchesFinished();

} // namespace FtueData
} // namespace Vorn::Gameplay::FTUE
