#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::UI {

namespace {
/// Calls `visit` with each enabled group from the object upwards, until one ignores its parents.
template <class Visit>
void VisitGroups(const GameObject& object, Visit&& visit) {
    for (const Transform* t = object.transform(); t != nullptr; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            visit(*group);
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

bool CanvasGroup::IsRaycastLocationValid(const Vector2& /*screenPoint*/,
                                         const Camera* /*eventCamera*/) const {
    return blocksRaycasts_;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    VisitGroups(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    VisitGroups(object, [&allowed](const CanvasGroup& group) { allowed = allowed && group.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    VisitGroups(object,
                [&allowed](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts(); });
    return allowed;
}

} // namespace Engine::UI
