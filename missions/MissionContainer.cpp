/*
 * Keeps one mission set current, from stored bytes to a freshly drawn replacement. Deserialize
 * takes in the stored value and passes control to TryRegenerate, which calls Generate once the
 * backend clock reaches nextResetUTC. Generate draws from the title-data bucket, saves through the
 * manager and then notifies listeners. Periods are counted in local time, while the stored reset
 * is a UTC instant.
 */
#include "missions/MissionContainer.h"

#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "missions/MissionManager.h"
#include "missions/MissionsTitle.h"
#include "online/LumioTime.h"

#include <ctime>

namespace Vorn::Gameplay::Missions {

MissionContainer::MissionContainer(std::string saveKey, Lumio::Shared::Queries::CloudSaveOptions options)
    : SaveKey(std::move(saveKey)), Options(std::move(options)) {}

const Lumio::Messaging::MessageSerializer& MissionContainer::serializer() {
    // Created on first use and kept by the static, so the returned reference stays valid.
    static const auto shared = Lumio::Messaging::MessageSerializer::CreateDefault();
    return *shared;
}

std::int64_t MissionContainer::LocalOffsetMs(std::int64_t utcMs) {
    // Floor division, so an instant before the epoch keeps its second.
    std::time_t seconds = static_cast<std::time_t>(utcMs / 1000 - (utcMs % 1000 < 0 ? 1 : 0));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

std::optional<std::int64_t> MissionContainer::NextResetUTC(std::int64_t nowUtcMs, std::int64_t periodMinutes,
                                                           bool weekly) {
    if (periodMinutes < 1) {
        return std::nullopt;
    }
    // In 64 bits: a period of more than 35,791 minutes would wrap in 32.
    const std::int64_t period = periodMinutes * 60'000;
    // Worked example for a daily period at offset +2 h: 22:30 UTC is 00:30 local, the remainder is
    // 30 minutes, and the reset comes 23.5 hours later, at local midnight. Exactly on a boundary
    // the remainder is 0, so the result is a full period ahead. The weekly shift of four days
    // makes the remainder zero at Sunday midnight.
    const std::int64_t local = nowUtcMs + LocalOffsetMs(nowUtcMs) + (weekly ? WeeklyShiftMs : 0);
    // The remainder keeps the sign of the local time, as the floating remainder does.
    return nowUtcMs + period - local % period;
}

const MissionBucket* MissionContainer::FindBucket() const {
    const auto& buckets = MissionsTitle::Missions().Value;
    const auto found = buckets.find(SaveKey);
    return found == buckets.end() ? nullptr : &found->second;
}

void MissionContainer::Generate() {
    const MissionBucket* bucket = FindBucket();
    // Worked out before the collection is touched: with no bucket, or a period below one minute,
    // the old set stays as it is.
    const auto next = bucket != nullptr ? NextResetUTC(Networking::LumioTime::ServerUtc(),
                                                       bucket->resetPeriod, SaveKey == WeeklyKey)
                                        : std::nullopt;
    if (!next) {
        Engine::Debug::LogError("Unable to find the Mission Bucket of type " + SaveKey);
        return;
    }
    collection.nextResetUTC = *next;
    collection.missions = bucket->Generate();
    if (collection.missions->empty()) {
        Engine::Debug::Log("No missions were generated! " + SaveKey);
    }
    // Saving comes after both the reset time and the missions are set, so the two are stored
    // together. Without a manager the set is not saved, but listeners are still told.
    if (MissionManager* manager = Manager()) {
        manager->Save({SaveKey});
    }
    RaiseOnUpdated();
}

bool MissionContainer::TryRegenerate() {
    if (Networking::LumioTime::ServerUtc() >= collection.nextResetUTC) {
        Generate();
        return true;
    }
    return false;
}

MissionContainer::Bytes MissionContainer::Serialize() const {
    return serializer().Serialize(collection);
}

// Turns nil lists into empty ones after loading, so later code can read them without testing each
// optional.
void MissionContainer::Normalize(Lumio::Custom::MissionCollection& collection) {
    if (!collection.missions) {
        collection.missions.emplace();
    }
    for (auto& mission : *collection.missions) {
        for (auto* list : {&mission.heroes, &mission.modes}) {
            if (!*list) {
                list->emplace();
            }
        }
        if (!mission.parameters) {
            mission.parameters.emplace();
        }
        if (!mission.rewards) {
            mission.rewards.emplace();
        }
    }
}

void MissionContainer::Deserialize(std::span<const std::uint8_t> bytes) {
    auto decoded = serializer().Deserialize<Lumio::Custom::MissionCollection>(bytes);
    if (!decoded) {
        Engine::Debug::LogWarning("The stored " + SaveKey + " do not decode (" + decoded.GetError().message +
                                  "); a new set is drawn");
        Generate();
        return;
    }
    collection = std::move(decoded).Value();
    Normalize(collection);
    // Keeps the bytes as received, not the normalized collection, and does so before a possible
    // regeneration replaces the set.
    savedVersion = Bytes(bytes.begin(), bytes.end());
    // Generate raises the event itself, so it is raised here only when the loaded set is still
    // valid.
    if (!TryRegenerate()) {
        RaiseOnUpdated();
    }
}

void MissionContainer::RaiseOnUpdated() {
    SharedUtility::Tools::SafeInvoke(OnCollectionUpdated, collection);
}

std::vector<Lumio::Custom::Mission>& MissionContainer::Missions() {
    if (!collection.missions) {
        collection.missions.emplace();
    }
    return *collection.missions;
}

// Returns the first match. The pointer refers into the mission list and must not be kept across
// Generate or Deserialize, which replace that list.
Lumio::Custom::Mission* MissionContainer::Find(std::int32_t missionId) {
    for (auto& mission : Missions()) {
        if (mission.id == missionId) {
            return &mission;
        }
    }
    return nullptr;
}

} // namespace Vorn::Gameplay::Missions
