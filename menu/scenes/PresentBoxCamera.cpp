/*
 * Splits the view into two transforms: orbit and position go to this object's own transform,
 * distance to the local z of the view camera. Init reads the starting pose through the same
 * getters that the setters mirror. It has to run before RestoreDefaults, which otherwise writes
 * back zeros.
 */
#include "menu/scenes/PresentBoxCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenAnimation.h"

namespace Vorn::Game::Menu {

const Engine::FieldTable& PresentBoxCamera::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("viewCamera", &PresentBoxCamera::viewCamera);
    return table;
}

void PresentBoxCamera::Init() {
    CameraShake = viewCamera != nullptr ? viewCamera->GetComponent<Engine::TweenAnimation>() : nullptr;
    // Taken from the current pose, so calling Init again after a move makes the moved pose the
    // default.
    DefaultDistance = Distance();
    DefaultViewOrbit = ViewOrbit();
    DefaultViewPosition = ViewPosition();
}

void PresentBoxCamera::RestoreDefaults() {
    SetDistance(DefaultDistance);
    SetViewOrbit(DefaultViewOrbit);
    SetViewPosition(DefaultViewPosition);
}

float PresentBoxCamera::Distance() const {
    // A camera at local z -4 gives distance 4; with no camera the distance is 0.
    return viewCamera != nullptr ? -viewCamera->transform()->localPosition().z : 0.0f;
}

void PresentBoxCamera::SetDistance(float value) {
    if (viewCamera == nullptr) {
        return;
    }
    Engine::Transform* view = viewCamera->transform();
    Engine::Vector3 local = view->localPosition();
    // Only z is replaced, so the camera keeps its sideways and vertical offset.
    local.z = -value;
    view->SetLocalPosition(local);
}

Engine::Vector3 PresentBoxCamera::ViewOrbit() const {
    return transform()->localEulerAngles();
}

void PresentBoxCamera::SetViewOrbit(const Engine::Vector3& euler) {
    transform()->SetLocalEulerAngles(euler);
}

Engine::Vector3 PresentBoxCamera::ViewPosition() const {
    return transform()->localPosition();
}

void PresentBoxCamera::SetViewPosition(const Engine::Vector3& position) {
    transform()->SetLocalPosition(position);
}

} // namespace Vorn::Game::Menu
