/*
 * Turns the prize wheel: a drag pulls it through a spring, and a fast enough release starts a
 * timed spin that ends on the scene's target slot. Update turns mouse or touch into a point on the
 * drag plane, and FixedUpdate moves the wheel toward it and measures speed and current slot for
 * the sounds. The flag spinning_ decides who drives the rotation, the spring or the spin routine,
 * and blocks input meanwhile. The target is fixed before the spin starts, so the flick sets the
 * travel and the duration, not the prize.
 */
#include "progression/wheelspin/Wheelspin3DWheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/tools/Easing.h"
#include "foundation/tools/ToolsRandom.h"
#include "hero/CollisionEnterListener.h"
#include "progression/wheelspin/Wheelspin3DScene.h"
#include "progression/wheelspin/WheelspinAngles.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

// Designer files give the spring as its stiffness and damping.
const Engine::ValueType& DescribeValue(const SpringQuaternion*) {
    // The record type below keeps a pointer to this table, so both are statics that outlive the
    // call. The pointer argument only selects the overload and is never read.
    static const Engine::FieldTable fields = Engine::FieldTable()
                                                 .Field("stiffness", &SpringQuaternion::stiffness)
                                                 .Field("damping", &SpringQuaternion::damping);
    static const Engine::ValueType type = [] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::Record;
        t.name = "quaternion spring";
        t.record = &fields;
        return t;
    }();
    return type;
}

Wheelspin3DWheel& Wheelspin3DWheel::operator=(const Wheelspin3DWheel& other) {
    Behaviour::operator=(other);
    rigid = other.rigid;
    minAngularVelocityToSpin = other.minAngularVelocityToSpin;
    maxAngularVelocity = other.maxAngularVelocity;
    requiredVelocityForOneRotation = other.requiredVelocityForOneRotation;
    velocitySlowDownPerSecond = other.velocitySlowDownPerSecond;
    speedOverTime = other.speedOverTime;
    // Only the two tuning values are copied; the spring's current value and target belong to the
    // wheel that is moving.
    rotationSpring.stiffness = other.rotationSpring.stiffness;
    rotationSpring.damping = other.rotationSpring.damping;
    fxVelocityRange = other.fxVelocityRange;
    spinSfx = other.spinSfx;
    spinSfxVolumeOverTime = other.spinSfxVolumeOverTime;
    minDelayBetweenSFX = other.minDelayBetweenSFX;
    pointerCollisionSFX = other.pointerCollisionSFX;
    clickSfx = other.clickSfx;
    return *this;
}

const Engine::FieldTable& Wheelspin3DWheel::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("rigid", &Wheelspin3DWheel::rigid)
            .Field("minAngularVelocityToSpin", &Wheelspin3DWheel::minAngularVelocityToSpin)
            .Field("maxAngularVelocity", &Wheelspin3DWheel::maxAngularVelocity)
            .Field("requiredVelocityForOneRotation", &Wheelspin3DWheel::requiredVelocityForOneRotation)
            .Field("velocitySlowDownPerSecond", &Wheelspin3DWheel::velocitySlowDownPerSecond)
            .Field("speedOverTime", &Wheelspin3DWheel::speedOverTime)
            .Field("rotationSpring", &Wheelspin3DWheel::rotationSpring)
            .Field("fxVelocityRange", &Wheelspin3DWheel::fxVelocityRange)
            .Field("spinSfx", &Wheelspin3DWheel::spinSfx)
            .Field("spinSfxVolumeOverTime", &Wheelspin3DWheel::spinSfxVolumeOverTime)
            .Field("minDelayBetweenSFX", &Wheelspin3DWheel::minDelayBetweenSFX)
            .Field("pointerCollisionSFX", &Wheelspin3DWheel::pointerCollisionSFX)
            .Field("clickSfx", &Wheelspin3DWheel::clickSfx);
    return table;
}

void Wheelspin3DWheel::OnInitialize() {
    trans = transform();
    Engine::Vector3 up = transform()->rotation() * Engine::Vector3::up;
    up = up.Magnitude() < 0.00001f ? Engine::Vector3::zero : up.Normalized();
    // The plane passes through the wheel's centre at right angles to its axis and is set once
    // here, so later drags are measured on the pose the wheel had at this moment.
    dragPlane = Engine::Plane(up, transform()->position());
    if (Wheelspin3DScene* scene = Manager()) {
        pointer = scene->transform()->root()->gameObject()->GetComponentInChildren<Engine::HingeJoint>(true);
    }
    if (Engine::HingeJoint* flap = pointer.Get()) {
        pointerParticleFx = flap->gameObject()->GetComponentInChildren<Engine::ParticleSystem>(true);
        initialPointerRotation = flap->transform()->localRotation();
        // The flag keeps a repeated initialisation from adding the knock handler twice, and tells
        // OnDestroy whether there is one to remove.
        if (!knockSubscribed_) {
            PhysicsUtility::CollisionEnterListener::AddListener(
                flap->gameObject(),
                PhysicsUtility::CollisionEnterListener::Handler::Bind<&Wheelspin3DWheel::OnKnock>(this));
            knockSubscribed_ = true;
        }
    }
    // The spring starts at the present rotation so the first physics step does not pull the wheel
    // away, and prevRotY starts at the present yaw so that step does not measure a false speed.
    rotationSpring.Reset(rigid ? rigid->rotation() : transform()->rotation());
    prevRotY = RotY();
}

void Wheelspin3DWheel::OnDisable() {
    if (Engine::HingeJoint* flap = pointer.Get()) {
        // The flap may have been caught while bent aside, so it is put back to the pose stored at
        // initialisation.
        flap->transform()->SetLocalRotation(initialPointerRotation);
    }
    // Routines end with the object; the flags follow.
    spinning_ = false;
    // Left set, this flag would make SetReadyToSpin believe a blink is still running and start
    // none.
    blinking_ = false;
}

void Wheelspin3DWheel::OnDestroy() {
    if (Engine::HingeJoint* flap = pointer.Get(); flap != nullptr && knockSubscribed_) {
        PhysicsUtility::CollisionEnterListener::RemoveListener(
            flap->gameObject(),
            PhysicsUtility::CollisionEnterListener::Handler::Bind<&Wheelspin3DWheel::OnKnock>(this));
    }
}

// Gives the yaw relative to the parent, the same frame that SetRotY writes. The rigid body is
// asked first, since moves are requested through it, and the transform stands in when no body is
// set.
float Wheelspin3DWheel::RotY() const {
    const Engine::Transform* wheel = transform();
    const Engine::Quaternion body = rigid ? rigid->rotation() : wheel->rotation();
    const Engine::Transform* parent = wheel->parent();
    const Engine::Quaternion local =
        parent != nullptr ? Engine::Quaternion::Inverse(parent->rotation()) * body : body;
    return WheelspinAngles::Repeat360(local.EulerAngles().y);
}

void Wheelspin3DWheel::SetRotY(float yaw) {
    const Engine::Transform* wheel = transform();
    const Engine::Vector3 euler = wheel->localEulerAngles();
    // Only the yaw is replaced; the local x and z angles are kept. The parent's rotation is
    // multiplied in because both setters below take a world rotation.
    const Engine::Quaternion parent =
        wheel->parent() != nullptr ? wheel->parent()->rotation() : Engine::Quaternion::identity;
    const Engine::Quaternion rotation = parent * Engine::Quaternion::Euler(euler.x, yaw, euler.z);
    if (Engine::Rigidbody* body = rigid.Get()) {
        body->MoveRotation(rotation);
    } else {
        transform()->SetRotation(rotation);
    }
}

float Wheelspin3DWheel::Pitch() const {
    // Runs from 0.9 at rest to 1.1 at full effect speed; an fxVelocity01 of 0.5 gives 1.0.
    return 0.9f + 0.2f * Engine::Mathf::Clamp01(fxVelocity01);
}

void Wheelspin3DWheel::SetSlot(int value) {
    if (value == slot) {
        return;
    }
    // The slot is stored even when the sound is held back, so on a fast wheel clicks are dropped
    // rather than played late.
    slot = value;
    if (Engine::Time::time() > nextSlotChangeSfx) {
        clickSfx.PlayWithMultipliedVolume(1.0f, Pitch(), std::nullopt, std::nullopt);
        nextSlotChangeSfx = Engine::Time::time() + minDelayBetweenSFX;
    }
}

void Wheelspin3DWheel::OnKnock(const Engine::Collision&) {
    // Knocks have their own timer, so a slot click does not silence a knock or the other way
    // round.
    if (Engine::Time::time() <= nextClickSfx) {
        return;
    }
    pointerCollisionSFX.Play(0.7f, Pitch(), std::nullopt, std::nullopt);
    nextClickSfx = Engine::Time::time() + minDelayBetweenSFX;
    if (Engine::ParticleSystem* particles = pointerParticleFx.Get();
        particles != nullptr && !particles->isPlaying()) {
        particles->Play();
    }
}

bool Wheelspin3DWheel::MovePointer(Engine::Vector2 screenPosition) {
    const Wheelspin3DScene* scene = Manager();
    const Engine::Camera* camera = scene != nullptr ? scene->Camera() : nullptr;
    if (camera == nullptr) {
        return false;
    }
    const Engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
    float enter = 0.0f;
    const bool hit = dragPlane.Raycast(ray.origin, ray.direction, enter) && enter > 0.0f;
    if (hit) {
        pointerDistance = enter;
    }
    // On a miss the last good distance along the ray is used again, so a drag that leaves the
    // plane still has a point to follow. The result tells OnTouchBegan not to start a drag from
    // such a point.
    pointerPosition = ray.GetPoint(pointerDistance);
    return hit;
}

void Wheelspin3DWheel::OnTouchBegan(Engine::Vector2 position) {
    if (spinning_ || isDragging) {
        return;
    }
    const Wheelspin3DScene* scene = Manager();
    const Engine::Camera* camera = scene != nullptr ? scene->Camera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    const Engine::Ray ray = camera->ScreenPointToRay({position.x, position.y, 0.0f});
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray.origin, ray.direction, hit)) {
        return;
    }
    // The null test matters: without it a collider that has no body would match a wheel whose
    // rigid is unset.
    const bool onWheel = hit.rigidbody() != nullptr && hit.rigidbody() == rigid.Get();
    const bool onPointer = pointer && hit.transform() == pointer->transform();
    if ((onWheel || onPointer) && MovePointer(position)) {
        isDragging = true;
        const Engine::Quaternion look =
            Engine::Quaternion::LookRotation(pointerPosition - transform()->position());
        const Engine::Quaternion body = rigid ? rigid->rotation() : transform()->rotation();
        // Stores the turn between pointer direction and wheel, so the wheel does not jump when
        // grabbed. About one axis, a pointer at 30 degrees and a wheel at 100 give an offset of
        // 70; moving the pointer to 50 makes FixedUpdate aim for 120.
        rotationOffset = Engine::Quaternion::Inverse(look * Engine::Quaternion::Inverse(body));
    }
}

void Wheelspin3DWheel::OnTouchMoved(Engine::Vector2 position) {
    if (isDragging && !spinning_) {
        MovePointer(position);
    }
}

void Wheelspin3DWheel::OnTouchEnded(Engine::Vector2 position) {
    if (!isDragging || spinning_) {
        return;
    }
    MovePointer(position);
    isDragging = false;
    // The change is in degrees since the yaw stored by the last FixedUpdate, not degrees per
    // second. If it is too small for a spin, the spring simply settles on its last target.
    Release(WheelspinAngles::DeltaAngle(RotY(), prevRotY));
}

void Wheelspin3DWheel::Release(float yawChange) {
    if (std::abs(yawChange) > minAngularVelocityToSpin) {
        // The sign is flipped here and again in Spin, so the routine receives yawChange as it came
        // in: 12 becomes -12, then 12.
        Spin(-yawChange);
    }
}

void Wheelspin3DWheel::Update() {
    if (spinning_) {
        return;
    }
    // The mouse is read only when there are no touches, so one gesture is not handled by both
    // paths. Of several touches just the first one counts.
    if (Engine::Input::touchCount() == 0) {
        if (Engine::Input::GetMouseButtonDown(0)) {
            const Engine::Vector3 mouse = Engine::Input::mousePosition();
            OnTouchBegan({mouse.x, mouse.y});
        } else if (Engine::Input::GetMouseButtonUp(0)) {
            const Engine::Vector3 mouse = Engine::Input::mousePosition();
            OnTouchEnded({mouse.x, mouse.y});
        } else if (Engine::Input::GetMouseButton(0)) {
            const Engine::Vector3 mouse = Engine::Input::mousePosition();
            OnTouchMoved({mouse.x, mouse.y});
        }
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    switch (touch.phase) {
    case Engine::TouchPhase::Began:
        OnTouchBegan(touch.position);
        break;
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled:
        OnTouchEnded(touch.position);
        break;
    default:
        OnTouchMoved(touch.position);
        break;
    }
}

void Wheelspin3DWheel::FixedUpdate() {
    const float rotY = RotY();
    if (!spinning_) {
        if (isDragging) {
            Engine::Vector3 toPointer = pointerPosition - transform()->position();
            // Flattened so the height of the point cannot tilt the wheel. A zero vector has no
            // direction, so the old target is kept in that case.
            toPointer.y = 0.0f;
            if (toPointer.SqrMagnitude() > 0.0f) {
                rotationSpring.SetTargetValue(Engine::Quaternion::LookRotation(toPointer) * rotationOffset);
            }
        }
        rotationSpring.Update();
        const Engine::Quaternion value = rotationSpring.Value();
        const float length =
            std::sqrt(value.x * value.x + value.y * value.y + value.z * value.z + value.w * value.w);
        // The sprung value need not have unit length, so it is normalised before use as a
        // rotation; a length near zero cannot be divided by and becomes identity.
        const Engine::Quaternion move = length < std::numeric_limits<float>::min()
                                            ? Engine::Quaternion::identity
                                            : Engine::Quaternion::Normalize(value);
        if (Engine::Rigidbody* body = rigid.Get()) {
            body->MoveRotation(move);
        } else {
            transform()->SetRotation(move);
        }
    }
    const float step = Engine::Time::fixedDeltaTime();
    const float speed = step > 0.0f ? std::abs(rotY - prevRotY) / step : 0.0f;
    // Closes 35 percent of the gap each step, which smooths sound changes: from 0 toward 1 it goes
    // 0.35, then 0.5775.
    fxVelocity01 += (fxVelocityRange.InverseLerp(speed) - fxVelocity01) * 0.35f;
    if (const Wheelspin3DScene* scene = Manager(); scene != nullptr && !scene->Slots.empty()) {
        std::vector<Lumio::Shared::Models::MinMaxFloat> bounds;
        for (const auto& ref : scene->Slots) {
            // An unset slot still adds an entry, so positions in this list match the indices in
            // Slots.
            bounds.push_back(ref ? ref->bounds : Lumio::Shared::Models::MinMaxFloat{});
        }
        SetSlot(WheelspinAngles::SlotAt(rotY, bounds));
    }
    prevRotY = rotY;
}

// Does nothing while a spin runs or before the scene has a target slot. Otherwise it picks where
// the wheel first stops and where it finally rests, then starts the routine.
void Wheelspin3DWheel::Spin(float velocity) {
    Wheelspin3DScene* scene = Manager();
    if (spinning_ || scene == nullptr || scene->TargetSlot() < 0) {
        return;
    }
    const auto& slots = scene->Slots;
    const int target = scene->TargetSlot();
    const auto holds = [&slots](int index) {
        const Wheelspin3DSlot* s = slots[static_cast<std::size_t>(index)].Get();
        return s != nullptr && s->Target.has_value();
    };
    // The order counts: holds indexes the list, so the size checks must come first.
    if (slots.empty() || target >= static_cast<int>(slots.size()) || !holds(target)) {
        Engine::Debug::LogError("Invalid target slot " + std::to_string(target));
        return;
    }
    const int count = static_cast<int>(slots.size());
    // Candidates are the target and the unbroken run of slots without a prize just below it. With
    // 8 slots, target 2, slots 1 and 0 empty and 7 filled, the list is 2, 1, 0.
    std::vector<int> candidates{target};
    for (int i = 1; i < count; ++i) {
        // The remainder of a negative number is negative in C++, so the count is added back:
        // target 2 and i 3 of 8 give -1, then 7.
        const int index = ((target - i) % count + count) % count;
        if (holds(index)) {
            break;
        }
        candidates.push_back(index);
    }
    const int chosen = SharedUtility::Tools::RandomElement(candidates);
    const auto& range = slots[static_cast<std::size_t>(chosen)]->bounds;
    const auto& won = slots[static_cast<std::size_t>(target)]->bounds;
    // Keeps the stop off the sector's edges: a sector from 40 to 80 gives 46 to 74. If another
    // slot than the target was chosen, the wheel moves on from there to the middle of the target.
    const float stop = range.min + (range.max - range.min) * Engine::Random::Range(0.15f, 0.85f);
    const float final = chosen == target ? stop : (won.min + won.max) / 2.0f;
    // Set before the routine starts, so a second call is refused at once.
    spinning_ = true;
    StartCoroutine(SpinRoutine(-velocity, stop, final));
}

Engine::Routine Wheelspin3DWheel::SpinRoutine(float initialVelocity, float stopRotation,
                                              float finalRotation) {
    if (Wheelspin3DScene* scene = Manager()) {
        scene->OnWheelspinStart();
    }
    if (Engine::AudioSource* sfx = spinSfx.Get()) {
        sfx->Play();
    }
    initialVelocity = Engine::Mathf::Clamp(initialVelocity, -maxAngularVelocity, maxAngularVelocity);
    const float start = RotY();
    // Speed becomes travel in whole and part turns: 900 with 300 needed per rotation is 3 turns,
    // or 1080 degrees. The angle is not wrapped, so Rotate really makes all the turns.
    const float end = WheelspinAngles::LandOn(
        start + initialVelocity / requiredVelocityForOneRotation * 360.0f, stopRotation);
    float final = end;
    if (std::abs(stopRotation - finalRotation) > 1.0f) {
        // Finds the way from the stop to the resting angle in the direction of rising yaw. With an
        // end of 1130 and a final rotation of 100, -1030 grows by three turns to 50, and the wheel
        // rests at 1180.
        float creep = finalRotation - end;
        while (creep > 360.0f) {
            creep -= 360.0f;
        }
        while (creep < 0.0f) {
            creep += 360.0f;
        }
        final = end + creep;
    }
    co_await Rotate(start, end, std::abs(initialVelocity / velocitySlowDownPerSecond));
    if (std::abs(final - end) > 0.1f) {
        co_await Engine::WaitForSeconds(0.1f);
        co_await Rotate(end, final, 0.7f);
    }
    const float yaw = WheelspinAngles::Repeat360(final);
    // The last frame of Rotate usually falls short of the end of its time, so the exact angle is
    // set here.
    SetRotY(yaw);
    const Engine::Transform* parent = transform()->parent();
    const Engine::Vector3 euler = transform()->localEulerAngles();
    const Engine::Quaternion placed =
        (parent != nullptr ? parent->rotation() : Engine::Quaternion::identity) *
        Engine::Quaternion::Euler(euler.x, yaw, euler.z);
    // The placed rotation is worked out by hand because a move asked of the body may not show yet.
    // The reset must precede clearing spinning_, or the spring would drag the wheel back to its
    // pose before the spin.
    rotationSpring.Reset(placed);
    if (Engine::AudioSource* sfx = spinSfx.Get()) {
        sfx->Stop();
    }
    // Cleared before the scene is told, so a blink or a new spin begun from that call is not
    // turned away.
    spinning_ = false;
    if (Wheelspin3DScene* scene = Manager()) {
        scene->OnWheelspinStop();
    }
}

Engine::Routine Wheelspin3DWheel::Rotate(float from, float to, float duration) {
    const float outBackAngle = to >= from ? 60.0f : -60.0f;
    const float startTime = Engine::Time::time();
    const float endTime = startTime + duration;
    while (Engine::Time::time() <= endTime) {
        const float now = Engine::Time::time();
        // Without a positive duration the division is skipped and t stays 0.
        const float t =
            endTime > startTime ? Engine::Mathf::Clamp01((now - startTime) / (endTime - startTime)) : 0.0f;
        if (Engine::AudioSource* sfx = spinSfx.Get()) {
            sfx->SetVolume(spinSfxVolumeOverTime.Evaluate(t));
            sfx->SetPitch(0.5f + 0.55f * Engine::Mathf::Clamp01(fxVelocity01));
        }
        // Overshoot acts in the last 3.5 seconds; in a 5 second turn it begins at 1.5. Only the
        // part of the easing above 1 counts, times 60 degrees in the direction of travel, so a
        // value of 1.1 adds 6 degrees.
        const float b = Engine::Mathf::Clamp01((now - (endTime - 3.5f)) / 3.5f);
        const float overshoot =
            std::max(SharedUtility::EasingFunctions::Back::Out(b) - 1.0f, 0.0f) * outBackAngle;
        // The curve is used as the share of the way covered, not as a speed: 0 is the start angle
        // and 1 the end angle.
        SetRotY(from + speedOverTime.Evaluate(t) * (to + overshoot - from));
        co_await Engine::NextFrame{};
    }
}

void Wheelspin3DWheel::SetSpikes(bool lit, int phase) {
    const Wheelspin3DScene* scene = Manager();
    if (scene == nullptr) {
        return;
    }
    for (const auto& ref : scene->Slots) {
        Wheelspin3DSlot* s = ref.Get();
        if (s == nullptr || !s->spikeRend) {
            continue;
        }
        // Lit spikes are those whose index parity equals phase, so phases 0 and 1 light alternate
        // slots. A slot lacking the chosen material keeps the one it shows.
        Engine::MaterialAsset* material =
            lit && s->Index() % 2 == phase ? s->spikeActiveMaterial.Get() : s->spikeMaterial.Get();
        if (material != nullptr) {
            s->spikeRend->SetSharedMaterial(material->GetMaterial());
        }
    }
}

void Wheelspin3DWheel::SetReadyToSpin(bool ready) {
    if (ready) {
        // On an inactive object nothing starts and the flag stays clear, so a later call can try
        // again.
        if (!blinking_ && gameObject()->activeInHierarchy()) {
            blinking_ = true;
            StartCoroutine(Blink());
        }
        return;
    }
    if (blinking_) {
        // The running routine notices the new number when it next wakes. If blinking is asked for
        // again before that, the old routine still ends and only the new one goes on.
        ++blinkGeneration_;
        blinking_ = false;
    }
    SetSpikes(false, 0);
}

Engine::Routine Wheelspin3DWheel::Blink() {
    const int generation = blinkGeneration_;
    int phase = 0;
    while (generation == blinkGeneration_) {
        if (spinning_) {
            SetSpikes(false, 0);
            // A spin ends the blink from inside, so the flag is cleared here for the next ready
            // call. When the number changed instead, SetReadyToSpin has already reset the flag and
            // the spikes.
            blinking_ = false;
            co_return;
        }
        SetSpikes(true, phase);
        phase = 1 - phase;
        co_await Engine::WaitForSeconds(0.4f);
    }
}

} // namespace Vorn::Game::Menu
