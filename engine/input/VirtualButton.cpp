#include "engine/input/VirtualButton.h"

namespace Engine {

void VirtualButton::Pressed() {
    if (GetButton()) {
        return;
    }
    held_ = true;
    down_ = InputFrame::Next();
}

void VirtualButton::Released() {
    if (!GetButton()) {
        held_ = false;
        return;
    }
    held_ = false;
    up_ = InputFrame::Next();
}

} // namespace Engine
