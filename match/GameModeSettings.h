#pragma once
// The designer settings of one game mode (defaults as constructed; each mode's values come from the
// gameplay settings asset), and the reward record they carry.

#include "match/MatchTypes.h"
#include "models/Rarity.h"
#include "models/utility/RandomDrop.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Gameplay {

enum class RewardType : std::int32_t { Coins = 0, Gems = 1, Keys = 2 };

struct GameplayReward {
    RewardType type = RewardType::Coins;
    int amount = 0;
};

/// Shown by menus; match rewards themselves come from the backend's answer.
struct GameplayRewardCollection {
    std::vector<GameplayReward> winnerReward;
    std::vector<GameplayReward> loserReward;
    std::vector<GameplayReward> drawReward;
    std::vector<GameplayReward> mvpBonus;
};

/// Weighted rarities of the heroes drawn for bots.
using RarityTable = Lumio::Utility::RandomDrop<Lumio::Shared::Models::Rarity>;

/// Common 50, Rare 25, Epic 15, Legendary 10.
RarityTable DefaultBotRarities();

struct GameModeSettings {
    GameplayMode mode = GameplayMode::Brawl;
    InvalidMatchAction maxWaitTimeElapsedAction = InvalidMatchAction::KillServer;
    float maxPreperationDuration = 30.0f;
    float initialPlayerScore = 0.0f;
    int minRequiredTeams = 2;
    int maxPossibleTeams = 2;
    int minRequiredPlayersPerTeam = 1;
    int maxPossiblePlayersPerTeam = 3;
    int MaxPossibleAIPlayers = 5;
    MatchStatus whenCharactersCanBeControlled =
        MatchStatus::WaitingForPlayers | MatchStatus::Preparation | MatchStatus::Active;
    MatchStatus whenToSpawnCharacters =
        MatchStatus::WaitingForPlayers | MatchStatus::Preparation | MatchStatus::Active;
    MatchStatus whenToRespawnCharacters =
        MatchStatus::WaitingForPlayers | MatchStatus::Preparation | MatchStatus::Active;
    MatchStatus whenCollectSuperEnergy = MatchStatus::Active;
    float respawnDelay = 15.0f;
    bool persistantCharacterEnergy = true;
    /// The bots' hero rarities, by the rarest hero among the humans.
    RarityTable aiRarityForCommonPlayer = DefaultBotRarities();
    RarityTable aiRarityForRarePlayer = DefaultBotRarities();
    RarityTable aiRarityForEpicPlayer = DefaultBotRarities();
    RarityTable aiRarityForLegendaryPlayer = DefaultBotRarities();
    GameFinishCause causesToFinish = GameFinishCause::MaxDuration;
    TargetScoreOptions targetScoreOptions = TargetScoreOptions::None;
    double MaxDuration = 300.0;
    float MaxPlayerScore = 10.0f;
    float MaxTeamScore = 10.0f;
    double TargetScoreCountdown = 12.0;
    GameplayRewardCollection rewards;
    GameplayRewardCollection friendlyRewards;
    HeroStatusAction onHitpointsLost = HeroStatusAction::KnockOut;
    float selfRevivePerTap = 0.0f;
    float selfReviveDuration = 0.0f;
    float reviveTeammatesFreaquency = 0.0f;
    float reviveTeammatesDuration = 0.0f;

    /// The lower-case name of the mode.
    std::string Id() const;
    int MinRequiredPlayers() const { return minRequiredTeams * minRequiredPlayersPerTeam; }
    int MaxPossiblePlayers() const { return maxPossibleTeams * maxPossiblePlayersPerTeam; }
};

} // namespace Vorn::Gameplay
