#pragma once
// A named on-screen button as code polls it: held, down this frame, up this frame.

#include "engine/input/InputFrame.h"

#include <string>

namespace Engine {

class VirtualButton {
public:
    explicit VirtualButton(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// A press while held, or a release while up, changes nothing.
    void Pressed();
    void Released();

    bool GetButton() const { return held_ && InputFrame::IsLive(down_); }
    bool GetButtonDown() const { return InputFrame::IsCurrent(down_); }
    bool GetButtonUp() const { return InputFrame::IsCurrent(up_); }

private:
    std::string name_;
    bool held_ = false;
    InputStamp down_;
    InputStamp up_;
};

} // namespace Engine
