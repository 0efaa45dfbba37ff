#include "match/arena/RespawnCheckpoint.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Vorn::Gameplay {

RespawnCheckpoint& RespawnCheckpoint::operator=(const RespawnCheckpoint& other) {
    Engine::Behaviour::operator=(other);
    spawnPoints = other.spawnPoints;
    return *this;
}

const Engine::FieldTable& RespawnCheckpoint::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("spawnPoints", &RespawnCheckpoint::spawnPoints);
    return table;
}

void RespawnCheckpoint::Start() {
    progressPoint = CalculateProgress ? CalculateProgress(transform()->position()) : 0.0f;
    std::stable_sort(Spawned.begin(), Spawned.end(),
                     [](const RespawnCheckpoint* a, const RespawnCheckpoint* b) {
                         return a->progressPoint < b->progressPoint;
                     });
}

std::pair<Engine::Vector3, Engine::Quaternion> RespawnCheckpoint::GetSpawnPoint() {
    std::vector<Engine::Transform*> live;
    for (const auto& point : spawnPoints) {
        if (point) {
            live.push_back(point.Get());
        }
    }
    if (live.empty()) {
        return {transform()->position(), transform()->rotation()};
    }
    Engine::Transform* point = live[next_ % live.size()];
    next_ = (next_ + 1) % live.size();
    return {point->position(), point->rotation()};
}

} // namespace Vorn::Gameplay
