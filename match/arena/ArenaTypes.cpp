#include "match/arena/AnimateUVTexture.h"
#include "match/arena/ArenaProps.h"
#include "match/arena/ArenaTypes.h"
#include "match/arena/BillboardSignUVAnimator.h"
#include "match/arena/DinosaurTrap.h"
#include "match/arena/GridSheetAnimator.h"
#include "match/arena/HeroForceVolume.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/Hero_VolumeTriggerUnityAction.h"
#include "match/arena/JointBrakeSFX.h"
#include "match/arena/JointBrakeUpdateIO.h"
#include "match/arena/ModeSpecificObjectList.h"
#include "match/arena/NetworkObstacleSpawner.h"
#include "match/arena/NetworkPathFollower.h"
#include "match/arena/NetworkSceneObjectSpawner.h"
#include "match/arena/ObstacleSegment.h"
#include "match/arena/OvelPath.h"
#include "match/arena/PathFollowerTrack.h"
#include "match/arena/PathFollowerTrackGroup.h"
#include "match/arena/PathRenderer.h"
#include "match/arena/PhysicsObject.h"
#include "match/arena/RespawnCheckpoint.h"
#include "match/arena/RigidbodyFollowPosition.h"
#include "match/arena/RooftopHelicopterFX.h"
#include "match/arena/Rope.h"
#include "match/arena/RotateRigidbody.h"
#include "match/arena/ScrollUVTexture.h"
#include "match/arena/TransformVisuals.h"
#include "match/arena/TurbinePlantFX.h"
#include "match/arena/TurbinePlantWind.h"
#include "match/arena/VehicleDangerSignBlinker.h"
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
    Engine::ComponentType::Of<RopeWithPositions>();
    Engine::ComponentType::Of<RopeWithTransforms>();
    Engine::ComponentType::Of<ScrollUVTexture>();
    Engine::ComponentType::Of<ScrollUVTextureRawImage>();
    Engine::ComponentType::Of<DrawLineBetweenTransforms>();
    Engine::ComponentType::Of<ConstantTransformRotation>();
    Engine::ComponentType::Of<FakeWheelController>();
    Engine::ComponentType::Of<GridSheetAnimator>();
    Engine::ComponentType::Of<BillboardSignUVAnimator>();
    Engine::ComponentType::Of<PathRenderer>();
    Engine::ComponentType::Of<SpringRenderer>();
    Engine::ComponentType::Of<TurbinePlantWind>();
    Engine::ComponentType::Of<TurbinePlantWindObject>();
    Engine::ComponentType::Of<TurbinePlantWindController>();
    Engine::ComponentType::Of<TurbinePlantWindVentObject>();
    Engine::ComponentType::Of<TurbinePlantFX>();
    Engine::ComponentType::Of<RooftopHelicopterFX>();
    Engine::ComponentType::Of<MayParkRotateCylinder>();
    Engine::ComponentType::Of<SpaceStationObjectRespawnPoint>();
    Engine::ComponentType::Of<SpaceStationFloatingObjects>();
    Engine::ComponentType::Of<TransformWithPerlinNoise>();
    Engine::ComponentType::Of<DinosaurTrap>();
    Engine::ComponentType::Of<NetworkPathFollower>();
    Engine::ComponentType::Of<PathFollowerTrack>();
    Engine::ComponentType::Of<PathFollowerTrackGroup>();
    Engine::ComponentType::Of<VehicleDangerSignBlinker>();
}

} // namespace Vorn::Gameplay
