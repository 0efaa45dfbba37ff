#include "engine/input/VirtualInput.h"

#include "engine/input/InputFrame.h"
#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualButton.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Engine {

namespace {
struct Registry {
    std::uint64_t epoch = 0;
    std::vector<VirtualButton*> buttons;
    std::vector<VirtualAxis*> axes;
    // Made by scripted input for names no control has registered.
    std::vector<std::unique_ptr<VirtualButton>> scriptedButtons;
    std::vector<std::unique_ptr<VirtualAxis>> scriptedAxes;
};

Registry& RawControls() {
    static Registry registry;
    return registry;
}

Registry& Controls() {
    auto& registry = RawControls();
    if (registry.epoch != InputFrame::Epoch()) {
        // Controls unregister themselves when the engine resets; scripted ones go here.
        for (const auto& b : registry.scriptedButtons) {
            std::erase(registry.buttons, b.get());
        }
        for (const auto& a : registry.scriptedAxes) {
            std::erase(registry.axes, a.get());
        }
        registry.scriptedButtons.clear();
        registry.scriptedAxes.clear();
        registry.epoch = InputFrame::Epoch();
    }
    return registry;
}

template <class T>
std::vector<T*> Named(const std::vector<T*>& list, std::string_view name) {
    std::vector<T*> result;
    for (T* item : list) {
        if (item->name() == name) {
            result.push_back(item);
        }
    }
    return result;
}
} // namespace

void VirtualInput::RegisterButton(VirtualButton* button) {
    auto& buttons = Controls().buttons;
    if (button != nullptr && std::find(buttons.begin(), buttons.end(), button) == buttons.end()) {
        buttons.push_back(button);
    }
}

void VirtualInput::UnregisterButton(VirtualButton* button) {
    std::erase(Controls().buttons, button);
}

void VirtualInput::RegisterAxis(VirtualAxis* axis) {
    auto& axes = Controls().axes;
    if (axis != nullptr && std::find(axes.begin(), axes.end(), axis) == axes.end()) {
        axes.push_back(axis);
    }
}

void VirtualInput::UnregisterAxis(VirtualAxis* axis) {
    std::erase(Controls().axes, axis);
}

bool VirtualInput::ButtonExists(std::string_view name) {
    return !Named(Controls().buttons, name).empty();
}
bool VirtualInput::AxisExists(std::string_view name) {
    return !Named(Controls().axes, name).empty();
}

std::vector<VirtualButton*> VirtualInput::Buttons(std::string_view name) {
    return Named(Controls().buttons, name);
}

bool VirtualInput::GetButton(std::string_view name) {
    const auto buttons = Named(Controls().buttons, name);
    return std::any_of(buttons.begin(), buttons.end(), [](const VirtualButton* b) { return b->GetButton(); });
}

bool VirtualInput::GetButtonDown(std::string_view name) {
    const auto buttons = Named(Controls().buttons, name);
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const VirtualButton* b) { return b->GetButtonDown(); });
}

bool VirtualInput::GetButtonUp(std::string_view name) {
    const auto buttons = Named(Controls().buttons, name);
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const VirtualButton* b) { return b->GetButtonUp(); });
}

float VirtualInput::GetAxis(std::string_view name) {
    float value = 0.0f;
    for (const VirtualAxis* axis : Named(Controls().axes, name)) {
        if (std::abs(axis->GetValue()) > std::abs(value)) {
            value = axis->GetValue();
        }
    }
    return value;
}

void VirtualInput::SetButtonDown(std::string_view name) {
    auto& registry = Controls();
    auto buttons = Named(registry.buttons, name);
    if (buttons.empty()) {
        registry.scriptedButtons.push_back(std::make_unique<VirtualButton>(std::string(name)));
        registry.buttons.push_back(registry.scriptedButtons.back().get());
        buttons.push_back(registry.buttons.back());
    }
    for (VirtualButton* button : buttons) {
        button->Pressed();
    }
}

void VirtualInput::SetButtonUp(std::string_view name) {
    for (VirtualButton* button : Named(Controls().buttons, name)) {
        button->Released();
    }
}

void VirtualInput::SetAxis(std::string_view name, float value) {
    auto& registry = Controls();
    auto axes = Named(registry.axes, name);
    if (axes.empty()) {
        registry.scriptedAxes.push_back(std::make_unique<VirtualAxis>(std::string(name)));
        registry.axes.push_back(registry.scriptedAxes.back().get());
        axes.push_back(registry.axes.back());
    }
    for (VirtualAxis* axis : axes) {
        axis->Update(value);
    }
}

void VirtualInput::Reset() {
    auto& registry = Controls();
    registry.buttons.clear();
    registry.axes.clear();
    registry.scriptedButtons.clear();
    registry.scriptedAxes.clear();
}

} // namespace Engine
