#pragma once
// A stretch of course whose moving props and obstacle spawners run only while at least one hero is inside
// its presence volume: they start with the first hero in and stop when the last one leaves (or the
// segment is switched off). Presence is polled on the authority only.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "match/arena/Hero_VolumeTrigger.h"

#include <vector>

namespace Vorn::Gameplay {

class NetworkObstacleSpawner;
class RigidbodyFollowPosition;
class RotateRigidbody;
class YoyoRigidbody;

class ObstacleSegment : public Hero_VolumeTrigger {
    ENGINE_TYPE("Vorn.Gameplay.ObstacleSegment")
public:
    std::vector<Engine::Ref<YoyoRigidbody>> yoyoRigids;
    std::vector<Engine::Ref<RotateRigidbody>> rotateRigids;
    std::vector<Engine::Ref<RigidbodyFollowPosition>> rigidFollowTarget;
    std::vector<Engine::Ref<NetworkObstacleSpawner>> spawners;

    void PlayAll();
    void StopAll();

    void OnVolumeEnter(Hero* hero) override;
    void OnVolumeExit(Hero* hero) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetRunning(bool running);
};

} // namespace Vorn::Gameplay
