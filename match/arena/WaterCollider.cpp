/*
 * Runs one sink-and-return cycle at a time, with drowning_ as the gate. A collision that passes
 * the layer test calls StartDrowning, which notes the time and starts Drown as a coroutine. Drown
 * derives its later moments from that timestamp and clears the gate at its end; OnDisable clears
 * it when the cycle is cut short. Awake has to come first, since it records the resting position
 * and the references the cycle uses.
 */
#include "match/arena/WaterCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& WaterCollider::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("targetLayers", &WaterCollider::targetLayers)
                                  .Field("drownedPosition", &WaterCollider::drownedPosition)
                                  .Field("delay", &WaterCollider::delay)
                                  .Field("drownDuration", &WaterCollider::drownDuration)
                                  .Field("disabledDuration", &WaterCollider::disabledDuration);
    return table;
}

// Copies the settings only; the resting position, references and cycle state stay this object's
// own.
WaterCollider& WaterCollider::operator=(const WaterCollider& other) {
    Behaviour::operator=(other);
    targetLayers = other.targetLayers;
    drownedPosition = other.drownedPosition;
    delay = other.delay;
    drownDuration = other.drownDuration;
    disabledDuration = other.disabledDuration;
    return *this;
}

void WaterCollider::Awake() {
    defaultPosition = transform()->position();
    rigid = GetComponent<Engine::Rigidbody>();
    coll = GetComponent<Engine::Collider>();
}

void WaterCollider::OnDisable() {
    // The routine ends with the component: the platform is left whole, and the next touch may start anew.
    if (drowning_) {
        if (Engine::Collider* collider = coll.Get()) {
            collider->SetEnabled(true);
        }
        drowning_ = false;
    }
}

void WaterCollider::OnCollisionEnter(const Engine::Collision& collision) {
    if (drowning_) {
        return;
    }
    // A static collider has no body: its own object's layer stands for it.
    const Engine::GameObject* toucher = collision.rigidbody != nullptr  ? collision.rigidbody->gameObject()
                                        : collision.collider != nullptr ? collision.collider->gameObject()
                                                                        : nullptr;
    // Each layer is one bit of the mask: layer 3 tests the value 8, and the default mask of -1 has
    // every bit set.
    if (toucher == nullptr || (targetLayers.value & (1 << toucher->layer())) == 0) {
        return;
    }
    StartDrowning();
}

void WaterCollider::StartDrowning() {
    if (drowning_) {
        return;
    }
    startTimestamp = Engine::Time::time();
    // Set before the routine starts, so a touch from here on is turned away.
    drowning_ = true;
    routine_ = StartCoroutine(Drown());
}

Engine::Routine WaterCollider::Drown() {
    co_await Engine::WaitForSeconds(delay);
    // With the default times and a touch at 10, sinking starts at 10.5, sunkAt is 12.5 and the
    // platform returns at about 13.5. At 11.5, u is 0.5, which is half the offset.
    const float sunkAt = startTimestamp + delay + drownDuration;
    while (Engine::Time::time() < sunkAt) {
        const float u =
            drownDuration > 0.0f
                ? Engine::Mathf::Clamp01((Engine::Time::time() - startTimestamp - delay) / drownDuration)
                : 1.0f;
        MoveTo(defaultPosition + drownedPosition * u);
        co_await Engine::NextFrame{};
    }
    if (Engine::Collider* collider = coll.Get()) {
        collider->SetEnabled(false);
    }
    while (Engine::Time::time() < sunkAt + disabledDuration) {
        co_await Engine::NextFrame{};
    }
    MoveTo(defaultPosition);
    // Fetched again because the collider may be gone after the frames waited.
    if (Engine::Collider* collider = coll.Get()) {
        collider->SetEnabled(true);
    }
    drowning_ = false;
}

void WaterCollider::MoveTo(const Engine::Vector3& position) {
    // With a body the move goes through physics; the transform is written directly only when there
    // is none.
    if (Engine::Rigidbody* body = rigid.Get()) {
        body->MovePosition(position);
    } else {
        transform()->SetPosition(position);
    }
}

} // namespace Vorn::Gameplay
