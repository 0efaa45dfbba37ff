#include "match/arena/PlayerProgress.h"

#include "match/PlayerData.h"

namespace Vorn::Gameplay {

std::vector<PlayerProgress> PlayerProgress::List;

PlayerProgress* PlayerProgress::Find(const PlayerData* player) {
    const int index = IndexOf(player);
    return index < 0 ? nullptr : &List[static_cast<std::size_t>(index)];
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

} // namespace Vorn::Gameplay
