#pragma once
// A race respawn point: when it is created it takes its own progress on the course and sorts the
// class-wide list of live respawn points by progress, lowest first, so a whole course ends up ordered
// from start to finish. It hands out its spawn points in turn, so racers who come back together do not
// land on one another. Placed by the course's designers.

#include "engine/core/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {

class RespawnCheckpoint : public SharedUtility::MonoSpawnable<RespawnCheckpoint> {
    ENGINE_TYPE("Vorn.Gameplay.RespawnCheckpoint")
public:
    RespawnCheckpoint() = default;
    RespawnCheckpoint& operator=(const RespawnCheckpoint& other);

    /// Its own progress on the course, set when it is created.
    float progressPoint = 0.0f;
    /// In the checkpoint's local space.
    std::vector<Engine::Vector3> spawnPoints{{0.0f, 1.0f, 0.0f}, {-3.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 0.0f}};
    /// The last spawn point handed out.
    int spawnPointIndex = -1;

    /// The course's progress of a world position; filled by the race (0 everywhere while empty).
    static inline std::function<float(const Engine::Vector3&)> CalculateProgress;

    void UpdateProgressPoint();
    /// The next spawn point in world space, with the checkpoint's own rotation. Without spawn points
    /// (a designer slip, reported once) its own place.
    std::pair<Engine::Vector3, Engine::Quaternion> GetSpawnPoint();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialized() override;

private:
    bool reportedNoPoints_ = false;
};

} // namespace Vorn::Gameplay
