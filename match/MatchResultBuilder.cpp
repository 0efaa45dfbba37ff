/*
 * Turns the registered teams into score rows, lets MatchResult::Build make the result from them,
 * then walks that result to flag the MVP.
 */
#include "match/MatchResultBuilder.h"

#include "match/PlayerData.h"
#include "match/Team.h"
#include "match/Teams.h"

#include <algorithm>
#include <vector>

namespace Vorn::Gameplay {

using Lumio::Shared::Queries::MatchResult;

MatchResult BuildMatchResult(const PlayerData* mvp) {
    const std::vector<PlayerData*>& created = PlayerData::Created;
    std::vector<MatchResult::TeamScores> scores;
    std::vector<const PlayerData*> order;
    for (const Team* team : Teams::List()) {
        MatchResult::TeamScores& entry = scores.emplace_back();
        entry.id = team->Id;
        for (const PlayerData* record : team->Players) {
            // Gives the record's position in creation order; a record missing from the list gets
            // the list's size.
            const auto createdAt = std::find(created.begin(), created.end(), record) - created.begin();
            entry.players.push_back({record->PlayerID(), record->Score(),
                                     record->GetDataOrDefault<float>("hero_trophy", 0.0f), createdAt});
            order.push_back(record);
        }
    }
    MatchResult result = MatchResult::Build(scores);
    // The mode manager decides the MVP (modes may override it); the record's rule only decides statuses.
    std::size_t next = 0;
    // Players are matched to `order` purely by position, so this relies on Build keeping teams and
    // players in the order given. A null mvp equals no entry, so nobody is flagged.
    for (MatchResult::Team& team : result.teams) {
        for (MatchResult::Player& player : team.players) {
            player.flags =
                order[next++] == mvp ? MatchResult::Player::Flags::Mvp : MatchResult::Player::Flags::None;
        }
    }
    return result;
}

} // namespace Vorn::Gameplay
