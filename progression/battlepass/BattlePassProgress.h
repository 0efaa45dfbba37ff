#pragma once
// The battle pass's key arithmetic and slot rules: which tier is next, how far the slider runs, which rewards
// are claimed, ready or counted on the badge, and the next-reward bar. Pure functions of the season, the
// player's progress and the key balance, so the screen and its views only copy the answers onto objects.

#include "models/BattlePass.h"
#include "models/BattlePassPlayerProgress.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::BattlePass;
using Lumio::Shared::Models::BattlePassPlayerProgress;

class BattlePassProgress {
public:
    BattlePassProgress() = delete;

    /// The first tier not yet reached, or the last index when every tier is; 0 for a season without tiers.
    static std::int32_t GetNextTireIndex(const BattlePass& season, std::int32_t keys);
    /// From -1 (nothing reached) to count - 1 (every tier), up to count with extra rewards.
    static float GetProgressValue(const BattlePass& season, std::int32_t keys);
    /// Keys beyond the last reached tier, or beyond the last tier once it is reached.
    static std::int32_t GetKeyCount(const BattlePass& season, std::int32_t keys);

    /// The keys still missing to the next tier; not positive once every tier is reached.
    static std::int32_t KeysToNextTier(const BattlePass& season, std::int32_t keys);
};

/// What the screen knows of one reward slot beyond the season record.
struct BattlePassSlot {
    bool hasPicture = false;
    bool ownedNonConsumable = false;
};

/// The state a slot is given; an empty slot (no picture) is left as it is.
struct BattlePassSlotState {
    bool touched = false;
    bool locked = false;
    bool claimed = false;
    bool ready = false;
};

/// One track's states: claimed up to `claimedIdx` or owned; at most one ready, the lowest reachable unclaimed
/// one. An inactive track locks every slot with a picture.
std::vector<BattlePassSlotState> EvaluateTrack(const std::vector<BattlePassSlot>& slots,
                                               std::int32_t claimedIdx, float progressValue,
                                               bool trackActive);

enum class TierNumberColour { Grey, Yellow, Blue };

/// Grey until reached, yellow while a reward of the tier is still to claim, blue once both are.
TierNumberColour GetTierNumberColour(std::int32_t tier, float progressValue,
                                     const BattlePassPlayerProgress& progress);

/// Every reachable unclaimed reward with a picture, on the free track and, when active, the premium track.
std::int32_t CountUnclaimedRewards(const BattlePass& season, const BattlePassPlayerProgress& progress,
                                   std::int32_t keys, const std::vector<BattlePassSlot>& free,
                                   const std::vector<BattlePassSlot>& premium);

/// Why a tapped slot is not claimed (a popup title), or nothing when the claim is to be sent.
std::optional<std::string> ClaimRefusal(bool premiumTrack, bool premiumActive,
                                        const BattlePassSlotState& slot, float progressValue,
                                        std::int32_t idx);

/// The next-reward bar: the reward the player is heading for and the keys between it and the last claim.
struct NextItemBar {
    std::int32_t base = -1;
    std::int32_t next = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
    float fill = 0;
    std::int32_t shownKeys = 0;
    std::int32_t spanKeys = 0;

    bool ReadyToClaim() const { return fill > 0.99f; }
};

/// `freeOpen` / `premiumOpen`: per tier, the slot has a picture and is not claimed.
NextItemBar ComputeNextItemBar(const BattlePass& season, const BattlePassPlayerProgress& progress,
                               std::int32_t keys, const std::vector<bool>& freeOpen,
                               const std::vector<bool>& premiumOpen);

/// The bar's text: "<sprite name=key>" in front when asked, then shown/span.
std::string FormatNextItemBar(const NextItemBar& bar, bool prependKeyIcon);

/// The count an extra drop shows: the middle of its amount range, truncated.
std::int32_t ExtraDropCount(std::int32_t min, std::int32_t max);

} // namespace Vorn::Game::Menu
