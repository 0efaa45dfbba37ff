/*
 * Drives a looping sound from how far the wheel moved since the last frame. Awake checks the
 * source and picks a camera, Start may launch a coroutine that removes the sound for anyone but
 * the local player, and Update turns speed into volume and pitch. The source and this component
 * are removed together, whichever check fails.
 */
#include "paint/kinds/RollerWheelSfxUsingVelocity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/Hero.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

// Lists the tuning and the source; the transforms, the last position and the speed are filled at
// run time.
const Engine::FieldTable& RollerWheelSfxUsingVelocity::DesignerFields() {
    using T = RollerWheelSfxUsingVelocity;
    static const auto table = Engine::FieldTable()
                                  .Field("sfx", &T::sfx)
                                  .Field("localPlayerOnly", &T::localPlayerOnly)
                                  .Field("maxCameraDistance", &T::maxCameraDistance)
                                  .Field("groundRaycastDistance", &T::groundRaycastDistance)
                                  .Field("velocityRange", &T::velocityRange)
                                  .Field("volumeRange", &T::volumeRange)
                                  .Field("pitchRange", &T::pitchRange);
    return table;
}

// Accepts a missing source, since Awake also calls it when none is set.
void RollerWheelSfxUsingVelocity::RemoveWithSource() {
    if (Engine::AudioSource* source = sfx.Get()) {
        Engine::Object::Destroy(source);
    }
    Engine::Object::Destroy(this);
}

void RollerWheelSfxUsingVelocity::Awake() {
    trans = transform();
    // Starting from the current position keeps the first update from seeing a jump from the origin
    // as speed.
    prevPos = transform()->position();
    if (sfx == nullptr || sfx->clip() == nullptr) {
        Engine::Debug::LogError("RollerWheelSfxUsingVelocity.sfx.clip is not set");
        RemoveWithSource();
        return;
    }
    Engine::Camera* camera = Engine::Camera::main();
    // Without a main camera the first of the others serves. With none at all camTrans stays null,
    // and the sound is near only when localPlayerOnly is set.
    if (camera == nullptr) {
        const auto cameras = Engine::Camera::allCameras();
        camera = cameras.empty() ? nullptr : cameras.front();
    }
    if (camera != nullptr) {
        camTrans = camera->transform();
    }
    sfx->SetLoop(true);
}

void RollerWheelSfxUsingVelocity::Start() {
    if (localPlayerOnly && sfx != nullptr) {
        StartCoroutine(KeepForLocalPlayer());
    }
}

// Checks once a frame until the hero is ready, then decides once and ends. A ready hero without a
// character counts as not local.
Engine::Routine RollerWheelSfxUsingVelocity::KeepForLocalPlayer() {
    while (true) {
        const Character::Hero* hero = GetComponentInParent<Character::Hero>(true);
        if (hero != nullptr && hero->IsReady()) {
            const Networking::NetworkCharacter* character = hero->Character();
            if (character == nullptr || !character->isLocalPlayer()) {
                RemoveWithSource();
            }
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void RollerWheelSfxUsingVelocity::Update() {
    Engine::AudioSource* source = sfx.Get();
    Engine::Transform* wheel = trans.Get();
    if (source == nullptr || wheel == nullptr) {
        return;
    }
    const Vector3 position = wheel->position();
    // Height is dropped, so lifting or dropping the roller makes no rolling sound.
    const Vector3 moved(position.x - prevPos.x, 0.0f, position.z - prevPos.z);
    prevPos = position;
    const float frame = Engine::Time::deltaTime();
    // A frame of zero length gives speed 0 instead of a division by zero. Moving 0.03 in 0.02 s
    // gives 1.5, which the default range of 0 to 3 turns into t = 0.5, volume 0.5 and pitch 1.0.
    velocity = frame > 0.0f ? moved.Magnitude() / frame : 0.0f;
    const float t = Engine::Mathf::Clamp01(velocityRange.InverseLerp(velocity));
    float target = 0.0f;
    // Just the Environment layer counts as ground, within groundRaycastDistance below the wheel.
    const bool grounded = Engine::Physics::Raycast(position, Vector3::down, groundRaycastDistance,
                                                   Engine::LayerMask::GetMask({"Environment"}));
    const bool near =
        localPlayerOnly ||
        (camTrans != nullptr &&
         (camTrans->position() - Vector3(position.x, 0.0f, position.z)).Magnitude() <= maxCameraDistance);
    if (grounded && near) {
        target = volumeRange.Lerp(t);
    }
    // Half the gap closes each frame, whatever its length, so the fade is quicker at a higher
    // frame rate. From 0.8 with target 0 it goes 0.4, 0.2, 0.1 and falls below Audible on the
    // tenth frame.
    source->SetVolume(source->volume() + (target - source->volume()) * 0.5f);
    // Halving only creeps towards zero, so a threshold decides when the source starts and stops.
    if (source->volume() > Audible) {
        if (!source->isPlaying()) {
            source->Play();
        }
        source->SetPitch(pitchRange.Lerp(t));
    } else if (source->volume() < Audible && source->isPlaying()) {
        source->Stop();
    }
}

} // namespace Vorn::Gameplay::Weapons
