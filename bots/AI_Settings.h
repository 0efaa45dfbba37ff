#pragma once
// The tuning every bot module reads. One record per difficulty in a bucket; bots of one difficulty share
// it, so a RandomValue redrawn by one bot is seen by all of them. Filled from title data: a key the data
// leaves out keeps the default below. The two misspelt keys are the data's own spelling.

#include "bots/BotJson.h"
#include "bots/Difficulty.h"
#include "foundation/tools/RandomValue.h"
#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Engine {
class FieldTable;
}

namespace Vorn::Gameplay {

struct AI_Settings {
    Difficulty difficulty = Difficulty::Easy;
    // Carried for the navigation agent; no bot rule reads them.
    std::int32_t agentTypeId = 1;
    float agentSpeed = 3.5f;
    float agentAcceleration = 50.0f;
    /// Pause after each blow before the next (seconds).
    SharedUtility::RandomValue attackFrequency{0.05f, 0.15f};
    /// Longest chase of one target (seconds).
    SharedUtility::RandomValue attackChaseMaxTime{15.0f, 30.0f};
    /// Longest walk to a carry target, and longest carry (seconds).
    float relocateTimeLimit = 25.0f;
    std::int32_t relocateLiftUpRetries = 3;
    /// Shares of hit points.
    float lowHealthPercentage = 0.3f;
    float runWhenLowOnHealthChance = 0.3f;
    float highHealthPercentage = 0.8f;
    /// Length of each Jump press while knocked out (seconds).
    float slefReviveSpeed = 0.7f;
    // Percent chances.
    std::int32_t reviveTeammateChance = 70;
    std::int32_t pickAgressorAsAttackTargetChance = 70;
    std::int32_t pickPlayerAsAttackTargetChance = 40;
    std::int32_t randomActionChance = 10;
    /// Race, metres along the race path.
    float rubberBandingDistance = 30.0f;
    float rubberBandingTeleportDistance = 60.0f;
    /// Time between random emotes (seconds).
    SharedUtility::RandomValue emoteDelay{40.0f, 180.0f};
    std::int32_t positiveActionEmoteChance = 35;

    /// The same fields for scene presets.
    static const Engine::FieldTable& DesignerFields();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("difficulty", self.difficulty);
        visit("agentTypeId", self.agentTypeId);
        visit("agentSpeed", self.agentSpeed);
        visit("agentAcceleration", self.agentAcceleration);
        visit("attackFrequency", self.attackFrequency);
        visit("attackChaseMaxTime", self.attackChaseMaxTime);
        visit("relocateTimeLimit", self.relocateTimeLimit);
        visit("relocateLiftUpRetries", self.relocateLiftUpRetries);
        visit("lowHealthPercentage", self.lowHealthPercentage);
        visit("runWhenLowOnHealthChance", self.runWhenLowOnHealthChance);
        visit("highHealthPercentage", self.highHealthPercentage);
        visit("slefReviveSpeed", self.slefReviveSpeed);
        visit("reviveTeammateChance", self.reviveTeammateChance);
        visit("pickAgressorAsAttackTargetChance", self.pickAgressorAsAttackTargetChance);
        visit("pickPlayerAsAttackTargetChance", self.pickPlayerAsAttackTargetChance);
        visit("randomActionChance", self.randomActionChance);
        visit("rubberBandingDistance", self.rubberBandingDistance);
        visit("rubberBandingTeleportDistance", self.rubberBandingTeleportDistance);
        visit("emoteDelay", self.emoteDelay);
        visit("positiveActionEmoteChance", self.positiveActionEmoteChance);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay
