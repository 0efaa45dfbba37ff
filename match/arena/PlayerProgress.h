#pragma once
// One player's progress along the race course (0 at the start, 1 at the end). The race's progress
// tracker owns the class-wide list: it adds and removes the records as player records come and go, sorts
// the list best first at each update and then raises OnListUpdated. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class PlayerData;

struct PlayerProgress {
    Engine::Ref<PlayerData> player;
    float progress = 0.0f;

    // Defined out of line: the record is incomplete inside its own class.
    static std::vector<PlayerProgress> List;
    static inline Engine::ClassEvent<> OnListUpdated;

    /// The record of the player, or null (also for no player).
    static PlayerProgress* Get(const PlayerData* player);
    /// The record of the player whose networked character the hero is, or null.
    static PlayerProgress* Get(const Character::Hero& hero);
    /// The place of the player's record in the list, or -1.
    static int IndexOf(const PlayerData* player);
    /// Standings order: highest progress first. A measure that is not a number ranks below every other.
    static bool Ahead(const PlayerProgress& a, const PlayerProgress& b);
    /// Sorts the list into standings order.
    static void SortList();
    /// Drops every record of the player (and the records of players that are gone).
    static void Remove(const PlayerData* player);
};

} // namespace Vorn::Gameplay
