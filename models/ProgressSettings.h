#pragma once

#include "models/FloatRange.h"
#include "models/MatchType.h"
#include "models/MinMaxInt.h"
#include "models/TheoreticalItem.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

// Obsolete caps of the bonus reward.
struct BonusRewardLimits {
    float bonusMultiplier = 0.5f;
    std::int32_t coinsLimit = 40;
    std::int32_t gemsLimit = 2;
    std::int32_t keysLimit = 10;
    std::int32_t boosterLimit = 10;
    std::int32_t commonCardsLimit = 5;
    std::int32_t rareCardsLimit = 2;
    std::int32_t epicCardsLimit = 0;
    std::int32_t legendaryCardsLimit = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("bonusMultiplier", self.bonusMultiplier);
        visit("coinsLimit", self.coinsLimit);
        visit("gemsLimit", self.gemsLimit);
        visit("keysLimit", self.keysLimit);
        visit("boosterLimit", self.boosterLimit);
        visit("commonCardsLimit", self.commonCardsLimit);
        visit("rareCardsLimit", self.rareCardsLimit);
        visit("epicCardsLimit", self.epicCardsLimit);
        visit("legendaryCardsLimit", self.legendaryCardsLimit);
    }
    LUMIO_VISIT_FIELDS
};

// Obsolete reward multipliers by trophy band.
struct TrophyBasedRewardMultiplier {
    MinMaxInt targetTrophies{0, 1000};
    FloatRange winnerMultiplier{1, 1};
    FloatRange loserMultiplier{1, 1};
    FloatRange drawMultiplier{1, 1};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("targetTrophies", self.targetTrophies);
        visit("winnerMultiplier", self.winnerMultiplier);
        visit("loserMultiplier", self.loserMultiplier);
        visit("drawMultiplier", self.drawMultiplier);
    }
    LUMIO_VISIT_FIELDS
};

// Title-data progression settings ("settings_progress"). The map keeps its default entries for match
// types a document leaves out.
struct ProgressSettings {
    std::map<MatchType, std::int32_t> ticketConsumption{{MatchType::Event, 1}, {MatchType::Room, 0}};
    std::int32_t maxTrackedMatchCount = 3;
    std::int32_t keyTokenAdRefillValue = 50;
    std::int32_t keyTokenAdRefillInterval = 3600;
    std::int32_t battlePassBoostKeysValue = 30;
    // Obsolete from here on.
    std::int32_t keyTokenRechargeRate = 10;
    std::int32_t keyTokenRechargeDelayMinutes = 180;
    std::int32_t keyTokenMaxValue = 100;
    bool watchADToDoubleMatchReward = true;
    bool payGemsToDoubleMatchReward = true;
    BonusRewardLimits bonusLimits;
    bool enableWheelspins = false;
    std::int32_t eloKFactor = 20;
    float eloIndividualToTeamFactor = 0.5f;
    float generateBotTrophyMultiplier = 1;
    MinMaxInt generateBotTrophyRange{0, 350};
    std::optional<std::vector<std::string>> chooseInitialHero;
    std::optional<std::vector<TheoreticalItem>> initialInventory;
    std::vector<TrophyBasedRewardMultiplier> trophyMultipliers;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("ticketConsumption", self.ticketConsumption);
        visit("maxTrackedMatchCount", self.maxTrackedMatchCount);
        visit("keyTokenAdRefillValue", self.keyTokenAdRefillValue);
        visit("keyTokenAdRefillInterval", self.keyTokenAdRefillInterval);
        visit("battlePassBoostKeysValue", self.battlePassBoostKeysValue);
        visit("keyTokenRechargeRate", self.keyTokenRechargeRate);
        visit("keyTokenRechargeDelayMinutes", self.keyTokenRechargeDelayMinutes);
        visit("keyTokenMaxValue", self.keyTokenMaxValue);
        visit("watchADToDoubleMatchReward", self.watchADToDoubleMatchReward);
        visit("payGemsToDoubleMatchReward", self.payGemsToDoubleMatchReward);
        visit("bonusLimits", self.bonusLimits);
        visit("enableWheelspins", self.enableWheelspins);
        visit("eloKFactor", self.eloKFactor);
        visit("eloIndividualToTeamFactor", self.eloIndividualToTeamFactor);
        visit("generateBotTrophyMultiplier", self.generateBotTrophyMultiplier);
        visit("generateBotTrophyRange", self.generateBotTrophyRange);
        visit("chooseInitialHero", self.chooseInitialHero);
        visit("initialInventory", self.initialInventory);
        visit("trophyMultipliers", self.trophyMultipliers);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
