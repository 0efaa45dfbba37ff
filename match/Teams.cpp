/*
 * Keeps the registered teams in a map that owns them, with a flat list of pointers rebuilt from
 * it, and forms teams out of a list of players. Sort works on temporary teams of its own: it
 * places ticket groups, evens out the sizes if asked, and hands the result over only through each
 * record's SetTeamID. The Find functions choose among the lists passed in and touch no registry
 * state; on a full tie the earlier entry stays, so input order matters.
 */
#include "match/Teams.h"

#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "match/GameModeSettings.h"
#include "match/PlayerData.h"
#include "netplay/Log.h"
#include "netplay/NetworkPlayer.h"

#include <algorithm>
#include <string>

namespace Vorn::Gameplay {
namespace {

bool Holds(const std::vector<PlayerData*>& list, const PlayerData* data) {
    return std::find(list.begin(), list.end(), data) != list.end();
}

int Size(const Team* team) {
    return static_cast<int>(team->Players.size());
}

// The teams are the process's, and outlive the engine's objects: once the engine shuts down (a test's end,
// the game's exit) no team may still hold a record of the run before.
void ResetAtShutdown() {
    // A static local is initialised once, so Reset is hooked a single time however many teams are
    // created.
    static const bool hooked = [] {
        Engine::Application::shuttingDown() += Engine::Action<>(&Teams::Reset);
        return true;
    }();
    (void)hooked;
}

} // namespace

Team* Teams::GetTeam(std::uint8_t teamId) {
    if (auto found = dict_.find(teamId); found != dict_.end()) {
        return found->second.get();
    }
    ResetAtShutdown();
    Team* team = dict_.emplace(teamId, std::make_unique<Team>(teamId)).first->second.get();
    // Rebuilt rather than appended to, because the map iterates by ascending id: asking for team 2
    // and then team 1 still lists 1, 2. The teams live behind unique_ptr, so pointers handed out
    // earlier stay valid.
    list_.clear();
    for (auto& [id, entry] : dict_) {
        list_.push_back(entry.get());
    }
    return team;
}

void Teams::Add(std::uint8_t toTeam, PlayerData* data) {
    // A record belongs to one team at most, so it leaves the others first. This comes before the
    // ignored check: an ignored record is taken off other teams and added to none.
    for (Team* team : std::vector<Team*>(list_)) {
        if (team->Id != toTeam && Holds(team->Players, data)) {
            Remove(team->Id, data);
        }
    }
    if (data->IsIgnored()) {
        return;
    }
    Team* team = GetTeam(toTeam);
    if (!Holds(team->Players, data)) {
        team->Players.push_back(data);
    }
}

// An unknown id is passed over instead of registering a team for it.
void Teams::Remove(std::uint8_t fromTeam, PlayerData* data) {
    if (auto found = dict_.find(fromTeam); found != dict_.end()) {
        std::erase(found->second->Players, data);
    }
}

std::uint8_t Teams::LocalTeam() {
    Networking::NetworkPlayer* local = Networking::NetworkPlayer::Local();
    if (local == nullptr) {
        return 0;
    }
    Networking::IPlayerData* record = local->Data();
    return record != nullptr ? record->TeamID() : 0;
}

std::uint8_t Teams::GetLocalizedIndex(std::uint8_t teamIdx) {
    return LocalizedIndex(teamIdx, LocalTeam());
}

// With local team 3, ids 1, 2, 3, 4 become 2, 3, 1, 4, so distinct teams keep distinct indices. A
// 0 on either side leaves the id as it is.
std::uint8_t Teams::LocalizedIndex(std::uint8_t teamIdx, std::uint8_t localTeam) {
    if (teamIdx == 0 || localTeam == 0) {
        return teamIdx;
    }
    if (teamIdx == localTeam) {
        return 1;
    }
    return teamIdx < localTeam ? static_cast<std::uint8_t>(teamIdx + 1) : teamIdx;
}

Team* Teams::GetHighestScoredTeam(float& highestScore) {
    highestScore = 0.0f;
    Team* best = nullptr;
    for (Team* team : list_) {
        const float total = team->GetTotalScore();
        // The null test accepts the first team whatever its total, so there is a leader even when
        // all totals are negative.
        if (best == nullptr || total > highestScore) {
            best = team;
            highestScore = total;
        }
    }
    return best;
}

bool Teams::IsSufficientForSorting(const std::vector<PlayerData*>& players,
                                   const GameModeSettings& settings) {
    return static_cast<int>(players.size()) >= settings.MinRequiredPlayers();
}

std::vector<PlayerData*> Teams::FindGroupByTicket(const std::vector<PlayerData*>& all, PlayerData* player) {
    const std::optional<std::string>& ticket = player->TicketID();
    // Players without a ticket must not match one another as a group, so each one stands alone.
    if (!ticket || ticket->empty()) {
        return {player};
    }
    std::vector<PlayerData*> group;
    for (PlayerData* member : all) {
        if (member->TicketID() == ticket) {
            group.push_back(member);
        }
    }
    return group;
}

std::vector<PlayerData*> Teams::FindGroup(const std::vector<PlayerData*>& all, Search search) {
    if (all.empty()) {
        return {};
    }
    std::vector<PlayerData*> best = FindGroupByTicket(all, all.front());
    for (std::size_t i = 1; i < all.size(); ++i) {
        std::vector<PlayerData*> group = FindGroupByTicket(all, all[i]);
        // Strict comparisons keep the earliest group on a tie: among groups of 2, 3 and 3, Largest
        // returns the first group of 3.
        if (search == Search::Largest ? group.size() > best.size() : group.size() < best.size()) {
            best = std::move(group);
        }
    }
    return best;
}

Team* Teams::FindTeam(const std::vector<Team*>& all, Search search, Preference preference) {
    if (all.empty()) {
        return nullptr;
    }
    Team* best = all.front();
    for (std::size_t i = 1; i < all.size(); ++i) {
        Team* team = all[i];
        if (search == Search::Largest ? Size(team) > Size(best) : Size(team) < Size(best)) {
            // Size decides first; the preference only breaks ties, by comparing each team's
            // largest ticket group. For two teams of three whose largest groups are 3 and 1, Mixed
            // takes the second and Similar the first. Empty teams have no group, so between them
            // the earlier one stays.
            best = team;
        } else if (preference != Preference::None && Size(team) == Size(best)) {
            const std::size_t mine = FindGroup(team->Players, Search::Largest).size();
            const std::size_t theirs = FindGroup(best->Players, Search::Largest).size();
            if (mine > 0 && theirs > 0 && (preference == Preference::Mixed ? mine < theirs : mine > theirs)) {
                best = team;
            }
        }
    }
    return best;
}

PlayerData* Teams::FindPlayerWithoutGroup(const std::vector<PlayerData*>& all) {
    for (PlayerData* player : all) {
        if (FindGroupByTicket(all, player).size() <= 1) {
            return player;
        }
    }
    return nullptr;
}

bool Teams::IsThereADisbalance(const std::vector<Team*>& all, int threshold) {
    if (all.size() < 2) {
        return false;
    }
    // Sizes 4, 3 and 2 differ by 2 at most, which reaches a threshold of 2.
    return Size(FindTeam(all, Search::Largest, Preference::None)) -
               Size(FindTeam(all, Search::Smallest, Preference::None)) >=
           threshold;
}

void Teams::Sort(const std::vector<PlayerData*>& players, const GameModeSettings& settings,
                 bool allowDisbalance) {
    if (!IsSufficientForSorting(players, settings)) {
        Networking::Log::Error("No sufficent Players for starting : " +
                               std::to_string(settings.MinRequiredPlayers()));
        return;
    }
    const int perTeam = settings.maxPossiblePlayersPerTeam;
    std::vector<PlayerData*> pending = players;
    std::vector<std::unique_ptr<Team>> owned;
    std::vector<Team*> working;
    auto open = [&] {
        // Ids follow the position in working, starting at 1 because 0 means no team.
        owned.push_back(std::make_unique<Team>(static_cast<std::uint8_t>(working.size() + 1)));
        working.push_back(owned.back().get());
        return working.back();
    };
    for (int i = 0; i < settings.minRequiredTeams; ++i) {
        open();
    }

    // Each pass takes at least one player off pending, placed or kicked, so the loop ends.
    while (!pending.empty()) {
        Team* team = FindTeam(working, Search::Smallest, Preference::Mixed);
        std::vector<PlayerData*> group = FindGroup(pending, Search::Largest);
        Team* target = team;
        const int groupSize = static_cast<int>(group.size());
        // With three places per team, a pair does not fit beside two players, so a new team is
        // opened while the mode allows another.
        if (groupSize + Size(team) > perTeam && Size(team) >= 1 &&
            static_cast<int>(working.size()) < settings.maxPossibleTeams) {
            target = open();
        }
        if (Size(target) + static_cast<int>(group.size()) > perTeam) {
            const auto limit = static_cast<std::size_t>(std::max(1, perTeam - Size(team)));
            // Members cut off here stay in pending and are grouped again on a later pass: five
            // friends facing an empty team of three places leave two behind.
            if (group.size() > limit) {
                group.resize(limit);
            }
        }
        const auto position = std::find(working.begin(), working.end(), target) - working.begin();
        for (auto member = group.rbegin(); member != group.rend(); ++member) {
            PlayerData* player = *member;
            std::erase(pending, player);
            if (Size(target) < perTeam) {
                target->Players.push_back(player);
                continue;
            }
            // The limit lets one player through even when the team is full, and that player is
            // turned away here.
            Networking::Log::Error("Full team, can't add the player : Ticket " +
                                   player->TicketID().value_or("") + " Team " + std::to_string(position));
            if (Networking::NetworkPlayer* netPlayer = player->GetNetPlayer()) {
                netPlayer->ServerKickOut();
            }
            player->NetworkDestroy();
        }
    }

    if (!allowDisbalance) {
        // Moving one player turns 4 and 2 into 3 and 3. A gap of 1 is left alone, since a move
        // would only reverse it.
        while (IsThereADisbalance(working, 2)) {
            Team* largest = FindTeam(working, Search::Largest, Preference::Mixed);
            Team* smallest = FindTeam(working, Search::Smallest, Preference::Mixed);
            PlayerData* mover = FindPlayerWithoutGroup(largest->Players);
            // A player without companions goes first; a ticket group is split only when the team
            // has nobody else to give.
            if (mover == nullptr) {
                mover = FindGroup(largest->Players, Search::Smallest).back();
            }
            std::erase(largest->Players, mover);
            smallest->Players.push_back(mover);
        }
    }

    // Written after balancing, so the records receive their final team and not the intermediate
    // ones.
    for (Team* team : working) {
        for (PlayerData* player : team->Players) {
            player->SetTeamID(team->Id);
        }
    }
}

// Destroys the teams, so any Team pointer obtained before this call is no longer valid.
void Teams::Reset() {
    list_.clear();
    dict_.clear();
}

} // namespace Vorn::Gameplay
