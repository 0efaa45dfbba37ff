#pragma once

// Reporting an online match to the backend: started, finished with the authority's result, the paid
// restore of a broken win streak, and the unused direct reward grant.

#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/MatchResult.h"
#include "lumio/schema/Message.h"
#include "models/InventoryItem.h"
#include "models/MatchType.h"
#include "models/PlayerInfo.h"
#include "models/PlayerMatchInfo.h"
#include "models/PlayerStatistics.h"
#include "models/StoreCurrency.h"
#include "models/TheoreticalItem.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Shared::Queries {

// Room matches have ids that begin with "R:"; everything else counts as an event.
inline Models::MatchType MatchTypeOfId(std::string_view matchId) {
    return matchId.starts_with("R:") ? Models::MatchType::Room : Models::MatchType::Event;
}

class SetMatchStartedRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.SetMatchStartedRequest")

    // The match id the client holds.
    std::optional<std::string> id;
    Models::MatchType type = Models::MatchType::Event;
    // The game-server address, "local" when the phone hosts the match.
    std::optional<std::string> endpoint;
    // The lower-case mode name.
    std::optional<std::string> mode;
    // The hero of the local player.
    std::optional<std::string> heroId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("id", self.id, Lumio::Utility::Key(1));
        visit("type", self.type, Lumio::Utility::Key(2));
        visit("endpoint", self.endpoint, Lumio::Utility::Key(3));
        visit("mode", self.mode, Lumio::Utility::Key(4));
        visit("heroId", self.heroId, Lumio::Utility::Key(5));
    }
    LUMIO_VISIT_FIELDS
};

// A nil member leaves the client's copy unchanged.
class SetMatchStartedResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.SetMatchStartedResponse")

    std::optional<Models::PlayerStatistics> stats;
    std::optional<CurrencyMap> currency;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("stats", self.stats, Lumio::Utility::Key(1));
        visit("currency", self.currency, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class SetMatchFinishedRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.SetMatchFinishedRequest")

    // The same match id as in the started report.
    std::optional<std::string> id;
    // Exactly as received from the authority.
    std::optional<MatchResult> result;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("id", self.id, Lumio::Utility::Key(1));
        visit("result", self.result, Lumio::Utility::Key(2));
    }
    LUMIO_VISIT_FIELDS
};

class SetMatchFinishedResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.SetMatchFinishedResponse")

    // Its id names the match, its status the player's outcome.
    std::optional<Models::PlayerMatchInfo> matchInfo;
    std::optional<Models::PlayerStatistics> stats;
    // Nil counts as empty.
    std::optional<CurrencyMap> currency;
    std::optional<std::vector<Models::InventoryItem>> boosters;
    // The hero whose trophies changed, and by how much.
    std::optional<std::string> heroId;
    std::int32_t trophyChange = 0;
    // Item id to amount: what boosters added. Never nil, also when the key is missing.
    std::map<std::string, std::int32_t> boostedRewards;
    std::optional<std::vector<Models::TheoreticalItem>> rewards;
    std::optional<std::vector<Models::TheoreticalItem>> mvpBonus;
    std::optional<std::vector<Models::TheoreticalItem>> winStreakRewards;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("matchInfo", self.matchInfo, Lumio::Utility::Key(1));
        visit("stats", self.stats, Lumio::Utility::Key(2));
        visit("currency", self.currency, Lumio::Utility::Key(3));
        visit("boosters", self.boosters, Lumio::Utility::Key(4));
        visit("heroId", self.heroId, Lumio::Utility::Key(5));
        visit("trophyChange", self.trophyChange, Lumio::Utility::Key(6));
        visit("boostedRewards", self.boostedRewards, Lumio::Utility::Key(7));
        visit("rewards", self.rewards, Lumio::Utility::Key(8));
        visit("mvpBonus", self.mvpBonus, Lumio::Utility::Key(9));
        visit("winStreakRewards", self.winStreakRewards, Lumio::Utility::Key(10));
    }
    LUMIO_VISIT_FIELDS
};

class MatchFinishedRestoreWinStreakRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.MatchFinishedRestoreWinStreakRequest")

    // AD after an advert, else GE or CO.
    Models::StoreCurrency storeCurrency = Models::StoreCurrency::CO;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("storeCurrency", self.storeCurrency, Lumio::Utility::Key(1));
    }
    LUMIO_VISIT_FIELDS
};

class MatchFinishedRestoreWinStreakResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.MatchFinishedRestoreWinStreakResponse")

    // An Active win streak means it was restored.
    std::optional<Models::PlayerStatistics> stats;
    // Nil counts as empty.
    std::optional<CurrencyMap> currency;
    std::optional<std::vector<Models::TheoreticalItem>> winStreakRewards;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("stats", self.stats, Lumio::Utility::Key(1));
        visit("currency", self.currency, Lumio::Utility::Key(2));
        visit("winStreakRewards", self.winStreakRewards, Lumio::Utility::Key(3));
    }
    LUMIO_VISIT_FIELDS
};

// Protocol vocabulary; the game never sends it.
class GrantMatchRewardRequest final : public Messaging::Request {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GrantMatchRewardRequest")

    std::optional<std::string> heroId;
    std::int32_t trophies = 0;
    std::int32_t rewardKeys = 0;
    std::int32_t rewardCoins = 0;
    std::int32_t rewardGems = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Request::Fields(self, visit);
        visit("heroId", self.heroId, Lumio::Utility::Key(1));
        visit("trophies", self.trophies, Lumio::Utility::Key(2));
        visit("rewardKeys", self.rewardKeys, Lumio::Utility::Key(3));
        visit("rewardCoins", self.rewardCoins, Lumio::Utility::Key(4));
        visit("rewardGems", self.rewardGems, Lumio::Utility::Key(5));
    }
    LUMIO_VISIT_FIELDS
};

class GrantMatchRewardResponse final : public Messaging::Response {
public:
    LUMIO_MESSAGE("Lumio.Shared.Queries.GrantMatchRewardResponse")

    std::optional<Models::PlayerInfo> playerInfo;
    std::optional<CurrencyMap> currency;
    std::optional<std::string> heroId;
    std::int32_t trophies = 0;
    std::int32_t keyBoosterCount = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Response::Fields(self, visit);
        visit("playerInfo", self.playerInfo, Lumio::Utility::Key(1));
        visit("currency", self.currency, Lumio::Utility::Key(2));
        visit("heroId", self.heroId, Lumio::Utility::Key(3));
        visit("trophies", self.trophies, Lumio::Utility::Key(4));
        visit("keyBoosterCount", self.keyBoosterCount, Lumio::Utility::Key(5));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
