/*
 * Starts and stops a group of moving props and spawners as heroes enter and leave a volume. The
 * enter, exit and disable callbacks each let the base class act first, then go through PlayAll or
 * StopAll to SetRunning, the one place that touches the props. SetRunning can be repeated with the
 * same value, so callers need not track whether the segment already runs.
 */
#include "match/arena/ObstacleSegment.h"

#include "match/arena/NetworkObstacleSpawner.h"
#include "match/arena/RigidbodyFollowPosition.h"
#include "match/arena/RotateRigidbody.h"
#include "match/arena/YoyoRigidbody.h"

namespace Vorn::Gameplay {
namespace {

template <class T>
void EnableAll(const std::vector<Engine::Ref<T>>& components, bool enabled) {
    for (const auto& component : components) {
        if (component) {
            component->SetEnabled(enabled);
        }
    }
}

} // namespace

const Engine::FieldTable& ObstacleSegment::DesignerFields() {
    static const auto table = Engine::FieldTable(&Hero_VolumeTrigger::DesignerFields())
                                  .Field("yoyoRigids", &ObstacleSegment::yoyoRigids)
                                  .Field("rotateRigids", &ObstacleSegment::rotateRigids)
                                  .Field("rigidFollowTarget", &ObstacleSegment::rigidFollowTarget)
                                  .Field("spawners", &ObstacleSegment::spawners);
    return table;
}

void ObstacleSegment::Awake() {
    Hero_VolumeTrigger::Awake();
    for (const auto& yoyo : yoyoRigids) {
        if (yoyo) {
            // Keeps the yoyos from starting by themselves, which leaves SetRunning in charge of
            // them.
            yoyo->playOnStart = false;
        }
    }
    // Nothing runs yet; every yoyo is still idle.
    SetRunning(false);
}

void ObstacleSegment::OnDisable() {
    Hero_VolumeTrigger::OnDisable();
    // Stops everything whoever is still inside, since a disabled segment cannot count on a later
    // exit.
    StopAll();
}

void ObstacleSegment::OnVolumeEnter(Hero* hero) {
    Hero_VolumeTrigger::OnVolumeEnter(hero);
    // Called for every hero who enters; for the second and later ones the yoyos are already moving
    // and are left alone.
    PlayAll();
}

void ObstacleSegment::OnVolumeExit(Hero* hero) {
    Hero_VolumeTrigger::OnVolumeExit(hero);
    // Read after the base has handled the exit. With two heroes inside, the first to leave stops
    // nothing.
    if (InsideVolume.empty()) {
        StopAll();
    }
}

void ObstacleSegment::PlayAll() {
    SetRunning(true);
}

void ObstacleSegment::StopAll() {
    SetRunning(false);
}

void ObstacleSegment::SetRunning(bool running) {
    for (const auto& yoyo : yoyoRigids) {
        if (!yoyo) {
            continue;
        }
        // Any state but Disabled counts as moving, so Play is not called on a yoyo in mid-course,
        // nor Stop on an idle one.
        const bool idle = yoyo->m_state == YoYoState::Disabled;
        if (running && idle) {
            yoyo->Play();
        } else if (!running && !idle) {
            yoyo->Stop();
        }
    }
    for (const auto& spawner : spawners) {
        if (spawner) {
            spawner->SetActivity(running);
        }
    }
    EnableAll(rigidFollowTarget, running);
    EnableAll(rotateRigids, running);
}

} // namespace Vorn::Gameplay
