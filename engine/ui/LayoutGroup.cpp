#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine::UI {

LayoutGroup& LayoutGroup::operator=(const LayoutGroup& other) {
    Behaviour::operator=(other);
    padding_ = other.padding_;
    childAlignment_ = other.childAlignment_;
    return *this;
}

RectTransform* LayoutGroup::rectTransform() const {
    return FirstOfKind<RectTransform>(*gameObject());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> result;
    for (const auto& child : children_) {
        if (child) {
            result.push_back(child.Get());
        }
    }
    return result;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        GameObject* child = own->GetChild(i)->gameObject();
        auto* rect = FirstOfKind<RectTransform>(*child);
        if (rect == nullptr || !child->activeInHierarchy() || LayoutUtility::IgnoresLayout(*rect)) {
            continue;
        }
        children_.emplace_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int alignment = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Vector2 delta = child.sizeDelta();
    delta[axis] = size;
    child.SetSizeDelta(delta);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    const float size = child.sizeDelta()[axis];
    const float pivot = child.pivot()[axis];
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 anchored = child.anchoredPosition();
    anchored[axis] = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
    child.SetAnchoredPosition(anchored);
}

} // namespace Engine::UI
