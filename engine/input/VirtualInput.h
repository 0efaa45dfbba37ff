#pragma once
// The registry of the on-screen kit's named buttons and axes, polled by name from anywhere.
//
// Controls register their button or axis while enabled. Several controls may share a name: a button
// name is held while any of its buttons is, down or up when any went down or up this frame, and an axis
// reads the value of largest magnitude. Pressing or setting by name (scripted input) reaches every
// control of that name, and when none is registered a scripted one is made, so tests can drive names
// directly. Reset drops everything (tests); an engine reset drops the scripted ones. Main thread.

#include <string_view>
#include <vector>

namespace Engine {

class VirtualAxis;
class VirtualButton;

class VirtualInput {
public:
    static void RegisterButton(VirtualButton* button);
    static void UnregisterButton(VirtualButton* button);
    static void RegisterAxis(VirtualAxis* axis);
    static void UnregisterAxis(VirtualAxis* axis);

    static bool ButtonExists(std::string_view name);
    static bool AxisExists(std::string_view name);
    /// Every registered button of that name, in registration order.
    static std::vector<VirtualButton*> Buttons(std::string_view name);

    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);

    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name);
    static void SetAxis(std::string_view name, float value);

    static void Reset();
};

} // namespace Engine
