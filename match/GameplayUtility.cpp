/*
 * Names a winner either from the live manager's leading team or from a received result, where one
 * team must both be marked Won and carry the player's id, so several teams may win.
 */
#include "match/GameplayUtility.h"

#include "match/MatchResultMessage.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Team.h"

namespace Vorn::Gameplay {

std::uint8_t GameplayUtility::GetWinnerID(ModeManagerBase& manager) {
    const Team* winner = manager.GetHighestScoredTeam();
    return winner != nullptr ? winner->Id : Team::UNSET;
}

bool GameplayUtility::IsWinner(const MatchResultMessage& message, const PlayerData& player) {
    for (const auto& team : message.result.teams) {
        if (team.status == Lumio::Shared::Models::MatchStatus::Won && team.id == player.TeamID()) {
            return true;
        }
    }
    return false;
}

} // namespace Vorn::Gameplay
