/*
 * Turns pointer input and aim assist into changes of the orbit's horizontal and vertical axes.
 * Start picks the touch or mouse settings, derives the speeds from the screen and remembers the
 * orbit's original radius and rings. After that, drag events or MouseInput fill dragDelta, and
 * TurnAxes applies it once per Update together with the aim assist. With a mouse, the camera turns
 * only while the cursor is locked, which a press starts and Escape or disabling ends.
 */
#include "presentation/camera/CameraOrbitController.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <limits>

namespace Vorn::Gameplay {
namespace {

// Passes the current state to every virtual button of that name on each call, not just when it
// changes.
void Press(std::string_view name, bool held) {
    for (Engine::VirtualButton* button : Engine::VirtualInput::Buttons(name)) {
        if (held) {
            button->Pressed();
        } else {
            button->Released();
        }
    }
}

// A wrapping axis is left unclamped; any other stops at the ends of its range.
void Turn(Engine::InputAxis& axis, float by) {
    axis.Value += by;
    if (!axis.Wrap) {
        axis.Value = Engine::Mathf::Clamp(axis.Value, axis.Range.x, axis.Range.y);
    }
}

Engine::OrbitalFollow::Orbit Scaled(const Engine::OrbitalFollow::Orbit& orbit, float multiplier) {
    return {orbit.Height * multiplier, orbit.Radius * multiplier};
}

} // namespace

const Engine::FieldTable& CameraOrbitController::ControllerSettings::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("speed", &ControllerSettings::speed)
                                  .Field("lerp", &ControllerSettings::lerp)
                                  .Field("horizontalDirection", &ControllerSettings::horizontalDirection)
                                  .Field("verticalDirection", &ControllerSettings::verticalDirection);
    return table;
}

const Engine::FieldTable& CameraOrbitController::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("touchSettings", &CameraOrbitController::touchSettings)
                                  .Field("mouseSettings", &CameraOrbitController::mouseSettings);
    return table;
}

// Copies the designer settings only. The orbit reference, the speeds and the pointer state stay
// the target's own, since Start and the input events set them per instance.
CameraOrbitController& CameraOrbitController::operator=(const CameraOrbitController& other) {
    Behaviour::operator=(other);
    touchSettings = other.touchSettings;
    mouseSettings = other.mouseSettings;
    return *this;
}

CameraOrbitController* CameraOrbitController::Find() {
    // References whose controller is gone are skipped, so the result is null or a live controller.
    for (const auto& controller : Spawned) {
        if (controller) {
            return controller.Get();
        }
    }
    return nullptr;
}

bool CameraOrbitController::UseMouse() {
    return Engine::Input::mousePresent();
}

void CameraOrbitController::SetAimAssistDirection(const Engine::Vector2& value) {
    mAimAssistDirection = value;
    lastAssistUpdateTime = Engine::Time::time();
}

void CameraOrbitController::SetAimAssistSlowDownSpeed(const Engine::Vector2& value) {
    mAimAssistSlowDownSpeed = value;
    lastAssistUpdateTime = Engine::Time::time();
}

void CameraOrbitController::Awake() {
    Spawned.emplace_back(this);
}

void CameraOrbitController::OnDestroy() {
    std::erase_if(Spawned, [this](const Engine::Ref<CameraOrbitController>& controller) {
        return !controller || controller.Get() == this;
    });
}

void CameraOrbitController::Start() {
    // A copy, so changes made to touchSettings or mouseSettings after this point no longer affect
    // the speeds or directions in use.
    settings_ = UseMouse() ? mouseSettings : touchSettings;
    const Engine::Resolution screen = Engine::Screen::currentResolution();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    // Without a valid screen size the speeds keep their initial values, which also avoids dividing
    // by zero.
    if (width > 0.0f && height > 0.0f) {
        // On a 1920x1080 screen with speed 30 the horizontal speed is 30, the vertical 30 / 1.78 =
        // 16.9 and the assist multiplier 500 / 30 = 16.7. At twice the height the horizontal speed
        // halves to 15, so a drag over the same share of the screen turns the camera equally far.
        horizontalSpeed = ReferenceHeight / height * settings_.speed;
        verticalSpeed = horizontalSpeed / (width / height);
        aimAssistMultiplier = AimAssistGain / horizontalSpeed;
    }
    const auto follows = Engine::FindObjectsOfType<Engine::OrbitalFollow>(true);
    if (!follows.empty()) {
        orbit = follows.front();
        // Kept as the base for SetRadiusMultiplier; whatever adjusts the orbit's distance has to
        // do so before this runs.
        defaultRadius = orbit->Radius;
        defaultOrbits = orbit->Rings;
    }
}

void CameraOrbitController::Update() {
    if (Engine::Time::time() > lastAssistUpdateTime + AimAssistTimeout) {
        // The largest float keeps the condition false until a setter stamps a real time again, so
        // the direction is cleared once per timeout.
        lastAssistUpdateTime = std::numeric_limits<float>::max();
        mAimAssistDirection = {};
    }
    if (UseMouse()) {
        MouseInput();
    }
    TurnAxes();
}

void CameraOrbitController::MouseInput() {
    if (Engine::Cursor::lockState() != Engine::CursorLockMode::Locked) {
        // Clearing the delta stops the camera as soon as the cursor is free; otherwise the last
        // mouse motion would go on turning it.
        dragDelta = {};
        return;
    }
    dragDelta = {Engine::Input::GetAxis("Mouse X"), Engine::Input::GetAxis("Mouse Y")};
    // The rest of this frame still runs as locked; the branch above takes over from the next one.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        Engine::Cursor::SetVisible(true);
        Engine::Cursor::SetLockState(Engine::CursorLockMode::None);
    }
    Press("hit", Engine::Input::GetMouseButton(0));
    Press("lift", Engine::Input::GetMouseButton(1));
}

void CameraOrbitController::TurnAxes() {
    if (!orbit) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const float lerp = Engine::Mathf::Clamp01(settings_.lerp);
    const float h = settings_.horizontalDirection;
    const float v = settings_.verticalDirection;
    // The assist multiplier holds 1 / horizontalSpeed, so the speed cancels out and the assist
    // turns equally fast at any speed setting. The direction enters the assist term twice, so a
    // setting of -1 flips drags but not the assist.
    const float horizontalRate =
        (dragDelta.x * mAimAssistSlowDownSpeed.x + mAimAssistDirection.x * h * aimAssistMultiplier) *
        (h * horizontalSpeed);
    const float verticalRate =
        (dragDelta.y * mAimAssistSlowDownSpeed.y + aimAssistMultiplier * mAimAssistDirection.y * v) *
        (verticalSpeed * v);
    // With a drag of 10, slow-down 1, speed 30, direction 1, no assist, lerp 0.5 and a frame of
    // 0.02 s, the axis moves by 0.5 * 0.02 * 300 = 3.
    Turn(orbit->HorizontalAxis, lerp * dt * horizontalRate);
    Turn(orbit->VerticalAxis, lerp * dt * verticalRate);
}

void CameraOrbitController::SetRadiusMultiplier(float multiplier) {
    if (!orbit) {
        return;
    }
    // Scales the remembered values, not the current ones, so calls do not add up: 0.5 given twice
    // is still half the radius, and 1 restores it.
    orbit->Radius = defaultRadius * multiplier;
    orbit->Rings.Top = Scaled(defaultOrbits.Top, multiplier);
    orbit->Rings.Center = Scaled(defaultOrbits.Center, multiplier);
    orbit->Rings.Bottom = Scaled(defaultOrbits.Bottom, multiplier);
    orbit->Rings.SplineCurvature = 0.0f;
}

void CameraOrbitController::SetPointerDown(bool down) {
    _isPointerDown = down;
    // Locking the cursor is what lets MouseInput start reading motion, and only the left button
    // does it.
    if (_isPointerDown && UseMouse() && Engine::Input::GetMouseButton(0)) {
        Engine::Cursor::SetVisible(false);
        Engine::Cursor::SetLockState(Engine::CursorLockMode::Locked);
    }
}

void CameraOrbitController::OnPointerDown(const Engine::UI::PointerEventData& /*data*/) {
    if (gameObject()->activeInHierarchy()) {
        SetPointerDown(true);
    }
}

void CameraOrbitController::OnPointerUp(const Engine::UI::PointerEventData& /*data*/) {
    SetPointerDown(false);
}

void CameraOrbitController::OnDrag(const Engine::UI::PointerEventData& data) {
    if (!UseMouse()) {
        // The delta is kept until the next drag event or the end of the drag, and TurnAxes reads
        // it every frame. With a mouse these events are ignored, because MouseInput owns
        // dragDelta.
        dragDelta = data.delta;
    }
}

void CameraOrbitController::OnEndDrag(const Engine::UI::PointerEventData& /*data*/) {
    if (!UseMouse()) {
        dragDelta = {};
    }
}

// Gives the cursor back, since a disabled controller no longer runs the Escape check that would
// release it.
void CameraOrbitController::OnDisable() {
    _isPointerDown = false;
    Engine::Cursor::SetVisible(true);
    Engine::Cursor::SetLockState(Engine::CursorLockMode::None);
}

} // namespace Vorn::Gameplay
