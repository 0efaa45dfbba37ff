#pragma once
// The designer settings of one game mode (defaults as constructed; each mode's values come from the
// gameplay settings asset), and the records they carry.

#include "match/MatchTypes.h"
#include "match/SlowMotionSettings.h"
#include "models/MinMaxFloat.h"
#include "models/Rarity.h"
#include "models/utility/RandomDrop.h"
#include "ui/localization/LocalizedKey.h"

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

enum class HUDScoreStyle : std::int32_t { None = 0, Number = 1, CornerSlider = 2, Slider = 3 };
enum class DisplayTimerSettings : std::int32_t { Hide = 0, Always = 1, OnlyAfterSecondsLeftNotification = 2 };

struct GameModeSettings {
    /// A value range for players below a trophy count; a table is read at its first entry above the
    /// players' average.
    struct TrophyValueRange {
        int trophies = 0;
        Lumio::Shared::Models::MinMaxFloat value;

        TrophyValueRange() = default;
        TrophyValueRange(int trophyCount, float min, float max) : trophies(trophyCount), value(min, max) {}
    };
    /// A preset the presentation never plays while switched off.
    struct GameplaySlowMotionSettings : SlowMotionSettings {
        bool enabled = true;
    };

    GameplayMode mode = GameplayMode::Brawl;
    UI::LocalizedKey modeName;
    UI::LocalizedKey tagline;
    /// Never chosen for a match hosted on the phone.
    bool disableLocalGame = false;
    /// Carried for the developer test tool.
    double maxWaitDuration = -1.0;
    InvalidMatchAction maxWaitTimeElapsedAction = InvalidMatchAction::KillServer;
    float maxPreperationDuration = 30.0f;
    float initialPlayerScore = 0.0f;
    int minRequiredTeams = 2;
    int maxPossibleTeams = 2;
    int minRequiredPlayersPerTeam = 1;
    int maxPossiblePlayersPerTeam = 3;
    /// Carried only: the counts in use are MinRequiredPlayers and MaxPossiblePlayers.
    int minRequiredPlayers = 2;
    int maxPossiblePlayers = 6;
    int MaxPossibleAIPlayers = 5;
    std::vector<TrophyValueRange> targetDifficultyCoefficients{TrophyValueRange(99999, 0.9f, 1.3f)};
    std::vector<TrophyValueRange> targetWinRates{TrophyValueRange(99999, 1.0f, 1.2f)};
    HeroStatusAction onHitpointsLost = HeroStatusAction::KnockOut;
    MatchStatus whenCharactersCanBeControlled =
        MatchStatus::WaitingForPlayers | MatchStatus::Preparation | MatchStatus::Active;
    MatchStatus whenToSpawnCharacters =
        MatchStatus::WaitingForPlayers | MatchStatus::Preparation | MatchStatus::Active;
    MatchStatus whenToRespawnCharacters =
        MatchStatus::WaitingForPlayers | MatchStatus::Preparation | MatchStatus::Active;
    MatchStatus whenCollectSuperEnergy = MatchStatus::Active;
    float respawnDelay = 15.0f;
    bool persistantCharacterEnergy = true;
    /// The bots' hero rarities, by the rarest hero among the humans; carried only.
    RarityTable aiRarityForCommonPlayer = DefaultBotRarities();
    RarityTable aiRarityForRarePlayer = DefaultBotRarities();
    RarityTable aiRarityForEpicPlayer = DefaultBotRarities();
    RarityTable aiRarityForLegendaryPlayer = DefaultBotRarities();
    /// Fraction of the maximum health per tap of Jump.
    float selfRevivePerTap = 0.02f;
    float selfReviveDuration = 10.0f;
    float reviveTeammatesFreaquency = 0.15f;
    float reviveTeammatesDuration = 2.0f;
    GameFinishCause causesToFinish = GameFinishCause::MaxDuration;
    TargetScoreOptions targetScoreOptions = TargetScoreOptions::None;
    double MaxDuration = 300.0;
    float MaxPlayerScore = 10.0f;
    float MaxTeamScore = 10.0f;
    float TargetScoreCountdown = 12.0f;
    GameplayRewardCollection rewards;
    GameplayRewardCollection friendlyRewards;
    GameplayNotification showNotifications = GameplayNotification::None;
    GameplayTextNotification showTextNotifications = GameplayTextNotification::None;
    HUDScoreStyle hudScoreStyle = HUDScoreStyle::CornerSlider;
    DisplayTimerSettings displayTimer = DisplayTimerSettings::OnlyAfterSecondsLeftNotification;
    bool dsiplayHealthDamagePop = true;
    int notifyOnSecondsLeft = 30;
    float minIntervalBetweenChatMessage = 1.5f;
    float modeIntroDuration = 2.5f;
    float teamIntroDuration = 3.0f;
    GameplaySlowMotionSettings slowMoTookDamage;
    GameplaySlowMotionSettings slowMoTookPowerDamage;
    GameplaySlowMotionSettings slowMoDamageReceived;
    GameplaySlowMotionSettings slowMoKnockedOut;
    GameplaySlowMotionSettings slowMoKnockedSomeoneOutLocalPlayer;
    GameplaySlowMotionSettings slowMoKnockedSomeoneOutRemotePlayer;
    GameplaySlowMotionSettings slowMoKillLocalPlayer;
    GameplaySlowMotionSettings slowMoKillRemotePlayer;
    GameplaySlowMotionSettings slowMoDie;

    /// The lower-case name of the mode, the key of every lookup by text.
    std::string Id() const;
    /// From the team fields; the stored minRequiredPlayers is not read.
    int MinRequiredPlayers() const { return minRequiredTeams * minRequiredPlayersPerTeam; }
    /// From the team fields; the stored maxPossiblePlayers is not read.
    int MaxPossiblePlayers() const { return maxPossibleTeams * maxPossiblePlayersPerTeam; }
};

} // namespace Vorn::Gameplay
