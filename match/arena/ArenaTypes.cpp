#include "match/arena/ArenaTypes.h"

#include "engine/core/ComponentType.h"
#include "match/arena/AnimateUVTexture.h"
#include "match/arena/HeroForceVolume.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/Hero_VolumeTriggerUnityAction.h"
#include "match/arena/JointBrakeSFX.h"
#include "match/arena/JointBrakeUpdateIO.h"
#include "match/arena/ModeSpecificObjectList.h"
#include "match/arena/NetworkObstacleSpawner.h"
#include "match/arena/NetworkSceneObjectSpawner.h"
#include "match/arena/ObstacleSegment.h"
#include "match/arena/OvelPath.h"
#include "match/arena/RespawnCheckpoint.h"
#include "match/arena/RigidbodyFollowPosition.h"
#include "match/arena/RotateRigidbody.h"
#include "match/arena/PhysicsObject.h"
#include "match/arena/YoyoActionTrigger.h"
#include "match/arena/YoyoMeshLink.h"
#include "match/arena/YoyoMovePathRigidbody.h"
#include "match/arena/YoyoMoveRigidbody.h"
#include "match/arena/YoyoRigidbody.h"
#include "match/arena/YoyoRotateRigidbody.h"
#include "match/arena/YoyoVolumeTrigger.h"

namespace Vorn::Gameplay {

void RegisterArenaTypes() {
    Engine::ComponentType::Of<JointBrakeSFX>();
    Engine::ComponentType::Of<JointBrakeUpdateIO>();
    Engine::ComponentType::Of<Hero_VolumeTrigger>();
    Engine::ComponentType::Of<Hero_VolumeTriggerUnityAction>();
    Engine::ComponentType::Of<PhysicsObject>();
    Engine::ComponentType::Of<YoyoRigidbody>();
    Engine::ComponentType::Of<YoyoMoveRigidbody>();
    Engine::ComponentType::Of<YoyoMovePathRigidbody>();
    Engine::ComponentType::Of<YoyoRotateRigidbody>();
    Engine::ComponentType::Of<YoyoActionTrigger>();
    Engine::ComponentType::Of<YoyoMeshLink>();
    Engine::ComponentType::Of<YoyoVolumeTrigger>();
    Engine::ComponentType::Of<RotateRigidbody>();
    Engine::ComponentType::Of<RigidbodyFollowPosition>();
    Engine::ComponentType::Of<NetworkSceneObjectSpawner>();
    Engine::ComponentType::Of<NetworkObstacleSpawner>();
    Engine::ComponentType::Of<ObstacleSegment>();
    Engine::ComponentType::Of<HeroForceVolume>();
    Engine::ComponentType::Of<ModeSpecificObjectList>();
    Engine::ComponentType::Of<AnimateUVTexture>();
    Engine::ComponentType::Of<OvelPath>();
    Engine::ComponentType::Of<RespawnCheckpoint>();
}

} // namespace Vorn::Gameplay
