/*
 * Converts rewards to items and back, weighs a mission's progress against its target, reads
 * numbers out of its text parameters and tells from a template's filters whether it aims at locked
 * content. Nothing is kept between calls, so their order does not matter. Generation uses the
 * reward conversion, while the manager and the tracker table rely on the finish test.
 */
#include "missions/MissionExtensions.h"

#include "engine/core/Log.h"
#include "missions/MissionGenerator.h"

#include <charconv>

namespace Vorn::Gameplay::Missions {

Lumio::Custom::MissionReward
MissionExtensions::ToMissionReward(const Lumio::Shared::Models::TheoreticalItem& item) {
    Lumio::Custom::MissionReward reward;
    reward.id = item.id;
    reward.amount = item.amount;
    reward.expire = item.expire;
    return reward;
}

Lumio::Shared::Models::TheoreticalItem
MissionExtensions::ToTheoreticalItem(const Lumio::Custom::MissionReward& reward) {
    // A reward without an id becomes an item built from the empty text.
    Lumio::Shared::Models::TheoreticalItem item(reward.id.value_or(std::string()), reward.amount);
    item.expire = reward.expire;
    return item;
}

float MissionExtensions::ProgressNormalized(const Lumio::Custom::Mission& mission) {
    return static_cast<float>(mission.progress) / static_cast<float>(mission.target);
}

bool MissionExtensions::IsFinished(const Lumio::Custom::Mission& mission) {
    // Progress past the target counts too: 7 of 5 is finished, 4 of 5 is not.
    return mission.progress >= mission.target;
}

bool MissionExtensions::TryGetNumberParameter(const Lumio::Custom::Mission& mission, std::int32_t& result,
                                              const std::string& key, bool printErrors) {
    result = 0;
    const std::string* value = nullptr;
    if (mission.parameters) {
        const auto found = mission.parameters->find(key);
        if (found != mission.parameters->end()) {
            value = &found->second;
        }
    }
    if (value == nullptr) {
        if (printErrors) {
            Engine::Debug::LogError("Key: " + key + " does not exist in mission parameters");
        }
        return false;
    }
    std::int32_t parsed = 0;
    const char* begin = value->data();
    const char* end = begin + value->size();
    // A leading plus sign is a signed decimal too.
    if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-') {
        ++begin;
    }
    const auto [ptr, ec] = std::from_chars(begin, end, parsed);
    // The whole text must be one number that fits: "+12" gives 12, "12a" stops before the end,
    // "2147483648" overflows, and "+-3" keeps its plus sign, which from_chars refuses.
    if (ec != std::errc{} || ptr != end || begin == end) {
        if (printErrors) {
            Engine::Debug::LogError("Unable to parse: " + *value + " to integer");
        }
        return false;
    }
    result = parsed;
    return true;
}

bool MissionExtensions::IsImpossible(const MissionGenerator& generator) {
    const auto locked = [](SelectionFilter filter) {
        return filter == SelectionFilter::AllLocked || filter == SelectionFilter::RandomLocked ||
               filter == SelectionFilter::FirstLocked;
    };
    // Judged by the two filters alone; neither the candidate lists nor the player's unlocks are
    // looked at.
    return locked(generator.selectHero) || locked(generator.selectMode);
}

} // namespace Vorn::Gameplay::Missions
