#include "match/arena/ArenaTypes.h"

#include "engine/core/ComponentType.h"
#include "match/arena/AnimateUVTexture.h"
#include "match/arena/HeroForceVolume.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/Hero_VolumeTriggerUnityAction.h"
#include "match/arena/JointBrakeSFX.h"
#include "match/arena/JointBrakeUpdateIO.h"
#include "match/arena/KinematicObjectPuller.h"
#include "match/arena/ModeSpecificObjectList.h"
#include "match/arena/NetworkObstacleSpawner.h"
#include "match/arena/NetworkSceneObjectSpawner.h"
#include "match/arena/ObstacleSegment.h"
#include "match/arena/OvelPath.h"
#include "match/arena/PowerUpGroup.h"
#include "match/arena/PowerUpObject.h"
#include "match/arena/PullInteractableObjects.h"
#include "match/arena/RespawnCheckpoint.h"
#include "match/arena/RigidbodyFollowOvelPath.h"
#include "match/arena/RigidbodyFollowTransform.h"
#include "match/arena/RotateRigidbody.h"
#include "match/arena/VelocityLimiter.h"
#include "match/arena/WaterCollider.h"
#include "match/arena/YoyoRigidbody.h"
#include "ui/TweenSequences.h"

namespace Vorn::Gameplay {

void RegisterArenaTypes() {
    Engine::ComponentType::Of<JointBrakeSFX>();
    Engine::ComponentType::Of<JointBrakeUpdateIO>();
    Engine::ComponentType::Of<Hero_VolumeTrigger>();
    Engine::ComponentType::Of<Hero_VolumeTriggerUnityAction>();
    Engine::ComponentType::Of<YoyoRigidbody>();
    Engine::ComponentType::Of<RotateRigidbody>();
    Engine::ComponentType::Of<RigidbodyFollowTransform>();
    Engine::ComponentType::Of<NetworkSceneObjectSpawner>();
    Engine::ComponentType::Of<NetworkObstacleSpawner>();
    Engine::ComponentType::Of<ObstacleSegment>();
    Engine::ComponentType::Of<HeroForceVolume>();
    Engine::ComponentType::Of<ModeSpecificObjectList>();
    Engine::ComponentType::Of<AnimateUVTexture>();
    Engine::ComponentType::Of<OvelPath>();
    Engine::ComponentType::Of<RespawnCheckpoint>();
    Engine::ComponentType::Of<RigidbodyFollowOvelPath>();
    Engine::ComponentType::Of<VelocityLimiter>();
    Engine::ComponentType::Of<WaterCollider>();
    Engine::ComponentType::Of<KinematicObjectPuller>();
    Engine::ComponentType::Of<PullInteractableObjects>();
    Engine::ComponentType::Of<PowerUpObject>();
    Engine::ComponentType::Of<PowerUpGroup>();
    // The power-ups' appear and disappear animations, for arenas loaded without the UI's registration.
    Engine::ComponentType::Of<UI::ScaleTweenSequence>();
}

} // namespace Vorn::Gameplay
