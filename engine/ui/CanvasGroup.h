#pragma once
// Alpha and input switches for a whole sub-tree. Nested groups multiply their alpha and combine their
// switches (all must allow), up to and including the first group that ignores its parents.

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace Engine::UI {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_TYPE("Engine.UI.CanvasGroup")
public:
    CanvasGroup() = default;

    float alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    /// The product of the alphas of the enabled groups on the object and above it.
    static float EffectiveAlpha(const GameObject& object);
    /// False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    /// False when an enabled group on the object or above it does not block raycasts.
    static bool AllowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace Engine::UI
