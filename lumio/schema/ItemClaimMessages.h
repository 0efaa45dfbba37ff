#pragma once

// Picking the first hero, unlocking heroes and cosmetic items, upgrading heroes, claiming rewards and
// reporting referrals.

#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/Message.h"
#include "models/PlayerInfo.h"
#include "models/PlayerStatistics.h"
#include "models/StoreCurrency.h"
#include "models/TheoreticalItem.h"
#include "models/Token.h"
#include "models/TrophyRoadRewardItem.h"
#include "models/UserInventoryModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Queries {

// Hero and item unlocks.

class ChooseInitialHeroRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ChooseInitialHeroRequest")

    std::optional<std::string> heroId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("heroId", self.heroId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class ChooseInitialHeroResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ChooseInitialHeroResponse")

    // The whole inventory after the choice.
    std::optional<Models::UserInventoryModel> inventory;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("inventory", self.inventory, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class UpgradeHeroRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UpgradeHeroRequest")

    std::optional<std::string> heroId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("heroId", self.heroId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class UpgradeHeroResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UpgradeHeroResponse")

    // The balances after paying.
    std::optional<CurrencyMap> currency;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("currency", self.currency, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Protocol vocabulary; the game unlocks heroes with UnlockItemRequest.
class UnlockHeroRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnlockHeroRequest")

    std::optional<std::string> heroId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("heroId", self.heroId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class UnlockHeroResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnlockHeroResponse")

    std::optional<Models::UserInventoryModel> inventory;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("inventory", self.inventory, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class UnlockItemRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnlockItemRequest")

    std::optional<std::string> itemId;
    // "hero", "costume", "emote", "paint_weapon" or "paint_weapon_skin".
    std::optional<std::string> itemClass;
    // How the player pays.
    Models::StoreCurrency currency = Models::StoreCurrency::CO;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("itemId", self.itemId, Lumio::Utility::Key(1));
        visit("itemClass", self.itemClass, Lumio::Utility::Key(2));
        visit("currency", self.currency, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class UnlockItemResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.UnlockItemResponse")

    // The client takes only its currency map.
    std::optional<Models::UserInventoryModel> inventory;
    // The item granted.
    std::optional<Models::TheoreticalItem> result;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("inventory", self.inventory, Lumio::Utility::Key(1));
        visit("result", self.result, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// Reward claims.

class ClaimBonusRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimBonusRequest")

    // GE when bought with gems, AD after an advert.
    Models::Token token = Models::Token::AD;
    // The bonus items offered with the reward being presented.
    std::optional<std::vector<Models::TheoreticalItem>> bonusItems;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("token", self.token, Lumio::Utility::Key(1));
        visit("bonusItems", self.bonusItems, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class ClaimBonusResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimBonusResponse")

    std::optional<std::vector<Models::TheoreticalItem>> claimedItems;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("claimedItems", self.claimedItems, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class ClaimBattlePassItemRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimBattlePassItemRequest")

    // The premium track, else the free one; the backend picks the step that is due.
    bool premium = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("premium", self.premium, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class ClaimBattlePassItemResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimBattlePassItemResponse")

    std::optional<std::vector<Models::TheoreticalItem>> claimedItems;
    // Progress after the claim, with the claimed index of each track.
    std::optional<Models::PlayerInfo> playerInfo;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("claimedItems", self.claimedItems, Lumio::Utility::Key(1));
        visit("playerInfo", self.playerInfo, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

// The backend decides which trophy-road item is due.
class ClaimTrophyRoadItemRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimTrophyRoadItemRequest")
};

class ClaimTrophyRoadItemResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimTrophyRoadItemResponse")

    // Nil when nothing was claimed.
    std::optional<Models::TrophyRoadRewardItem> claimedItem;
    std::optional<Models::PlayerInfo> playerInfo;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("claimedItem", self.claimedItem, Lumio::Utility::Key(1));
        visit("playerInfo", self.playerInfo, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class ClaimDailyLeaderboardRewardRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimDailyLeaderboardRewardRequest")

    // The previous period, as its leaderboard answer gave it.
    std::int32_t version = 0;
    // Zero-based rank in that period.
    std::int32_t topRank = 0;
    // The rank as a percentage of the period's players.
    float topPercentage = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("version", self.version, Lumio::Utility::Key(1));
        visit("topRank", self.topRank, Lumio::Utility::Key(2));
        visit("topPercentage", self.topPercentage, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class ClaimDailyLeaderboardRewardResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimDailyLeaderboardRewardResponse")

    // Empty or nil when there was nothing to claim.
    std::optional<std::vector<Models::TheoreticalItem>> claimedItems;
    std::optional<Models::PlayerInfo> playerInfo;
    // Marks the period as claimed.
    std::optional<Models::PlayerStatistics> playerStats;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("claimedItems", self.claimedItems, Lumio::Utility::Key(1));
        visit("playerInfo", self.playerInfo, Lumio::Utility::Key(2));
        visit("playerStats", self.playerStats, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class ClaimMVPLeaderboardRewardRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimMVPLeaderboardRewardRequest")

    // The previous period, as its leaderboard answer gave it.
    std::int32_t version = 0;
    // Zero-based rank in that period.
    std::int32_t topRank = 0;
    // The rank as a percentage of the period's players.
    float topPercentage = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("version", self.version, Lumio::Utility::Key(1));
        visit("topRank", self.topRank, Lumio::Utility::Key(2));
        visit("topPercentage", self.topPercentage, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class ClaimMVPLeaderboardRewardResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimMVPLeaderboardRewardResponse")

    // Empty or nil when there was nothing to claim.
    std::optional<std::vector<Models::TheoreticalItem>> claimedItems;
    std::optional<Models::PlayerInfo> playerInfo;
    // Marks the period as claimed.
    std::optional<Models::PlayerStatistics> playerStats;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("claimedItems", self.claimedItems, Lumio::Utility::Key(1));
        visit("playerInfo", self.playerInfo, Lumio::Utility::Key(2));
        visit("playerStats", self.playerStats, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

class ClaimMissionRewardRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimMissionRewardRequest")

    std::optional<std::string> trackerId;
    // The mission's rewards as item grants, in the mission's order.
    std::optional<std::vector<Models::TheoreticalItem>> rewards;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("trackerId", self.trackerId, Lumio::Utility::Key(1));
        visit("rewards", self.rewards, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class ClaimMissionRewardResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimMissionRewardResponse")

    // Empty or nil when nothing was granted.
    std::optional<std::vector<Models::TheoreticalItem>> claimedItems;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("claimedItems", self.claimedItems, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// Referrals.

class SetReferrerRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.SetReferrerRequest")

    // The user whose invitation link brought the player.
    std::optional<std::string> referrerUserId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("referrerUserId", self.referrerUserId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class ClaimReferredUserRewardRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimReferredUserRewardRequest")

    // The user who joined through the player's invitation link.
    std::optional<std::string> referredUserId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("referredUserId", self.referredUserId, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class ClaimReferredUserRewardResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.ClaimReferredUserRewardResponse")

    // Empty or nil when there is no reward.
    std::optional<std::vector<Models::TheoreticalItem>> claimedItems;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("claimedItems", self.claimedItems, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

// A leaderboard rank as a percentage of the period's players (rank / total x 100, not rounded); none for
// a period without players.
inline std::optional<float> TopPercentage(std::int32_t topRank, std::int32_t totalPlayerCount) {
    if (totalPlayerCount <= 0) {
        return std::nullopt;
    }
    return static_cast<float>(topRank) / static_cast<float>(totalPlayerCount) * 100.0f;
}

} // namespace Lumio::Shared::Queries
