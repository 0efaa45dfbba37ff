#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

Graphic& Graphic::operator=(const Graphic& other) {
    Behaviour::operator=(other);
    color_ = other.color_;
    material_ = other.material_;
    raycastTarget_ = other.raycastTarget_;
    raycastPadding_ = other.raycastPadding_;
    return *this;
}

void Graphic::Awake() {
    RectTransform::Ensure(*gameObject());
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t != nullptr; t = t->parent()) {
        if (auto* found = t->gameObject()->GetComponent<Canvas>(); found != nullptr && found->enabled()) {
            return found;
        }
    }
    return nullptr;
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

float Graphic::EffectiveAlpha() const {
    return color_.a * CanvasGroup::EffectiveAlpha(*gameObject());
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled() || !raycastTarget_) {
        return false;
    }
    const RectTransform* rect = rectTransform();
    if (rect == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(
                               *rect, screenPoint, eventCamera, raycastPadding_)) {
        return false;
    }
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t != nullptr;) {
        bool continueTraversal = true;
        const GameObject& object = *t->gameObject();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* component = object.GetComponentAt(i);
            if (!component->IsAlive()) {
                continue;
            }
            if (auto* canvas = dynamic_cast<Canvas*>(component);
                canvas != nullptr && canvas->overrideSorting()) {
                continueTraversal = false;
            }
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component);
            if (filter == nullptr) {
                continue;
            }
            bool valid = true;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
                if (!group->enabled() || ignoreParentGroups) {
                    continue;
                }
                ignoreParentGroups = group->ignoreParentGroups();
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            } else {
                const auto* behaviour = dynamic_cast<const Behaviour*>(component);
                if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) {
                    continue;
                }
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            }
            if (!valid) {
                return false;
            }
        }
        t = continueTraversal ? t->parent() : nullptr;
    }
    return true;
}

} // namespace Engine::UI
