#pragma once
// The record of which rectangle values a layout component drives (sets itself every layout pass), so
// that other code and tools can tell them from values set by hand. A driver adds what it sets during its
// layout pass and clears the record when it stops driving (disabled or destroyed).

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {

class RectTransform;

/// Values of a rectangle that a driver may set. A flag set.
enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 0,
    AnchoredPositionY = 1u << 1,
    AnchorMinX = 1u << 2,
    AnchorMinY = 1u << 3,
    AnchorMaxX = 1u << 4,
    AnchorMaxY = 1u << 5,
    SizeDeltaX = 1u << 6,
    SizeDeltaY = 1u << 7,
    PivotX = 1u << 8,
    PivotY = 1u << 9,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) |
                                                  static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) &
                                                  static_cast<std::uint32_t>(b));
}
constexpr bool Any(DrivenTransformProperties value) {
    return value != DrivenTransformProperties::None;
}

class DrivenRectTransformTracker {
public:
    DrivenRectTransformTracker() = default;
    // A copied driver starts with nothing driven: the record belongs to the component that made it.
    DrivenRectTransformTracker(const DrivenRectTransformTracker&) {}
    DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) { return *this; }

    /// Records that `driver` drives `properties` of `rect` (added to what it drives already).
    void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    /// Releases everything this tracker recorded, on rectangles that still exist.
    void Clear();

private:
    std::vector<Ref<RectTransform>> rects_;
};

} // namespace Engine::UI
