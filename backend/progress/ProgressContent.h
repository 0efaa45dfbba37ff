#pragma once

// The title data that progression is paid from, read once from the backend's content: battle-pass seasons,
// the trophy road, match and win-streak rewards, trophy rules, leaderboard tiers, mission templates and
// the referral reward. A document that is missing keeps the model's defaults; one that does not read is
// logged once and kept at its defaults too, so a bad document pays nothing rather than something wrong.

#include "backend/core/Content.h"
#include "models/AdSettings.h"
#include "models/BattlePass.h"
#include "models/GameResultRewards.h"
#include "models/LeaderboardSettings.h"
#include "models/MatchType.h"
#include "models/OfferSettings.h"
#include "models/ProgressSettings.h"
#include "models/TheoreticalItem.h"
#include "models/TrophyRoad.h"
#include "models/TrophySettings.h"
#include "models/WinStreakSettings.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Lumio::Backend::Progress {

// What the backend needs of a mission template: its tracker and the rewards it pays.
struct MissionTemplate {
    std::string tracker;
    std::vector<Shared::Models::TheoreticalItem> rewards;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("tracker", self.tracker);
        visit("rewards", self.rewards);
    }
    LUMIO_VISIT_FIELDS
};

// One mission set ("daily_missions", "weekly_missions"): its period in minutes and its templates.
struct MissionSet {
    std::int32_t resetPeriod = 1440;
    std::vector<MissionTemplate> generators;
    std::vector<MissionTemplate> impossibleGenerators;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("resetPeriod", self.resetPeriod);
        visit("generators", self.generators);
        visit("impossibleGenerators", self.impossibleGenerators);
    }
    LUMIO_VISIT_FIELDS
};

using GameplayRewards =
    std::map<std::string, std::map<Shared::Models::MatchType, Shared::Models::GameResultRewards>>;

struct ProgressContent {
    // The outer key of the gameplay rewards that applies to every mode without its own entry.
    static constexpr const char* DefaultRewardsKey = "default";

    std::vector<Shared::Models::BattlePass> seasons;
    Shared::Models::TrophyRoad trophyRoad;
    GameplayRewards gameplayRewards;
    std::vector<Shared::Models::WinStreakSettings> winStreak;
    Shared::Models::TrophySettings trophy;
    Shared::Models::ProgressSettings progress;
    Shared::Models::LeaderboardSettings leaderboards;
    Shared::Models::OfferSettings offers;
    Shared::Models::AdSettings ads;
    std::map<std::string, MissionSet> missions;

    static ProgressContent Read(const Content& content);

    // The rewards of a mode and match type: the mode's own entry, else the default one; null when neither.
    const Shared::Models::GameResultRewards* FindRewards(const std::string& mode,
                                                         Shared::Models::MatchType type) const;
    // The first win-streak step whose range holds the value; null when none does.
    const Shared::Models::WinStreakSettings* FindWinStreakStep(std::int32_t value) const;
    const Shared::Models::BattlePass* FindSeason(const std::string& id) const;
};

} // namespace Lumio::Backend::Progress
