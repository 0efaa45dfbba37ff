#pragma once
// Shared helpers of the UI framework: dictionary key renaming and the aspect-ratio sizing of rectangles.

#include "engine/math/Vector2.h"

#include <cstdint>
#include <utility>

namespace Engine::UI {
class RectTransform;
}

namespace Vorn::UI {

enum class AspectMode : std::int32_t {
    None = 0,
    WidthControlsHeight = 1,
    HeightControlsWidth = 2,
    FitIn = 3,
    ExpandOut = 4
};

namespace Utility {

/// Moves the value under `fromKey` (which must be present) to `toKey`, replacing any value there.
template <class Map, class Key>
void RenameKey(Map& dictionary, const Key& fromKey, const Key& toKey) {
    auto value = std::move(dictionary.at(fromKey));
    dictionary.erase(fromKey);
    dictionary.insert_or_assign(toKey, std::move(value));
}

/// The size `initialSize` takes for the width-to-height `ratio` by `mode`, set on the rectangle (anchors
/// kept) and returned. A ratio that is not a positive finite number leaves the size as it is (logged).
Engine::Vector2 AdjustRectSize(Engine::UI::RectTransform& rectTransform, AspectMode mode,
                               Engine::Vector2 initialSize, float ratio);

} // namespace Utility

} // namespace Vorn::UI
