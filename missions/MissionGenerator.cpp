/*
 * Turns a mission template into a concrete mission. TryGenerate copies the plain fields, converts
 * the rewards and then picks heroes and modes through Select, which splits the candidates by
 * unlock state and applies the template's filter. A filter other than None that ends up with no id
 * drops the whole mission, so callers must be ready to get nothing back.
 */
#include "missions/MissionGenerator.h"

#include "missions/MissionExtensions.h"
#include "models/GD.h"
#include "models/GDIDs.h"
#include "models/utility/RandomGenerator.h"

#include <functional>
#include <limits>

namespace Vorn::Gameplay::Missions {

namespace {

using Unlocked = std::function<bool(const std::string&)>;

/// The candidates the filter keeps, in candidate order.
std::vector<std::string> Select(SelectionFilter filter, const std::vector<std::string>& candidates,
                                const Unlocked& unlocked) {
    // Both groups keep the candidates' order, which the First filters rely on. With a, b, c and
    // only b locked, FirstUnlocked gives a, AllUnlocked gives a and c, and AllLocked gives b.
    std::vector<std::string> unlockedOnes;
    std::vector<std::string> lockedOnes;
    for (const auto& candidate : candidates) {
        (unlocked(candidate) ? unlockedOnes : lockedOnes).push_back(candidate);
    }
    const auto random = [](const std::vector<std::string>& from) -> std::vector<std::string> {
        // An empty list has no valid index to draw; the empty result lets TryGenerate give up
        // instead.
        if (from.empty()) {
            return {};
        }
        const auto index =
            Lumio::Utility::RandomGenerator::Local().Next(static_cast<std::int32_t>(from.size()));
        return {from[static_cast<std::size_t>(index)]};
    };
    const auto first = [](const std::vector<std::string>& from) -> std::vector<std::string> {
        return from.empty() ? std::vector<std::string>{} : std::vector<std::string>{from.front()};
    };
    switch (filter) {
    case SelectionFilter::None:
        return {};
    case SelectionFilter::All:
        return candidates;
    case SelectionFilter::AllUnlocked:
        return unlockedOnes;
    case SelectionFilter::AllLocked:
        return lockedOnes;
    case SelectionFilter::Random:
        return random(candidates);
    case SelectionFilter::RandomUnlocked:
        return random(unlockedOnes);
    case SelectionFilter::RandomLocked:
        return random(lockedOnes);
    case SelectionFilter::First:
        return first(candidates);
    case SelectionFilter::FirstUnlocked:
        return first(unlockedOnes);
    case SelectionFilter::FirstLocked:
        return first(lockedOnes);
    }
    // Reached by a value outside the enumerators above: it selects nothing, and TryGenerate then
    // returns no mission.
    return {};
}

template <std::size_t N>
std::vector<std::string> AllOf(const std::array<std::string_view, N>& ids) {
    // The shared lists hold string views while Select works on strings, so the ids are copied.
    return {ids.begin(), ids.end()};
}

} // namespace

std::optional<Lumio::Custom::Mission> MissionGenerator::TryGenerate(const MissionUnlocks& unlocks) const {
    Lumio::Custom::Mission mission;
    // The manager later matches missions to their trackers and containers by this id.
    mission.id = Lumio::Utility::RandomGenerator::Local().Next(std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max());
    mission.tracker = tracker;
    mission.descriptionKey = descriptionKey;
    mission.sprite = sprite;
    mission.video = video;
    mission.target = targetValue;
    // This gives the mission a parameter map even when the template's own is empty; the "reroll"
    // entry below is written into it.
    mission.parameters = parameters;
    mission.rewards.emplace();
    for (const auto& reward : rewards) {
        mission.rewards->push_back(MissionExtensions::ToMissionReward(reward));
    }
    if (disableReroll) {
        (*mission.parameters)["reroll"] = "false";
    }
    // The shared id lists stand in for empty candidate lists; hero ids are never empty texts.
    mission.heroes =
        Select(selectHero, heroes.empty() ? AllOf(Lumio::Shared::Models::GD::IDs::HERO_IDS) : heroes,
               [&unlocks](const std::string& id) { return unlocks.IsHeroUnlocked(id); });
    std::erase(*mission.heroes, std::string());
    // Tested after the empty ids are gone, so a choice made up of nothing else fails as well. With
    // None the list is empty by design and the mission goes on without heroes.
    if (selectHero != SelectionFilter::None && mission.heroes->empty()) {
        return std::nullopt;
    }
    mission.modes = Select(selectMode, modes.empty() ? AllOf(Lumio::Shared::Models::GD::Modes::IDs) : modes,
                           [&unlocks](const std::string& id) { return unlocks.IsModeUnlocked(id); });
    std::erase(*mission.modes, std::string());
    if (selectMode != SelectionFilter::None && mission.modes->empty()) {
        return std::nullopt;
    }
    return mission;
}

} // namespace Vorn::Gameplay::Missions
