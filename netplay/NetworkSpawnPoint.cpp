/*
 * Keeps a list of spawn points and hands out a pose from it, at random or in turn for each id.
 * Points enter the list in Awake and leave in OnDestroy, and Get prunes it before choosing.
 * Callers must handle an empty result.
 */
#include "netplay/NetworkSpawnPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace Vorn::Networking {

void NetworkSpawnPoint::Awake() {
    if (std::find(Spawned.begin(), Spawned.end(), this) == Spawned.end()) {
        Spawned.push_back(this);
    }
    cursorDict.clear();
}

void NetworkSpawnPoint::OnDestroy() {
    std::erase(Spawned, this);
}

std::optional<NetworkSpawnPoint::Place> NetworkSpawnPoint::Get(int id) {
    // Walks backwards so that an erase shifts only entries already checked. OnDestroy may later
    // erase the same point harmlessly.
    for (std::size_t i = Spawned.size(); i-- > 0;) {
        if (Spawned[i]->IsDestroyRequested() || Spawned[i]->gameObject()->IsDestroyRequested()) {
            Spawned.erase(Spawned.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (Spawned.empty()) {
        return std::nullopt;
    }
    const auto place = [](const NetworkSpawnPoint* point) {
        return Place{point->transform()->position(), point->transform()->rotation()};
    };
    if (spawnMethod == SpawnMethod::Random) {
        return place(Spawned[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<std::int32_t>(Spawned.size())))]);
    }
    if (spawnMethod != SpawnMethod::RoundRobin) {
        return std::nullopt;
    }
    const int count = static_cast<int>(Spawned.size());
    // An id seen for the first time starts at index 0. The empty check above keeps the modulo
    // below from dividing by zero.
    int& cursor = cursorDict[id];
    cursor %= count; // a point may have gone since the cursor moved
    const int start = cursor;
    int found = -1;
    do {
        if (found >= 0) {
            break;
        }
        const auto& ids = Spawned[static_cast<std::size_t>(cursor)]->applicableIds;
        if (id < 0 || std::find(ids.begin(), ids.end(), id) != ids.end()) {
            found = cursor;
        }
        // Moves on even after a match, so the next call starts one further: with 3 points, a match
        // at 2 leaves the cursor at 0.
        cursor = (cursor + 1) % count;
    } while (cursor != start);
    if (found < 0) {
        Engine::Debug::LogError("Can't find spawn point for id");
        return std::nullopt;
    }
    return place(Spawned[static_cast<std::size_t>(found)]);
}

} // namespace Vorn::Networking
