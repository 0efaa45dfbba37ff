/*
 * Keeps the live checkpoints in course order and deals out respawn places. Each checkpoint works
 * out its progress as it is initialised and then sorts the shared Spawned list, so
 * CalculateProgress has to be set before the checkpoints are created for the order to mean
 * anything. GetSpawnPoint changes the checkpoint, as every call moves its index on.
 */
#include "match/arena/RespawnCheckpoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Vorn::Gameplay {

// The turn index and the progress are not copied.
RespawnCheckpoint& RespawnCheckpoint::operator=(const RespawnCheckpoint& other) {
    Engine::Behaviour::operator=(other);
    spawnPoints = other.spawnPoints;
    return *this;
}

const Engine::FieldTable& RespawnCheckpoint::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("spawnPoints", &RespawnCheckpoint::spawnPoints);
    return table;
}

void RespawnCheckpoint::OnInitialized() {
    UpdateProgressPoint();
    // Stable, so checkpoints with equal progress keep their order in the list.
    std::stable_sort(Spawned.begin(), Spawned.end(),
                     [](const RespawnCheckpoint* a, const RespawnCheckpoint* b) {
                         return a->progressPoint < b->progressPoint;
                     });
}

// Changes the sort key without sorting again; a caller that runs it after creation has to restore
// the list's order itself.
void RespawnCheckpoint::UpdateProgressPoint() {
    progressPoint = CalculateProgress ? CalculateProgress(transform()->position()) : 0.0f;
}

std::pair<Engine::Vector3, Engine::Quaternion> RespawnCheckpoint::GetSpawnPoint() {
    const Engine::Transform& place = *transform();
    if (spawnPoints.empty()) {
        if (!reportedNoPoints_) {
            reportedNoPoints_ = true;
            Engine::Debug::LogError("RespawnCheckpoint '" + gameObject()->name() +
                                    "' has no spawn points: racers respawn at its own place");
        }
        return {place.position(), place.rotation()};
    }
    const int count = static_cast<int>(spawnPoints.size());
    // Wraps after the last; an index left past a shortened list starts over too.
    spawnPointIndex = spawnPointIndex >= -1 && spawnPointIndex + 1 < count ? spawnPointIndex + 1 : 0;
    return {place.TransformPoint(spawnPoints[static_cast<std::size_t>(spawnPointIndex)]), place.rotation()};
}

} // namespace Vorn::Gameplay
