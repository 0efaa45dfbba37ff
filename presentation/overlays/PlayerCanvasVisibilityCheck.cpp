/*
 * Each frame a line is cast from the camera toward the canvas, and the canvas group's alpha moves
 * a step toward 0 if the line hits the Environment layer, or toward 1 if not. While the canvas
 * group or the camera is missing, or a server is active here, the alpha stays as it is.
 */
#include "presentation/overlays/PlayerCanvasVisibilityCheck.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Gameplay {

// The two references are not copied; Awake and Update find them for the new object.
PlayerCanvasVisibilityCheck&
PlayerCanvasVisibilityCheck::operator=(const PlayerCanvasVisibilityCheck& other) {
    Behaviour::operator=(other);
    fadeDuration = other.fadeDuration;
    return *this;
}

const Engine::FieldTable& PlayerCanvasVisibilityCheck::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("fadeDuration", &PlayerCanvasVisibilityCheck::fadeDuration);
    return table;
}

void PlayerCanvasVisibilityCheck::Awake() {
    canvasGroup = Engine::Ref<Engine::UI::CanvasGroup>(GetComponent<Engine::UI::CanvasGroup>());
}

void PlayerCanvasVisibilityCheck::Update() {
    // Never beside an authority (a host included): a query brings the physics world up to date mid-frame,
    // which would make the match depend on where a camera looks.
    if (Netcode::NetworkServer::active()) {
        return;
    }
    // Tried again each frame until a main camera exists, then kept.
    if (!camTransform) {
        if (Engine::Camera* camera = Engine::Camera::main()) {
            camTransform = Engine::Ref<Engine::Transform>(camera->transform());
        }
    }
    if (!camTransform || !canvasGroup) {
        return;
    }
    const Engine::Vector3 eye = camTransform->position();
    const Engine::Vector3 canvas = transform()->position();
    const Engine::Vector3 toCamera = eye - canvas;
    const float distance = toCamera.Magnitude();
    // At 10 m the factor is 0.025, which puts the end 0.25 m from the canvas. Within the margin
    // the line shrinks to a point at the eye, and the division is never reached with a zero
    // distance.
    const Engine::Vector3 end = distance > CanvasMargin ? canvas + toCamera * (CanvasMargin / distance) : eye;
    const bool blocked = Engine::Physics::Linecast(eye, end, Engine::LayerMask::GetMask({"Environment"}),
                                                   Engine::QueryTriggerInteraction::Ignore);
    // A larger fadeDuration fades faster: 2 takes half a second from clear to hidden.
    canvasGroup->SetAlpha(Engine::Mathf::MoveTowards(canvasGroup->alpha(), blocked ? 0.0f : 1.0f,
                                                     fadeDuration * Engine::Time::deltaTime()));
}

} // namespace Vorn::Gameplay
