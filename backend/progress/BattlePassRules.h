#pragma once

// Which battle-pass season a player is in, and which step of a track is due. Tiers are reached by the
// player's cumulative keys ("KE") and claimed in order on each track; empty slots and permanent items the
// player already owns count as claimed. Past the last tier the free track pays the season's extra rewards,
// one for each further `keysPerExtraTire` keys, counted on in the free track's claimed index.

#include "backend/core/Failure.h"
#include "backend/progress/ProgressContent.h"
#include "models/BattlePass.h"
#include "models/BattlePassPlayerProgress.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <variant>

namespace Lumio::Backend::Progress {

// The season that runs at `nowMs` (the first whose time ranges hold it) and the end of that range.
struct RunningSeason {
    const Shared::Models::BattlePass* season = nullptr;
    std::int64_t endsUtc = 0;
};
RunningSeason FindRunningSeason(const ProgressContent& content, std::int64_t nowMs);

// The player's season: their own while it lasts, else the running one, which the progress then moves to
// (a premium pass bought before any season was assigned stays; one of an ended season does not). Null
// when the player's season has ended and none runs.
const Shared::Models::BattlePass* EnsureSeason(Shared::Models::BattlePassPlayerProgress& progress,
                                               const ProgressContent& content, std::int64_t nowMs);

struct BattlePassStep {
    // The track's claimed index once this step is taken.
    std::int32_t index = 0;
    // The tier's reward; null for an extra step, which rolls the season's extra buckets.
    const Shared::Models::BattlePassRewardItem* reward = nullptr;
};

// True when the player holds this item and it is not used up (so a tier paying it counts as claimed).
using OwnsPermanent = std::function<bool(std::string_view itemId)>;

// The due step of a track, or 409 when the premium track is locked, the next step is not reached yet or
// nothing is left.
std::variant<BattlePassStep, Failure> DueStep(const Shared::Models::BattlePass& season,
                                              const Shared::Models::BattlePassPlayerProgress& progress,
                                              bool premium, std::int32_t keys, const OwnsPermanent& owns);

} // namespace Lumio::Backend::Progress
