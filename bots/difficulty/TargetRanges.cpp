/*
 * Reads a target range from the running mode's settings and computes the trophy average that
 * selects its row. Callers pass the average from AverageHumanTrophies into TargetRange, or leave
 * it out to get the first row.
 */
#include "bots/difficulty/TargetRanges.h"

#include "match/GameModeSettings.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"

#include <vector>

namespace Vorn::Gameplay {
namespace {

using Lumio::Shared::Models::MinMaxFloat;

// Takes the first match, so rows must stand in ascending trophies. With rows at 100 and 300, an
// average of 99 takes the first, 100 takes the second because the bound is exclusive, and 300
// takes none.
template <class Rows>
std::optional<MinMaxFloat> Pick(const Rows& rows, std::optional<int> averageTrophies) {
    for (const auto& row : rows) {
        if (!averageTrophies || row.trophies > *averageTrophies) {
            return row.value;
        }
    }
    return std::nullopt;
}

std::optional<MinMaxFloat> FromSettings(const GameModeSettings& settings, TargetTable table,
                                        std::optional<int> averageTrophies) {
    return table == TargetTable::DifficultyCoefficients ? Pick(settings.targetDifficultyCoefficients, averageTrophies)
                                                        : Pick(settings.targetWinRates, averageTrophies);
}

} // namespace

std::optional<MinMaxFloat> TargetRange(TargetTable table, std::optional<int> averageTrophies) {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager == nullptr) {
        return std::nullopt;
    }
    return FromSettings(manager->Settings(), table, averageTrophies);
}

std::optional<int> AverageHumanTrophies() {
    float sum = 0.0f;
    int count = 0;
    for (PlayerData* player : PlayerData::Created) {
        if (!player->IsBot()) {
            // A human without the value counts as 0 and still lowers the average: 100 and a
            // missing value give 50.
            sum += static_cast<float>(player->GetDataOrDefault<int>("hero_trophy", 0));
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return static_cast<int>(sum / static_cast<float>(count));
}

} // namespace Vorn::Gameplay
