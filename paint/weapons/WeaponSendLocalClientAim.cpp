/*
 * Writes this frame's aim into the local player's outgoing input message. OnReady decides whether
 * the component lives at all and caches the hero's and the camera's transforms. OnUpdate finds the
 * input component once it exists, then picks one of two encodings: a target's controller id or a
 * world point. The point comes from GetCameraAimWorldPos, which casts a ray from the camera and
 * filters the hits.
 */
#include "paint/weapons/WeaponSendLocalClientAim.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/BodyPartController.h"
#include "hero/Hero.h"
#include "netcode/NetworkClient.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/PackedInput.h"
#include "paint/weapons/ProjectileIgnoredColliders.h"
#include "paint/weapons/WeaponAimAssist.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& WeaponSendLocalClientAim::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("settings", &WeaponSendLocalClientAim::settings)
                                  .Field("aimAssist", &WeaponSendLocalClientAim::aimAssist);
    return table;
}

// Copies the designer fields only. The camera, hero and input references belong to each instance
// and are found again at run time.
WeaponSendLocalClientAim& WeaponSendLocalClientAim::operator=(const WeaponSendLocalClientAim& other) {
    WeaponController::operator=(other);
    settings = other.settings;
    aimAssist = other.aimAssist;
    return *this;
}

void WeaponSendLocalClientAim::OnReady() {
    Character::Hero* hero = weapon ? weapon.Get()->Hero() : nullptr;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    // Checked before the base OnReady, so a component with no local hero to aim for goes away
    // without being set up.
    if (!Netcode::NetworkClient::active() || character == nullptr || !character->IsControlledLocally()) {
        Destroy();
        return;
    }
    WeaponController::OnReady();
    heroTrans = hero->transform();
    Engine::Camera* camera = Engine::Camera::main();
    // With no main camera the first listed one serves. With none at all camTransform stays null,
    // and GetCameraAimWorldPos then returns the zero vector.
    if (camera == nullptr) {
        const auto all = Engine::Camera::allCameras();
        camera = all.empty() ? nullptr : all.front();
    }
    camTransform = camera != nullptr ? camera->transform() : nullptr;
}

Vector3 WeaponSendLocalClientAim::GetCameraAimWorldPos() {
    const AimSettings aim = settings != nullptr ? settings->Settings() : AimSettings{};
    const Engine::Transform* camera = camTransform.Get();
    if (camera == nullptr) {
        return Vector3{};
    }
    const Vector3 c = camera->position();
    const Vector3 f = camera->forward();
    // The ray reaches 2 units past the aim distance. With a distance of 30, a surface at 31.5 is
    // still returned as hit, while a ray that meets nothing gives the point at 30. Trigger
    // colliders are hit as well.
    const int count =
        Engine::Physics::RaycastNonAlloc(c, f, raycastHits, aim.maxRaycastDistance + 2.0f,
                                         aim.layerMask.value, Engine::QueryTriggerInteraction::Collide);
    // The loop below takes the first acceptable hit, so the hits must run nearest first. Only the
    // first count entries are sorted; the rest of the buffer may hold hits from an earlier frame.
    std::sort(
        raycastHits.begin(), raycastHits.begin() + count,
        [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) { return a.distance < b.distance; });
    const Engine::Transform* own = heroTrans.Get();
    const Character::Hero* ownHero = weapon ? weapon->Hero() : nullptr;
    for (int i = 0; i < count; ++i) {
        const Engine::RaycastHit& hit = raycastHits[static_cast<std::size_t>(i)];
        const Engine::Transform* touched = hit.collider != nullptr ? hit.collider->transform() : nullptr;
        const Character::BodyPartController* part =
            Character::BodyPartController::Spawned.Find(hit.transform());
        // Two tests find the own hero: the collider sits under the hero's transform, or the hit
        // transform is a spawned body part that names this hero. The second also catches parts
        // that are not children of that transform.
        const bool ownBody = own != nullptr && ((touched != nullptr && touched->IsChildOf(own)) ||
                                                (part != nullptr && part->hero.Get() == ownHero));
        // The squared distance is compared, which saves a root: the limit 3.24 is 1.8 squared. A
        // hit 1.5 away gives 2.25 and is passed over; one 2 away gives 4 and counts.
        if (!ownBody && (hit.point - c).SqrMagnitude() >= MinHitDistanceSqr &&
            !ProjectileIgnoredColliders::Contains(hit.collider)) {
            return hit.point;
        }
    }
    return c + f * aim.maxRaycastDistance;
}

void WeaponSendLocalClientAim::OnUpdate() {
    // The local player may not exist yet, so the lookup is repeated each frame until it succeeds;
    // until then no aim is written.
    if (netInput == nullptr) {
        Networking::NetworkPlayer* local = Networking::NetworkPlayer::Local();
        netInput = local != nullptr ? local->GetComponent<Networking::NetworkInput>() : nullptr;
        if (netInput == nullptr) {
            return;
        }
    }
    Networking::InputMessage& input = netInput->Input;
    const WeaponAimAssist* assist = aimAssist.Get();
    if (assist != nullptr && assist->IsAutoAiming) {
        // The message is kept between frames, so each branch sets its own flag and clears the
        // other. A flag left over from the last frame would announce both encodings at once.
        input.SetFlag(Networking::PackedInput::AimShortXYZ, false);
        input.SetFlag(Networking::PackedInput::AimByte, true);
        input.aimByte = assist->ClosestTargetControllerId;
        return;
    }
    input.SetFlag(Networking::PackedInput::AimShortXYZ, true);
    input.SetFlag(Networking::PackedInput::AimByte, false);
    input.aim = GetCameraAimWorldPos();
}

} // namespace Vorn::Gameplay::Weapons
