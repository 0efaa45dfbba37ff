/*
 * Turns the first touch into taps, pulls, spins and head turns with a small state machine stepped
 * in FixedUpdate. The first step of a touch casts a ray and remembers what it hit; later steps
 * wait until the hold counts as a drag and then act on that target; the first step without a touch
 * fires the tap or ends the drag and clears the state. What lay under the finger at the start
 * therefore decides the whole gesture, wherever the finger goes next. Heads are turned indirectly,
 * by writing the visualizers' lookDirection.
 */
#include "menu/scenes/ShowcaseRagdollCamera.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Constants.h"

#include <cmath>
#include <string_view>

namespace Vorn::Game::Menu {

namespace {

/// The direction to `to`, or zero when it is too short to have one.
Engine::Vector3 DirectionOrZero(const Engine::Vector3& offset) {
    // The length limit avoids a division by zero and a direction made of rounding noise. An offset
    // of (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
    const float length = offset.Magnitude();
    return length > 1e-5f ? offset * (1.0f / length) : Engine::Vector3::zero;
}

// The depth travels in the z component: it is how far in front of the camera the returned point
// lies.
Engine::Vector3 WorldPointUnder(const Engine::Camera& camera, const Engine::Vector2& position, float depth) {
    return camera.ScreenToWorldPoint(Engine::Vector3(position.x, position.y, depth));
}

} // namespace

// Copies the settings only. The state of a touch in progress stays with each object, since its hit
// references belong to that object's own gesture.
ShowcaseRagdollCamera& ShowcaseRagdollCamera::operator=(const ShowcaseRagdollCamera& other) {
    SharedUtility::MonoSpawnable<ShowcaseRagdollCamera>::operator=(other);
    viewCamera = other.viewCamera;
    tapForce = other.tapForce;
    dragForce = other.dragForce;
    rotateSensitivity = other.rotateSensitivity;
    ragdolls = other.ragdolls;
    lookAtClipPlane = other.lookAtClipPlane;
    dragClipPlane = other.dragClipPlane;
    return *this;
}

const Engine::FieldTable& ShowcaseRagdollCamera::DesignerFields() {
    using C = ShowcaseRagdollCamera;
    static const auto table = Engine::FieldTable()
                                  .Field("viewCamera", &C::viewCamera)
                                  .Field("tapForce", &C::tapForce)
                                  .Field("dragForce", &C::dragForce)
                                  .Field("rotateSensitivity", &C::rotateSensitivity)
                                  .Field("ragdolls", &C::ragdolls)
                                  .Field("lookAtClipPlane", &C::lookAtClipPlane)
                                  .Field("dragClipPlane", &C::dragClipPlane);
    return table;
}

void ShowcaseRagdollCamera::Awake() {
    SharedUtility::MonoSpawnable<ShowcaseRagdollCamera>::Awake();
    if (viewCamera == nullptr) {
        viewCamera = Engine::Camera::main();
    }
    if (viewCamera == nullptr) {
        const auto cameras = Engine::Camera::allCameras();
        viewCamera = cameras.empty() ? nullptr : cameras.front();
    }
    ShowcaseRagdollVisualizer* chosen = nullptr;
    for (ShowcaseRagdollVisualizerSceneReference& reference : ragdolls) {
        reference.Check();
        ShowcaseRagdollVisualizer* target = reference.Target();
        if (target != nullptr && target->isLocal) {
            chosen = target;
            break;
        }
    }
    // With no local hero the first entry sets the distances; its target may be null, and then the
    // clip planes keep their configured values.
    if (chosen == nullptr && !ragdolls.empty()) {
        chosen = ragdolls.front().Target();
    }
    Engine::Camera* camera = viewCamera.Get();
    if (chosen != nullptr && camera != nullptr) {
        const float distance =
            Engine::Vector3::Distance(chosen->transform()->position(), camera->transform()->position());
        // Pulled parts move in a plane at the hero's depth, while the look-at point lies half a
        // unit nearer, so heads turn towards the viewer. A hero 4 units away gives 3.5 for looking
        // and 4 for dragging.
        lookAtClipPlane = distance - 0.5f;
        dragClipPlane = distance;
    }
}

void ShowcaseRagdollCamera::FixedUpdate() {
    if (Engine::Input::touchCount() == 0) {
        IdleStep();
        return;
    }
    const Engine::Vector2 position = Engine::Input::GetTouch(0).position;
    TouchStep(position);
    // Stored on each touched step, before the drag begins too, so the first drag delta spans one
    // physics step and not the whole hold.
    prevTouchPos = position;
}

void ShowcaseRagdollCamera::TouchStep(const Engine::Vector2& position) {
    Engine::Camera* camera = viewCamera.Get();
    if (!isTouching) {
        touchStartTimestamp = Engine::Time::time();
        isTouching = true;
        hitTransform = nullptr;
        hitBody = nullptr;
        if (camera == nullptr) {
            return;
        }
        ray = camera->ScreenPointToRay(Engine::Vector3(position.x, position.y, 0.0f));
        Engine::RaycastHit hit;
        // Triggers must be included: the visualizer makes its turntable collider a trigger on the
        // hero layer, and the ray would otherwise pass through it.
        if (!Engine::Physics::Raycast(ray.origin, ray.direction, hit, MAX_DISTANCE,
                                      Character::Constants::Layers::HeroShifted(),
                                      Engine::QueryTriggerInteraction::Collide)) {
            return;
        }
        Engine::Transform* hitAt = hit.transform();
        hitPoint = hit.point;
        hitTransform = hitAt;
        hitBody = hit.rigidbody();
        // The object's name alone marks a turntable, so renaming it in the scene turns spinning
        // off.
        dragToRotate = hitAt->name() == DRAG_TO_ROTATE ? hitAt : nullptr;
        // The hero whose visualizer is the nearest ancestor of the hit part (the part itself is not one).
        for (Engine::Transform* ancestor = hitAt->parent(); ancestor != nullptr;
             ancestor = ancestor->parent()) {
            for (ShowcaseRagdollVisualizerSceneReference& reference : ragdolls) {
                ShowcaseRagdollVisualizer* target = reference.Target();
                if (target != nullptr && target->transform()->GetInstanceID() == ancestor->GetInstanceID()) {
                    hitRagdoll = target;
                }
            }
            // Stops at the first ancestor that matches, so the innermost visualizer wins. The walk
            // relies on hitRagdoll being null here, which IdleStep sees to when the previous touch
            // ends.
            if (hitRagdoll != nullptr) {
                break;
            }
        }
        return;
    }
    if (!isDragging) {
        // A touch released before this flips is a tap. The step that flips it applies nothing yet;
        // dragging acts from the next step on.
        if (Engine::Time::time() - touchStartTimestamp > DRAG_INTERVAL) {
            isDragging = true;
        }
        return;
    }
    DragStep(position);
}

void ShowcaseRagdollCamera::DragStep(const Engine::Vector2& position) {
    Engine::Camera* camera = viewCamera.Get();
    // The turntable is tested first because it can sit under a visualizer, in which case
    // hitRagdoll is set as well and the drag would be taken for a pull.
    if (Engine::Transform* turntable = dragToRotate.Get()) {
        // The clamp limits a fast swipe to 10 pixels a step: a move of 25 at sensitivity 1 turns
        // the table by -10 degrees. Moves of 0.05 or less count as a resting finger.
        const float dx = Engine::Mathf::Clamp(position.x - prevTouchPos.x, -10.0f, 10.0f);
        if (std::abs(dx) > 0.05f) {
            turntable->Rotate(Engine::Vector3::up, -rotateSensitivity * dx, Engine::Space::Self);
        }
        return;
    }
    if (ShowcaseRagdollVisualizer* touched = hitRagdoll.Get()) {
        Engine::Rigidbody* body = hitBody.Get();
        Engine::Transform* part = hitTransform.Get();
        if (touched->dragBodyParts && body != nullptr && part != nullptr && camera != nullptr) {
            const Engine::Vector3 target = WorldPointUnder(*camera, position, dragClipPlane);
            // The pull has the same strength at any distance, because the direction is normalised,
            // and VelocityChange leaves mass out of it. It is added again on each step of the
            // drag.
            body->AddForce(DirectionOrZero(target - part->position()) * dragForce,
                           Engine::ForceMode::VelocityChange);
        }
        // Returns even when pulling is switched off for this hero, so a drag begun on a body does
        // not turn heads.
        return;
    }
    if (camera == nullptr) {
        return;
    }
    for (ShowcaseRagdollVisualizerSceneReference& reference : ragdolls) {
        ShowcaseRagdollVisualizer* target = reference.Target();
        // Without a built hero there is no head to measure from.
        if (target == nullptr || !target->lookAtCursor || target->Maker() == nullptr) {
            continue;
        }
        Engine::Transform* headPart = target->Body.Head.trans.Get();
        if (headPart == nullptr) {
            continue;
        }
        const Engine::Vector3 point = WorldPointUnder(*camera, position, lookAtClipPlane);
        // Only stores the wish; the visualizer's own FixedUpdate steers the head towards it, and
        // it holds until the drag ends.
        target->lookDirection = DirectionOrZero(point - headPart->position());
    }
}

void ShowcaseRagdollCamera::IdleStep() {
    if (!isTouching) {
        return;
    }
    if (isDragging) {
        isDragging = false;
        for (ShowcaseRagdollVisualizerSceneReference& reference : ragdolls) {
            ShowcaseRagdollVisualizer* target = reference.Target();
            if (target != nullptr && target->lookAtCursor) {
                // Done after any kind of drag, which is harmless for heads that were not turned:
                // they already hold their default.
                target->lookDirection = target->DefaultLookDirection();
            }
        }
    } else {
        Tap();
    }
    isTouching = false;
    // Cleared only after Tap, which still reads the hit. The next touch depends on these being
    // null, as a ray that hits nothing returns without setting hitRagdoll or dragToRotate.
    hitRagdoll = nullptr;
    dragToRotate = nullptr;
    hitTransform = nullptr;
    hitBody = nullptr;
}

void ShowcaseRagdollCamera::Tap() {
    ShowcaseRagdollVisualizer* touched = hitRagdoll.Get();
    if (touched == nullptr) {
        return;
    }
    Engine::Rigidbody* body = hitBody.Get();
    Engine::Camera* camera = viewCamera.Get();
    if (touched->punchForceOnTap && body != nullptr && camera != nullptr) {
        // Pushes away from the viewer, along the line from the camera through the point touched at
        // the start, even if the finger has slid since.
        const Engine::Vector3 direction = DirectionOrZero(hitPoint - camera->transform()->position());
        body->AddForce(direction * tapForce, Engine::ForceMode::VelocityChange);
    }
    // Runs for a tap on the hero even when punching is off or the hit part has no body.
    SharedUtility::Tools::SafeInvoke(touched->onTapAction);
}

} // namespace Vorn::Game::Menu
