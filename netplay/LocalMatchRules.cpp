/*
 * Decides how long to wait before a local match, which scene and ids to use, and when a room
 * update should connect, working from the arguments alone. Randomness enters through PickIndex, so
 * a fixed one gives repeatable results. PickScene loosens its conditions step by step and returns
 * none only when no scene fits the mode offline.
 */
#include "netplay/LocalMatchRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vorn::Networking::LocalMatchRules {

namespace {

bool FitsOffline(const LocalSceneChoice& scene, const std::string& modeId) {
    return !scene.disabledOffline && std::find(scene.supportedModes.begin(), scene.supportedModes.end(),
                                               modeId) != scene.supportedModes.end();
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::optional<std::string> PickWhere(const std::vector<LocalSceneChoice>& scenes, const PickIndex& pick,
                                     const std::function<bool(const LocalSceneChoice&)>& fits) {
    std::vector<const LocalSceneChoice*> candidates;
    for (const auto& scene : scenes) {
        if (fits(scene)) {
            candidates.push_back(&scene);
        }
    }
    // Returning here keeps pick from being called with a count of 0, which PickIndex does not
    // allow.
    if (candidates.empty()) {
        return std::nullopt;
    }
    return candidates[static_cast<std::size_t>(pick(static_cast<int>(candidates.size())))]->id;
}

} // namespace

float Delay(const Lumio::Shared::Models::OtherSettings& settings, int finishedMatches) {
    const float d0 = settings.startLocalMatchDelayFTUE;
    const float d1 = settings.startLocalMatchDelay;
    // A count below 1 means no ramp, and leaving here also avoids dividing by zero.
    if (settings.localFTUEMatchCount < 1) {
        return d1;
    }
    const float f = std::clamp(
        static_cast<float>(finishedMatches) / static_cast<float>(settings.localFTUEMatchCount), 0.0f, 1.0f);
    // The cosine makes the delay rise slowly at first. With delays of 2 and 10 seconds and a count
    // of 4, two finished matches give f = 0.5, e = 0.293 and a wait of about 4.34 seconds; from
    // four matches on it is the full 10.
    const float e = std::clamp(1.0f - std::cos(f * std::numbers::pi_v<float> / 2.0f), 0.0f, 1.0f);
    return d0 + (d1 - d0) * e;
}

std::string MatchId(std::string_view prefix, const PickIndex& pick) {
    std::string id(prefix);
    for (int i = 0; i < 5; ++i) {
        // An index of 0 gives A and 25 gives Z, so pick must stay below the count it is given.
        id.push_back(static_cast<char>('A' + pick(26)));
    }
    return id;
}

std::optional<std::string> PickScene(const std::vector<LocalSceneChoice>& scenes, const std::string& modeId,
                                     const std::vector<std::string>& preferred,
                                     const std::vector<std::string>& recentTeamMatchScenes,
                                     const PickIndex& pick) {
    if (!preferred.empty()) {
        // One preferred id is drawn. If it is unknown or does not fit, the other preferred ids are
        // not tried and the general choice below takes over.
        const auto& wanted = preferred[static_cast<std::size_t>(pick(static_cast<int>(preferred.size())))];
        for (const auto& scene : scenes) {
            if (scene.id == wanted && FitsOffline(scene, modeId)) {
                return scene.id;
            }
        }
    }
    // Only the first three recent entries are avoided; the min keeps the end iterator in range
    // when the list is shorter.
    const std::vector<std::string> avoid(
        recentTeamMatchScenes.begin(),
        recentTeamMatchScenes.begin() +
            static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, recentTeamMatchScenes.size())));
    if (auto fresh = PickWhere(scenes, pick, [&](const LocalSceneChoice& scene) {
            return FitsOffline(scene, modeId) && !Contains(avoid, scene.id);
        })) {
        return fresh;
    }
    // Repeats are allowed as a last resort: if only A and B fit and both are recent, the pick
    // above finds nothing and this one chooses between them.
    return PickWhere(scenes, pick, [&](const LocalSceneChoice& scene) { return FitsOffline(scene, modeId); });
}

std::optional<std::string> RoomTicketId(const RoomPtr& room, const std::string& playerId) {
    if (!room || !room->groups || playerId.empty()) {
        return std::nullopt;
    }
    const auto& groups = *room->groups;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // A group without members is skipped but still counts towards the index, so a player in
        // the second group of room r7 gets "r7:1".
        if (!groups[index].members) {
            continue;
        }
        for (const auto& member : *groups[index].members) {
            if (member.IsUser() && *member.id == playerId) {
                return room->id.value_or("") + ":" + std::to_string(index);
            }
        }
    }
    return std::nullopt;
}

bool RoomUpdateConnects(const RoomPtr& previous, const RoomPtr& room, const std::string& playerId) {
    using Lumio::Shared::Models::RoomState;
    if (!room || room->state != RoomState::InMatch || !room->assignedMatch) {
        return false;
    }
    const auto& users = room->assignedMatch->userIds;
    if (!users || !Contains(*users, playerId)) {
        return false;
    }
    // A previous room that was in a match but had no assignment does not count, so the update that
    // brings the assignment still connects. Later updates of the same match return false. With no
    // previous room, the first update seen can connect.
    const bool alreadyInMatch = previous && previous->state == RoomState::InMatch && previous->assignedMatch;
    return !alreadyInMatch;
}

} // namespace Vorn::Networking::LocalMatchRules
