#pragma once
// The base of the layout groups: padding, where the children sit when they do not fill the space, and
// the sizes the group asks for (as a layout element of priority 0). Children that are inactive or ask to
// be ignored are left alone.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace Engine::UI {

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { padding_ = padding; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    RectTransform* rectTransform() const;
    /// The children the group arranges, as of its last size calculation.
    std::vector<RectTransform*> rectChildren() const;

protected:
    LayoutGroup() = default;
    LayoutGroup& operator=(const LayoutGroup& other);

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    /// 0 at the start of the axis (left, top), 0.5 centred, 1 at the end.
    float GetAlignmentOnAxis(int axis) const;
    /// Where content of `requiredSpaceWithoutPadding` starts along the axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    /// Anchors the child at the top-left and sets its place (from the padding edge) and size on the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    /// The same, keeping the child's own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

    std::vector<Ref<RectTransform>> children_;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

} // namespace Engine::UI
