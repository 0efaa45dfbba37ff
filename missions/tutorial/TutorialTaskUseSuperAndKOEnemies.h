#pragma once
// The tutorial fight that teaches the Super: bots appear around the player, the Super is charged and its
// button taught, and the task ends (and removes itself) once every bot is down and no star is left
// lying. Main thread, on the phone that hosts the tutorial.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "missions/tutorial/TutorialFightTask.h"
#include "models/MinMaxFloat.h"

#include <optional>
#include <vector>

namespace Vorn::Networking {
class NetworkSpawnPoint;
}

namespace Vorn::Gameplay::Tutorial {

class TutorialTaskUseSuperAndKOEnemies : public TutorialFightTask {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialTaskUseSuperAndKOEnemies")
public:
    static constexpr float FullEnergy = 100.0f;

    /// Spoken over the player's own hero after the bots' lines, when set.
    Engine::Ref<TutorialEnemyMonolog> playerMonolog;
    /// The spawn points stay inside it; set by code (scene files cannot name an optional box yet).
    std::optional<Engine::Bounds> spawnArroundPlayerBoundaries;
    /// The turns over which the spawn points are spread.
    Lumio::Shared::Models::MinMaxFloat spawnArroundPlayerRadiusRange{0.0f, 1.0f};
    std::vector<Engine::Ref<Networking::NetworkSpawnPoint>> spawnArroundPlayer;

    TutorialTaskUseSuperAndKOEnemies& operator=(const TutorialTaskUseSuperAndKOEnemies& other);
    static const Engine::FieldTable& DesignerFields();

    /// Moves the spawn points around the local hero, facing it.
    void PlaceSpawnPoints();

protected:
    Engine::Routine Coroutine() override;
    void OnFinish() override;
};

} // namespace Vorn::Gameplay::Tutorial
