#pragma once
// The kit's on-screen stick: a handle dragged within `movementRange` pixels of its centre drives two
// named virtual axes in -1..1 (x right, y up); on pointer up it recentres and both axes read 0.
//
// A floating stick moves its centre to where the pointer went down. The axes are registered while the
// stick is enabled; disabling it recentres it.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/input/VirtualAxis.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>

namespace Engine {

class Joystick : public Behaviour {
    ENGINE_TYPE("Engine.Joystick")
public:
    enum class AxisOption : std::int32_t { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

    Joystick() = default;
    Joystick& operator=(const Joystick& other);
    /// The axis names, range and floating, for the screens that place sticks.
    static const FieldTable& DesignerFields();

    const std::string& horizontalAxisName() const { return horizontalName_; }
    const std::string& verticalAxisName() const { return verticalName_; }
    /// Renames the axes (re-registered at once while enabled).
    void SetAxisNames(std::string horizontal, std::string vertical);
    void SetHorizontalAxisName(std::string name) { SetAxisNames(std::move(name), verticalName_); }
    void SetVerticalAxisName(std::string name) { SetAxisNames(horizontalName_, std::move(name)); }
    float movementRange() const { return movementRange_; }
    void SetMovementRange(float pixels) { movementRange_ = pixels; }
    AxisOption axesToUse() const { return axesToUse_; }
    void SetAxesToUse(AxisOption option) { axesToUse_ = option; }
    bool floating() const { return floating_; }
    void SetFloating(bool floating) { floating_ = floating; }
    /// The resting point in screen pixels.
    Vector2 centre() const { return centre_; }
    void SetCentre(const Vector2& centre);

    Vector2 handlePosition() const { return handle_; }
    /// (horizontal, vertical) in -1..1.
    Vector2 value() const { return value_; }
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const Vector2& position);
    void OnDrag(const Vector2& position);
    void OnPointerUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    void Unregister();
    void Apply(const Vector2& value);

    std::string horizontalName_ = "horizontal";
    std::string verticalName_ = "vertical";
    float movementRange_ = 100.0f;
    AxisOption axesToUse_ = AxisOption::Both;
    bool floating_ = false;
    Vector2 centre_;
    Vector2 handle_;
    Vector2 value_;
    bool pressed_ = false;
    std::unique_ptr<VirtualAxis> horizontal_;
    std::unique_ptr<VirtualAxis> vertical_;
};

} // namespace Engine
