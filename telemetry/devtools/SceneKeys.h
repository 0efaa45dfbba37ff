#pragma once
// The developer's scene switch from the keyboard: a function key held picks a block of ten build indices
// (F1 0-9, F2 10-19 ... F5 40-49), a digit pressed this frame (top row or keypad) the index in it; R held
// reloads the active scene instead.

#include <optional>

namespace Vorn::Testing {

/// The build index asked for in this frame, when it lies within `sceneCount`; none otherwise.
std::optional<int> SceneKeyIndex(int activeIndex, int sceneCount);

} // namespace Vorn::Testing
