/*
 * Guides the local hero to a target: it switches scene objects for the walk, hands the target to
 * the guide path and checks the distance once per frame. On arrival it clears the path, switches
 * the objects back and moves the spawn point before it calls Finish.
 */
#include "missions/tutorial/TutorialTaskWalkToPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "missions/tutorial/TutorialGeometry.h"
#include "missions/tutorial/TutorialPlayerPath.h"
#include "missions/tutorial/TutorialPlayers.h"
#include "netplay/NetworkSpawnPoint.h"

namespace Vorn::Gameplay::Tutorial {

TutorialTaskWalkToPoint& TutorialTaskWalkToPoint::operator=(const TutorialTaskWalkToPoint& other) {
    TutorialTask::operator=(other);
    targetPoint = other.targetPoint;
    targetRadius = other.targetRadius;
    enableWhenWalking = other.enableWhenWalking;
    disableWhenWalking = other.disableWhenWalking;
    spawnPointToMove = other.spawnPointToMove;
    return *this;
}

const Engine::FieldTable& TutorialTaskWalkToPoint::DesignerFields() {
    static const auto table = Engine::FieldTable(&TutorialTask::DesignerFields())
                                  .Field("targetPoint", &TutorialTaskWalkToPoint::targetPoint)
                                  .Field("targetRadius", &TutorialTaskWalkToPoint::targetRadius)
                                  .Field("enableWhenWalking", &TutorialTaskWalkToPoint::enableWhenWalking)
                                  .Field("disableWhenWalking", &TutorialTaskWalkToPoint::disableWhenWalking)
                                  .Field("spawnPointToMove", &TutorialTaskWalkToPoint::spawnPointToMove);
    return table;
}

// Sets fixed states and does not restore earlier ones: after the walk, the first list is inactive
// and the second active. The second loop wins for an object in both lists.
void TutorialTaskWalkToPoint::SetWalking(bool walking) {
    for (const auto& object : enableWhenWalking) {
        if (object) {
            object->SetActive(walking);
        }
    }
    for (const auto& object : disableWhenWalking) {
        if (object) {
            object->SetActive(!walking);
        }
    }
}

Engine::Routine TutorialTaskWalkToPoint::Coroutine() {
    SetWalking(true);
    TutorialPlayerPath* path = TutorialPlayerPath::Inst();
    if (path != nullptr) {
        path->target = targetPoint;
    }
    // Only logged: the loop below cannot end until a target is set.
    if (!targetPoint) {
        Engine::Debug::LogError("Walk task " + gameObject()->name() + " has no target point");
    }
    while (true) {
        const auto pelvis = LocalPelvis();
        // Target and pelvis are read anew each frame, so a moving target is followed and a missing
        // hero just means waiting. The limit is inclusive: at radius 1.2, a distance of exactly
        // 1.2 counts.
        if (pelvis && targetPoint && HorizontalDistance(*pelvis, targetPoint->position()) <= targetRadius) {
            break;
        }
        co_await Engine::NextFrame{};
    }
    // Looked up again because the path object may have been replaced or destroyed during the walk.
    if (path = TutorialPlayerPath::Inst(); path != nullptr) {
        path->target.Reset();
    }
    SetWalking(false);
    if (Networking::NetworkSpawnPoint* point = spawnPointToMove.Get()) {
        // targetPoint can be used unchecked: the loop ends only with it set, and no wait follows.
        const Engine::Vector3 reached = targetPoint->position();
        Engine::Transform* moved = point->transform();
        // Keeps the spawn point's own height: a point at y = 0.5 and a target at (3, 2, 7) give
        // (3, 0.5, 7).
        moved->SetPosition(Engine::Vector3(reached.x, moved->position().y, reached.z));
    }
    Finish();
}

} // namespace Vorn::Gameplay::Tutorial
