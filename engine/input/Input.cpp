#include "engine/input/Input.h"

#include "engine/input/InputFrame.h"

#include <algorithm>
#include <map>
#include <string>

namespace Engine {

namespace {
struct Button {
    bool held = false;
    InputStamp down;
    InputStamp up;

    void Set(bool pressed) {
        if (pressed == held) {
            return;
        }
        held = pressed;
        (pressed ? down : up) = InputFrame::Next();
    }
};

struct TouchRecord {
    Touch touch;
    InputStamp stamp;
};

struct InputState {
    std::uint64_t epoch = 0;
    std::map<std::int32_t, Button> keys;
    Button mouse[3];
    std::vector<TouchRecord> touches;
    bool mousePresent = false;
    Vector3 mousePosition;
    Vector2 mouseDelta;
    InputStamp mouseDeltaStamp;
    std::map<std::string, float, std::less<>> axes;
};

InputState& RawInputs() {
    static InputState state;
    return state;
}

/// The state, cleared first if it dates from before an engine reset.
InputState& Inputs() {
    auto& state = RawInputs();
    if (state.epoch != InputFrame::Epoch()) {
        state = InputState{};
        state.epoch = InputFrame::Epoch();
    }
    return state;
}

const Button* MouseButton(int button) {
    return button >= 0 && button < 3 ? &Inputs().mouse[button] : nullptr;
}

const Button* Key(KeyCode key) {
    const auto code = static_cast<std::int32_t>(key);
    if (code >= static_cast<std::int32_t>(KeyCode::Mouse0) &&
        code <= static_cast<std::int32_t>(KeyCode::Mouse2)) {
        return MouseButton(code - static_cast<std::int32_t>(KeyCode::Mouse0));
    }
    auto& keys = Inputs().keys;
    auto found = keys.find(code);
    return found == keys.end() ? nullptr : &found->second;
}
} // namespace

int Input::touchCount() {
    return static_cast<int>(Inputs().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = Inputs().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        return {};
    }
    return touches[static_cast<std::size_t>(index)].touch;
}

std::vector<Touch> Input::touches() {
    std::vector<Touch> result;
    for (const auto& record : Inputs().touches) {
        result.push_back(record.touch);
    }
    return result;
}

bool Input::mousePresent() {
    return Inputs().mousePresent;
}
Vector3 Input::mousePosition() {
    return Inputs().mousePosition;
}

bool Input::GetMouseButton(int button) {
    const auto* b = MouseButton(button);
    return b != nullptr && b->held;
}
bool Input::GetMouseButtonDown(int button) {
    const auto* b = MouseButton(button);
    return b != nullptr && InputFrame::IsCurrent(b->down);
}
bool Input::GetMouseButtonUp(int button) {
    const auto* b = MouseButton(button);
    return b != nullptr && InputFrame::IsCurrent(b->up);
}

bool Input::GetKey(KeyCode key) {
    const auto* b = Key(key);
    return b != nullptr && b->held;
}
bool Input::GetKeyDown(KeyCode key) {
    const auto* b = Key(key);
    return b != nullptr && InputFrame::IsCurrent(b->down);
}
bool Input::GetKeyUp(KeyCode key) {
    const auto* b = Key(key);
    return b != nullptr && InputFrame::IsCurrent(b->up);
}

bool Input::anyKey() {
    const auto& state = Inputs();
    return std::any_of(state.keys.begin(), state.keys.end(), [](const auto& k) { return k.second.held; }) ||
           std::any_of(std::begin(state.mouse), std::end(state.mouse),
                       [](const Button& b) { return b.held; });
}

bool Input::anyKeyDown() {
    const auto& state = Inputs();
    auto down = [](const Button& b) { return InputFrame::IsCurrent(b.down); };
    return std::any_of(state.keys.begin(), state.keys.end(), [&](const auto& k) { return down(k.second); }) ||
           std::any_of(std::begin(state.mouse), std::end(state.mouse), down);
}

float Input::GetAxis(std::string_view name) {
    auto& state = Inputs();
    if (name == "Mouse X" || name == "Mouse Y") {
        if (!InputFrame::IsCurrent(state.mouseDeltaStamp)) {
            return 0.0f;
        }
        return name == "Mouse X" ? state.mouseDelta.x : state.mouseDelta.y;
    }
    auto found = state.axes.find(name);
    return found == state.axes.end() ? 0.0f : found->second;
}

void Input::SimulateTouch(int fingerId, const Vector2& position, TouchPhase phase) {
    auto& touches = Inputs().touches;
    const InputStamp stamp = InputFrame::Next();
    auto record = std::find_if(touches.begin(), touches.end(),
                               [&](const TouchRecord& r) { return r.touch.fingerId == fingerId; });
    if (record == touches.end()) {
        TouchRecord fresh;
        fresh.touch.fingerId = fingerId;
        fresh.touch.position = position;
        touches.push_back(fresh);
        record = touches.end() - 1;
        record->touch.phase =
            phase == TouchPhase::Moved || phase == TouchPhase::Stationary ? TouchPhase::Began : phase;
        record->stamp = stamp;
        return;
    }
    Touch& touch = record->touch;
    const bool sameFrame = record->stamp.epoch == stamp.epoch && record->stamp.frame == stamp.frame;
    if (!sameFrame) {
        touch.deltaPosition = Vector2::zero;
    }
    if (phase == TouchPhase::Began) {
        touch.deltaPosition = Vector2::zero;
        touch.phase = TouchPhase::Began;
    } else {
        touch.deltaPosition += position - touch.position;
        // A finger that began in this frame still reads Began however it moved.
        const bool beganNow = sameFrame && touch.phase == TouchPhase::Began;
        if (!(beganNow && (phase == TouchPhase::Moved || phase == TouchPhase::Stationary))) {
            touch.phase = phase;
        }
    }
    touch.position = position;
    record->stamp = stamp;
}

void Input::SimulateKey(KeyCode key, bool down) {
    const auto code = static_cast<std::int32_t>(key);
    if (code >= static_cast<std::int32_t>(KeyCode::Mouse0) &&
        code <= static_cast<std::int32_t>(KeyCode::Mouse2)) {
        SimulateMouseButton(code - static_cast<std::int32_t>(KeyCode::Mouse0), down);
        return;
    }
    Inputs().keys[code].Set(down);
}

void Input::SimulateMouseButton(int button, bool down) {
    if (button >= 0 && button < 3) {
        Inputs().mouse[button].Set(down);
    }
}

void Input::SetMousePresent(bool present) {
    Inputs().mousePresent = present;
}

void Input::SimulateMousePosition(const Vector2& position) {
    Inputs().mousePosition = Vector3(position.x, position.y, 0.0f);
}

void Input::SimulateMouseDelta(const Vector2& delta) {
    auto& state = Inputs();
    state.mouseDelta = delta;
    state.mouseDeltaStamp = InputFrame::Next();
}

void Input::SetAxis(std::string_view name, float value) {
    Inputs().axes[std::string(name)] = value;
}

void Input::ResetState() {
    RawInputs() = InputState{};
    RawInputs().epoch = InputFrame::Epoch();
}

void Input::AdvanceFrame() {
    auto& touches = Inputs().touches;
    const std::int32_t frame = InputFrame::Current();
    const std::uint64_t epoch = InputFrame::Epoch();
    for (auto i = touches.size(); i-- > 0;) {
        auto& record = touches[i];
        if (record.stamp.epoch == epoch && record.stamp.frame >= frame) {
            continue; // changed for this frame
        }
        const TouchPhase phase = record.touch.phase;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            record.touch.phase = TouchPhase::Stationary;
            record.touch.deltaPosition = Vector2::zero;
        }
    }
}

} // namespace Engine
