/*
 * Calls ComponentType::Of for the arena component classes and for one tween component of the UI.
 * The template argument alone names the class, which is why the headers are all gathered here:
 * this one function has to see the definition of every class it lists. No call passes anything on
 * to the next and the results are dropped, so the function matters purely for its effect on the
 * engine's type registry.
 */
#include "match/arena/ArenaTypes.h"

#include "match/arena/ArenaProps.h"
#include "match/arena/DinosaurTrap.h"
#include "match/arena/HeroForceVolume.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/Hero_VolumeTriggerUnityAction.h"
#include "match/arena/JointBrakeSFX.h"
#include "match/arena/JointBrakeUpdateIO.h"
#include "match/arena/KinematicObjectPuller.h"
#include "match/arena/ModeSpecificObjectList.h"
#include "match/arena/NetworkObstacleSpawner.h"
#include "match/arena/NetworkPathFollower.h"
#include "match/arena/NetworkSceneObjectSpawner.h"
#include "match/arena/ObstacleSegment.h"
#include "match/arena/OvelPath.h"
#include "match/arena/PathFollowerTrack.h"
#include "match/arena/PathFollowerTrackGroup.h"
#include "match/arena/PhysicsObject.h"
#include "match/arena/PowerUpGroup.h"
#include "match/arena/PowerUpObject.h"
#include "match/arena/PracticeRoomPunchingBag.h"
#include "match/arena/PullInteractableObjects.h"
#include "match/arena/RespawnCheckpoint.h"
#include "match/arena/RigidbodyFollowOvelPath.h"
#include "match/arena/RigidbodyFollowPosition.h"
#include "match/arena/RigidbodyFollowTransform.h"
#include "match/arena/RooftopHelicopter.h"
#include "match/arena/Rope.h"
#include "match/arena/RotateRigidbody.h"
#include "match/arena/TurbinePlantWind.h"
#include "match/arena/VelocityLimiter.h"
#include "match/arena/WaterCollider.h"
#include "match/arena/YoyoActionTrigger.h"
#include "match/arena/YoyoMeshLink.h"
#include "match/arena/YoyoMovePathRigidbody.h"
#include "match/arena/YoyoMoveRigidbody.h"
#include "match/arena/YoyoRigidbody.h"
#include "match/arena/YoyoRotateRigidbody.h"
#include "match/arena/YoyoVolumeTrigger.h"
#include "ui/TweenSequences.h"

namespace Vorn::Gameplay {

// Run this before reading scene or template files that contain arena components. A new arena
// component needs both its include above and a line here, because the list is written out by hand
// and nothing in this function discovers classes by itself.
void RegisterArenaTypes() {
    Engine::ComponentType::Of<JointBrakeSFX>();
    Engine::ComponentType::Of<JointBrakeUpdateIO>();
    // DinosaurTrap looks for this type among its children when it wakes, so a trap read from a
    // scene file depends on this entry as well as its own.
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
    Engine::ComponentType::Of<RigidbodyFollowTransform>();
    Engine::ComponentType::Of<NetworkSceneObjectSpawner>();
    Engine::ComponentType::Of<NetworkObstacleSpawner>();
    Engine::ComponentType::Of<ObstacleSegment>();
    Engine::ComponentType::Of<HeroForceVolume>();
    Engine::ComponentType::Of<ModeSpecificObjectList>();
    Engine::ComponentType::Of<OvelPath>();
    Engine::ComponentType::Of<RespawnCheckpoint>();
    Engine::ComponentType::Of<RopeWithPositions>();
    Engine::ComponentType::Of<RopeWithTransforms>();
    Engine::ComponentType::Of<TurbinePlantWind>();
    Engine::ComponentType::Of<TurbinePlantWindObject>();
    Engine::ComponentType::Of<TurbinePlantWindController>();
    Engine::ComponentType::Of<TurbinePlantWindVentObject>();
    Engine::ComponentType::Of<RooftopHelicopter>();
    // This class and the next three are declared together in ArenaProps.h, so one include serves
    // four calls; do not expect includes and calls to pair up one to one.
    Engine::ComponentType::Of<MayParkRotateCylinder>();
    // SpaceStationFloatingObjects keeps references to these points as a designer field, so an
    // arena that uses the one needs the other registered too.
    Engine::ComponentType::Of<SpaceStationObjectRespawnPoint>();
    Engine::ComponentType::Of<SpaceStationFloatingObjects>();
    Engine::ComponentType::Of<TransformWithPerlinNoise>();
    Engine::ComponentType::Of<DinosaurTrap>();
    Engine::ComponentType::Of<RigidbodyFollowOvelPath>();
    Engine::ComponentType::Of<VelocityLimiter>();
    Engine::ComponentType::Of<WaterCollider>();
    Engine::ComponentType::Of<KinematicObjectPuller>();
    Engine::ComponentType::Of<PullInteractableObjects>();
    Engine::ComponentType::Of<PowerUpObject>();
    Engine::ComponentType::Of<PowerUpGroup>();
    // The power-ups' appear and disappear animations, for arenas loaded without the UI's registration.
    Engine::ComponentType::Of<UI::ScaleTweenSequence>();
    // Arena classes again from here on; the tween sequence is the only UI type in the list.
    Engine::ComponentType::Of<PracticeRoomPunchingBag>();
    Engine::ComponentType::Of<NetworkPathFollower>();
    Engine::ComponentType::Of<PathFollowerTrack>();
    Engine::ComponentType::Of<PathFollowerTrackGroup>();
}

} // namespace Vorn::Gameplay
