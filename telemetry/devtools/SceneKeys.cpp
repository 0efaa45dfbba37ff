/*
 * Combines the function key held with the digit pressed in this frame into a build index and
 * returns it only if such a scene exists.
 */
#include "telemetry/devtools/SceneKeys.h"

#include "engine/input/Input.h"

namespace Vorn::Testing {

namespace {

using Engine::Input;
using Engine::KeyCode;

std::optional<int> DigitPressed() {
    // Counts on both key rows having consecutive codes. If several digits go down in one frame,
    // the lowest wins.
    for (int digit = 0; digit <= 9; ++digit) {
        if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit)) ||
            Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + digit))) {
            return digit;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<int> SceneKeyIndex(int activeIndex, int sceneCount) {
    if (!Input::GetKey(KeyCode::F1) && !Input::GetKey(KeyCode::F2) && !Input::GetKey(KeyCode::F3) &&
        !Input::GetKey(KeyCode::F4) && !Input::GetKey(KeyCode::F5)) {
        return std::nullopt;
    }
    const std::optional<int> digit = DigitPressed();
    if (!digit) {
        return std::nullopt;
    }
    // F1 adds nothing, and of several keys held the first tested wins: F3 with 4 gives 24, which
    // needs at least 25 scenes.
    int index = *digit;
    if (Input::GetKey(KeyCode::F2)) {
        index += 10;
    } else if (Input::GetKey(KeyCode::F3)) {
        index += 20;
    } else if (Input::GetKey(KeyCode::F4)) {
        index += 30;
    } else if (Input::GetKey(KeyCode::F5)) {
        index += 40;
    }
    // R replaces the index only after a function key and a digit have been accepted.
    if (Input::GetKey(KeyCode::R)) {
        index = activeIndex;
    }
    if (index < 0 || index >= sceneCount) {
        return std::nullopt;
    }
    return index;
}

} // namespace Vorn::Testing
