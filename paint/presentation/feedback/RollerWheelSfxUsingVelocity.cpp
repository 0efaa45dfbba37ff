/*
 * Fades a looping sound in and out and bends its pitch by how fast its object moves along the
 * ground. Awake checks the clip and finds a camera, and Start may launch a coroutine that removes
 * the sound if the hero is not controlled locally. Update then measures the speed from the change
 * in position, so it needs the prevPos left by Awake or by the frame before.
 */
#include "paint/presentation/feedback/RollerWheelSfxUsingVelocity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/Constants.h"
#include "hero/Hero.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& RollerWheelSfxUsingVelocity::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("sfx", &RollerWheelSfxUsingVelocity::sfx)
            .Field("localPlayerOnly", &RollerWheelSfxUsingVelocity::localPlayerOnly)
            .Field("maxCameraDistance", &RollerWheelSfxUsingVelocity::maxCameraDistance)
            .Field("groundRaycastDistance", &RollerWheelSfxUsingVelocity::groundRaycastDistance)
            .Field("velocityRange", &RollerWheelSfxUsingVelocity::velocityRange)
            .Field("volumeRange", &RollerWheelSfxUsingVelocity::volumeRange)
            .Field("pitchRange", &RollerWheelSfxUsingVelocity::pitchRange);
    return table;
}

RollerWheelSfxUsingVelocity&
RollerWheelSfxUsingVelocity::operator=(const RollerWheelSfxUsingVelocity& other) {
    // Only the base part and the designer fields are copied; the cached transforms, previous
    // position and measured speed stay the target's own.
    Engine::Behaviour::operator=(other);
    sfx = other.sfx;
    localPlayerOnly = other.localPlayerOnly;
    maxCameraDistance = other.maxCameraDistance;
    groundRaycastDistance = other.groundRaycastDistance;
    velocityRange = other.velocityRange;
    volumeRange = other.volumeRange;
    pitchRange = other.pitchRange;
    return *this;
}

void RollerWheelSfxUsingVelocity::RemoveWithSource() {
    // Awake also comes here when no source is set.
    if (Engine::AudioSource* source = sfx.Get()) {
        Engine::Object::Destroy(source);
    }
    Engine::Object::Destroy(this);
}

void RollerWheelSfxUsingVelocity::Awake() {
    Engine::AudioSource* source = sfx.Get();
    if (source == nullptr || source->clip() == nullptr) {
        Engine::Debug::LogError("RollerWheelSfxUsingVelocity.sfx.clip is not set");
        RemoveWithSource();
        return;
    }
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        // Without a main camera the first of the others serves. With none at all, a sound that is
        // not for the local player only stays silent.
        const auto all = Engine::Camera::allCameras();
        camera = all.empty() ? nullptr : all.front();
    }
    camTrans = camera != nullptr ? camera->transform() : nullptr;
    trans = transform();
    // Keeps the first Update from measuring a jump from the origin.
    prevPos = transform()->position();
    source->SetLoop(true);
}

void RollerWheelSfxUsingVelocity::Start() {
    if (localPlayerOnly) {
        StartCoroutine(KeepForLocalPlayer());
    }
}

Engine::Routine RollerWheelSfxUsingVelocity::KeepForLocalPlayer() {
    Engine::Ref<Character::Hero> hero = GetComponentInParent<Character::Hero>(true);
    // The hero is held by reference across frames, so one destroyed while waiting ends the loop
    // and the sound is removed, as it is when no parent has a hero.
    while (hero != nullptr && !hero.Get()->IsReady()) {
        co_await Engine::NextFrame{};
    }
    Networking::NetworkCharacter* character = hero != nullptr ? hero.Get()->Character() : nullptr;
    if (character == nullptr || !character->IsControlledLocally()) {
        RemoveWithSource();
    }
}

void RollerWheelSfxUsingVelocity::Update() {
    Engine::AudioSource* source = sfx.Get();
    const Engine::Transform* own = trans.Get();
    if (source == nullptr || own == nullptr) {
        return;
    }
    const Vector3 position = own->position();
    Vector3 moved = position - prevPos;
    // Height is dropped, so falling or jumping adds no speed.
    moved.y = 0.0f;
    prevPos = position;
    const float frame = Engine::Time::deltaTime();
    // A frame of zero length would divide by zero. Moving 0.1 in 0.02 seconds gives a speed of 5.
    velocity = frame > 0.0f ? moved.Magnitude() / frame : 0.0f;
    const float t = std::clamp(velocityRange.InverseLerp(velocity), 0.0f, 1.0f);
    float target = 0.0f;
    Engine::RaycastHit ground;
    // With no ground within reach the target stays 0 and the sound fades out.
    if (Engine::Physics::Raycast(position, Vector3::down, ground, groundRaycastDistance,
                                 Character::Constants::Layers::EnvironmentShifted(),
                                 Engine::QueryTriggerInteraction::UseGlobal)) {
        // A sound for the local player only counts as near without a distance check.
        bool near = localPlayerOnly;
        if (const Engine::Transform* camera = camTrans.Get(); !near && camera != nullptr) {
            // The wheel's height is taken as 0 but the camera's is kept, so a camera 3 up and 4
            // across is 5 away. Comparing squares saves the root.
            const Vector3 atGround{position.x, 0.0f, position.z};
            near = (camera->position() - atGround).SqrMagnitude() <= maxCameraDistance * maxCameraDistance;
        }
        target = near ? volumeRange.Lerp(t) : 0.0f;
    }
    // Covers half of the remaining gap each frame: towards 0.8 from silence the volume goes 0.4,
    // 0.6, 0.7.
    source->SetVolume(source->volume() + (target - source->volume()) * 0.5f);
    // Halving only creeps towards 0, so the loop is stopped below a threshold instead of at
    // silence. A volume exactly at Audible changes nothing.
    if (source->volume() > Audible && !source->isPlaying()) {
        source->Play();
    } else if (source->volume() < Audible && source->isPlaying()) {
        source->Stop();
    }
    if (source->isPlaying()) {
        source->SetPitch(pitchRange.Lerp(t));
    }
}

} // namespace Vorn::Gameplay::Weapons
