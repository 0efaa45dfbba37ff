/*
 * Spreads a team's score over its players: no total is stored, so it is summed at each read, and
 * changes go to the players' scores.
 */
#include "match/Team.h"

#include "engine/core/Log.h"
#include "match/PlayerData.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay {

Team::Team(std::uint8_t id) : Id(id) {
    if (id == UNSET) {
        Engine::Debug::LogError("Team with ID = 0 is created");
    }
}

float Team::GetTotalScore() const {
    float total = 0.0f;
    for (const PlayerData* player : Players) {
        total += player->Score();
    }
    return total;
}

bool Team::AddToTotalScore(float value) {
    const float v = std::fabs(value);
    if (v > 0.001f && Players.empty()) {
        return false;
    }
    if (Players.empty()) {
        return true;
    }
    const float share = v / static_cast<float>(Players.size());
    // Loops over a copy because SetScore raises an event, and a handler that changed Players would
    // invalidate the loop.
    for (PlayerData* player : std::vector<PlayerData*>(Players)) {
        player->SetScore(player->Score() + share);
    }
    return true;
}

float Team::TryRemoveFromTotalScore(float value, float minPlayerScore) {
    if (Players.empty()) {
        return 0.0f;
    }
    const float share = value / static_cast<float>(Players.size());
    float removed = 0.0f;
    for (PlayerData* player : std::vector<PlayerData*>(Players)) {
        const float score = player->Score();
        const float take = std::min(share, score - minPlayerScore);
        if (score - take >= minPlayerScore) {
            player->SetScore(score - take);
            removed += take;
        }
    }
    return removed;
}

bool Team::RemoveFromTotalScore(float value, float minPlayerScore) {
    float v = std::fabs(value);
    if (v > 0.001f && Players.empty()) {
        return false;
    }
    // Each round splits what is still owed over all players. With scores 1 and 5, minimum 0 and
    // value 4, the first round takes 1 and 2, the second 0 and 0.5, and so on until under 0.0001
    // is owed. A round that takes nothing ends the loop with false, and earlier takings stay
    // taken.
    while (v >= 0.0001f) {
        const float r = TryRemoveFromTotalScore(v, minPlayerScore);
        if (r > 0.0001f) {
            v -= r;
        } else {
            break;
        }
    }
    return v < 0.0001f;
}

} // namespace Vorn::Gameplay
