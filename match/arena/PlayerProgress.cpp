/*
 * Lookups scan the shared list from the front and hand out pointers into it. Such a pointer is
 * good only until the list next changes: sorting can put another player's record behind it, and
 * adding or removing can leave it dangling.
 */
#include "match/arena/PlayerProgress.h"

#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay {

std::vector<PlayerProgress> PlayerProgress::List;

PlayerProgress* PlayerProgress::Get(const PlayerData* player) {
    const int index = IndexOf(player);
    return index < 0 ? nullptr : &List[static_cast<std::size_t>(index)];
}

PlayerProgress* PlayerProgress::Get(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    if (character == nullptr || !character->HasData()) {
        return nullptr;
    }
    // Data of another type casts to null, which ends as a null record like a missing player.
    return Get(dynamic_cast<const PlayerData*>(character->Data()));
}

int PlayerProgress::IndexOf(const PlayerData* player) {
    if (player == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < List.size(); ++i) {
        if (List[i].player.Get() == player) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool PlayerProgress::Ahead(const PlayerProgress& a, const PlayerProgress& b) {
    // A plain > is no ordering once a measure is NaN, and sorting with it is undefined.
    if (std::isnan(b.progress)) {
        // Two NaN records tie, and a number beats NaN. The other way round needs no test, as NaN >
        // 0.4 is already false.
        return !std::isnan(a.progress);
    }
    return a.progress > b.progress;
}

void PlayerProgress::SortList() {
    // Records with equal progress may come out in either order.
    std::sort(List.begin(), List.end(), &PlayerProgress::Ahead);
}

void PlayerProgress::Remove(const PlayerData* player) {
    std::erase_if(List, [player](const PlayerProgress& record) {
        return !record.player || record.player.Get() == player;
    });
}

} // namespace Vorn::Gameplay
