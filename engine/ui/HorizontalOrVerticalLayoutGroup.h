#pragma once
// Children in one row (horizontal) or one column (vertical), with spacing. When the group controls a
// child's size it gives it between its minimum and preferred size as space allows, and the surplus to
// flexible children (force-expand makes every child at least flexible 1); otherwise the child keeps its
// size and is aligned within its cell.

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool value) { forceExpand_[0] = value; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool value) { forceExpand_[1] = value; }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool value) { control_[0] = value; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool value) { control_[1] = value; }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool value) { reverse_ = value; }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool reverse_ = false;
};

} // namespace Engine::UI
