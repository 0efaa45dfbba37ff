#pragma once
// The running match's teams: a class-wide registry (teams are registered on first request and never
// dropped), the rule that forms teams at match start, and the mapping of team ids to the local player's
// point of view. Membership follows each record's team id: its setter calls Add and Remove. Main thread.

#include "match/Team.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vorn::Gameplay {

struct GameModeSettings;

class Teams {
public:
    enum class Search : std::uint8_t { Largest = 0, Smallest = 1 };
    enum class Preference : std::uint8_t { None = 0, Mixed = 1, Similar = 2 };

    /// Registered teams by ascending id.
    static const std::vector<Team*>& List() { return list_; }
    static const std::map<std::uint8_t, std::unique_ptr<Team>>& Dict() { return dict_; }

    static Team* GetTeam(std::uint8_t teamId);
    static void Add(std::uint8_t toTeam, PlayerData* data);
    static void Remove(std::uint8_t fromTeam, PlayerData* data);

    /// The local networked player's team id; 0 without one (a dedicated server).
    static std::uint8_t LocalTeam();
    static std::uint8_t GetLocalizedIndex(std::uint8_t teamIdx);
    /// The mapping for a given local team: that team becomes 1, lower ids move up by one.
    static std::uint8_t LocalizedIndex(std::uint8_t teamIdx, std::uint8_t localTeam);

    /// The leading team (the lower id on equal totals) and its total; null and 0 without teams.
    static Team* GetHighestScoredTeam(float& highestScore);

    static bool IsSufficientForSorting(const std::vector<PlayerData*>& players,
                                       const GameModeSettings& settings);
    /// Forms teams and writes every placed player's team id; a player no team can take is kicked out.
    static void Sort(const std::vector<PlayerData*>& players, const GameModeSettings& settings,
                     bool allowDisbalance);

    static Team* FindTeam(const std::vector<Team*>& all, Search search, Preference preference);
    static std::vector<PlayerData*> FindGroup(const std::vector<PlayerData*>& all, Search search);
    static std::vector<PlayerData*> FindGroupByTicket(const std::vector<PlayerData*>& all,
                                                      PlayerData* player);
    static PlayerData* FindPlayerWithoutGroup(const std::vector<PlayerData*>& all);
    static bool IsThereADisbalance(const std::vector<Team*>& all, int threshold);

    /// Drops every team (tests).
    static void Reset();

private:
    static inline std::map<std::uint8_t, std::unique_ptr<Team>> dict_;
    static inline std::vector<Team*> list_;
};

} // namespace Vorn::Gameplay
