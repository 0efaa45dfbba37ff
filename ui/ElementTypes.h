#pragma once
// The values that describe a UI element's life cycle and reach, as designer data stores them.

#include "engine/core/FieldTable.h"

#include <cstdint>
#include <limits>

namespace Vorn::UI {

enum class ElementState : std::int32_t { InVisiable = 0, Visiable = 1, OnHide = 2, OnShow = 3 };

/// Flags: a step whose flag is set waits for the end of that moment's animations.
enum class WaitForAnimations : std::int32_t { None = 0, OnShow = 2, OnHide = 4 };

/// Flags: how far showing and hiding reach.
enum class HierarchyActions : std::int32_t { None = 0, ShowParent = 2, HideParent = 4, HideChilds = 8 };

/// How a hidden element is switched off.
enum class DisableBy : std::int32_t {
    CanvasGroup = 0, ///< alpha 0, not interactable, not blocking raycasts
    GameObject = 1,  ///< the element's object is deactivated
    Nothing = 2,
};

enum class ElementAction : std::int32_t { None = 0, Show = 1, Hide = 2, Toggle = 3 };

enum class GroupSettings : std::int32_t { Default = 0, Additive = 1 };

struct ConstIDs {
    /// Every element of the group, in navigation records.
    static constexpr std::int32_t allSelected = -99;
    /// The id of an element that was given none.
    static constexpr std::int32_t unassigned = std::numeric_limits<std::int32_t>::min();
};

template <class E>
constexpr bool HasFlag(E set, E flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

const Engine::EnumTable& DescribeEnum(ElementState);
const Engine::EnumTable& DescribeEnum(WaitForAnimations);
const Engine::EnumTable& DescribeEnum(HierarchyActions);
const Engine::EnumTable& DescribeEnum(DisableBy);
const Engine::EnumTable& DescribeEnum(ElementAction);
const Engine::EnumTable& DescribeEnum(GroupSettings);

} // namespace Vorn::UI
