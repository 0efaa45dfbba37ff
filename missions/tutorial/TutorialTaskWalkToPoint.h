#pragma once
// A tutorial task that guides the player to a point: the guide line leads there and the task finishes
// when the local hero's pelvis is within the radius on the ground plane. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "missions/tutorial/CoroutineTutorialTask.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Vorn::Networking {
class NetworkSpawnPoint;
}

namespace Vorn::Gameplay::Tutorial {

class TutorialTaskWalkToPoint : public CoroutineTutorialTask {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialTaskWalkToPoint")
public:
    Engine::Ref<Engine::Transform> targetPoint;
    /// Horizontal distance (m) at which the point counts as reached.
    float targetRadius = 1.2f;
    std::vector<Engine::Ref<Engine::GameObject>> enableWhenWalking;
    std::vector<Engine::Ref<Engine::GameObject>> disableWhenWalking;
    /// Moved onto the reached point, when set: the hero respawns there.
    Engine::Ref<Networking::NetworkSpawnPoint> spawnPointToMove;

    TutorialTaskWalkToPoint& operator=(const TutorialTaskWalkToPoint& other);
    static const Engine::FieldTable& DesignerFields();

protected:
    Engine::Routine Coroutine() override;

private:
    void SetWalking(bool walking);
};

} // namespace Vorn::Gameplay::Tutorial
