#pragma once
// A race respawn point: at start-up it takes its own progress on the course and sorts the class-wide list
// of live respawn points by progress, lowest first. It hands out its spawn points in turn (its own place
// when it lists none). Placed by the course's designers.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
}

namespace Vorn::Gameplay {

class RespawnCheckpoint : public SharedUtility::MonoSpawnable<RespawnCheckpoint> {
    ENGINE_TYPE("Vorn.Gameplay.RespawnCheckpoint")
public:
    RespawnCheckpoint() = default;
    RespawnCheckpoint& operator=(const RespawnCheckpoint& other);

    std::vector<Engine::Ref<Engine::Transform>> spawnPoints;
    /// Its own progress on the course, set at start-up.
    float progressPoint = 0.0f;

    /// The course's progress of a world position; filled by the race (0 everywhere while empty).
    static inline std::function<float(const Engine::Vector3&)> CalculateProgress;

    /// The next spawn point, cycling, as a world position and rotation.
    std::pair<Engine::Vector3, Engine::Quaternion> GetSpawnPoint();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;

private:
    std::size_t next_ = 0;
};

} // namespace Vorn::Gameplay
