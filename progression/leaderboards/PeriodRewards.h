#pragma once
// The rewards of the periodic boards (daily trophies, MVP matches): which tier of the title data a place
// earns, how a tier reads, whether the previous period offers a claim, and the guard that keeps one claim
// offer of a period from being built again while the player answers it or while its claim is in flight
// (rebuilding the shared popup would replace other popups and let the same period be claimed twice).

#include "lumio/schema/LeaderboardMessages.h"
#include "models/LeaderboardSettings.h"

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace Vorn::Game::Menu {

class PeriodRewards {
public:
    using Tier = Lumio::Shared::Models::LeaderboardSettings::LeaderboardReward;

    struct Claim {
        std::int32_t version = 0;
        std::int32_t topRank = 0;
        /// Unrounded, as the claim request carries it.
        float topPercentage = 0;
    };

    PeriodRewards() = delete;

    /// The first tier, in title-data order, whose rank range holds `rank` and whose percentage range holds
    /// `percentage` (both ends included); none when no tier does.
    static const Tier* FindTier(std::span<const Tier> tiers, std::int32_t rank, float percentage);

    /// "%max" for a tier from 0 (or below), else "%min-max", each rounded to 2 decimals, halves to even.
    static std::string TierText(const Tier& tier);

    /// The claim the previous period offers: it names the player with a rank, the player has not claimed
    /// that version (`lastClaimedVersion` below it) and a tier qualifies; none otherwise.
    static std::optional<Claim> ClaimOffer(const Lumio::Shared::Queries::GetLeaderboardResponse& previous,
                                           std::int32_t lastClaimedVersion, std::span<const Tier> tiers);

    /// The picture id of a tier: the first drop of its first bucket; empty without one.
    static std::string PictureOf(const Tier& tier);
};

/// One claim offer per period version at a time: no offer while the shared popup is open, none for a
/// version whose offer is up or whose claim is awaiting its answer.
class PeriodClaimGuard {
public:
    bool MayOffer(std::int32_t version, bool mainPopupOpen) const {
        return !mainPopupOpen && busy_.count(version) == 0;
    }
    /// The offer for `version` is up (or its claim sent).
    void Begin(std::int32_t version) { busy_.insert(version); }
    /// The claim was answered, failed, or the offer was closed without claiming.
    void End(std::int32_t version) { busy_.erase(version); }

private:
    std::set<std::int32_t> busy_;
};

} // namespace Vorn::Game::Menu
