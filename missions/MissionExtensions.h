#pragma once
// Small functions on a stored mission: reward conversions, progress, finish test and number parameters.

#include "lumio/schema/MissionRecords.h"
#include "models/TheoreticalItem.h"

#include <cstdint>
#include <string>

namespace Vorn::Gameplay::Missions {

class MissionGenerator;

class MissionExtensions {
public:
    MissionExtensions() = delete;

    static Lumio::Custom::MissionReward ToMissionReward(const Lumio::Shared::Models::TheoreticalItem& item);
    /// The item class comes from the id's prefix.
    static Lumio::Shared::Models::TheoreticalItem
    ToTheoreticalItem(const Lumio::Custom::MissionReward& reward);
    /// Float quotient: infinite for target 0, not a number for 0 / 0.
    static float ProgressNormalized(const Lumio::Custom::Mission& mission);
    static bool IsFinished(const Lumio::Custom::Mission& mission);
    /// The parameter under `key` as a signed decimal 32-bit integer; 0 and false when missing or not one.
    static bool TryGetNumberParameter(const Lumio::Custom::Mission& mission, std::int32_t& result,
                                      const std::string& key, bool printErrors);
    /// Whether the template is meant for heroes or modes the player has not unlocked.
    static bool IsImpossible(const MissionGenerator& generator);
};

} // namespace Vorn::Gameplay::Missions
