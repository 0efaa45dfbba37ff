#pragma once
// A scene marker for a hero's spawn place (its transform's position and rotation) serving a list of team
// ids. The class-wide provider hands out the points serving a team in turn, with one cursor per id; a
// point that wakes starts every id's round again from the first point. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "netplay/SpawnMethod.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Vorn::Networking {

class NetworkSpawnPoint : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Networking.NetworkSpawnPoint")
public:
    struct Place {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };

    /// The team ids this point serves; designer-set.
    std::vector<int> applicableIds;

    static inline std::vector<NetworkSpawnPoint*> Spawned;
    static inline SpawnMethod spawnMethod = SpawnMethod::RoundRobin;
    /// Per id, the index in Spawned where the next search starts.
    static inline std::map<int, int> cursorDict;

    /// The default provider: a negative id accepts every point; none when no point serves the id.
    static std::optional<Place> Get(int id);
    /// What the match calls; Get unless replaced.
    static inline std::function<std::optional<Place>(int)> Provide = &NetworkSpawnPoint::Get;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vorn::Networking
