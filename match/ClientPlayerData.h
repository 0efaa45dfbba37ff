#pragma once
// What the authority takes of the data a client sends for its own player record: only the loadout keys
// ("costume", "skin", "paint_weapon", "paint_weapon_skin", "ragdoll_actions"), and of those only ids of
// the right item kind that the player's fetched snapshot owns, and optional actions it has unlocked. The
// hero's level and trophies and the player's name come from the backend alone.

#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {

class PlayerBackendData;

using PlayerDataEntries = std::vector<std::pair<std::string, std::string>>;

/// The entries to write, each key at most once (the last request of a key counts); what is refused is
/// logged once, as one warning naming the keys.
PlayerDataEntries CheckedClientData(const PlayerDataEntries& requested, const PlayerBackendData& snapshot,
                                    const std::string& playerId);

} // namespace Vorn::Gameplay
