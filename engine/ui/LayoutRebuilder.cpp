#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

#include <vector>

namespace Engine::UI {

namespace {

bool IsLive(const Component& component) {
    const auto* behaviour = AsKind<Behaviour>(&component);
    return component.IsAlive() && (behaviour == nullptr || behaviour->isActiveAndEnabled());
}

// The walks keep each object's live components of a kind on one buffer used as a stack: an object's
// entries go on top, are called as they were found, and come off before the walk moves on to siblings.
template <class T>
void PushLive(const GameObject& object, std::vector<T*>& stack) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (T* match = AsKind<T>(component); match != nullptr && IsLive(*component)) {
            stack.push_back(match);
        }
    }
}

void Calculate(GameObject& object, int axis, std::vector<ILayoutElement*>& stack) {
    if (!object.activeInHierarchy()) {
        return;
    }
    Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        Calculate(*transform->GetChild(i)->gameObject(), axis, stack);
    }
    const std::size_t base = stack.size();
    PushLive(object, stack);
    const std::size_t end = stack.size();
    for (std::size_t i = base; i < end; ++i) {
        if (axis == 0) {
            stack[i]->CalculateLayoutInputHorizontal();
        } else {
            stack[i]->CalculateLayoutInputVertical();
        }
    }
    stack.resize(base);
}

void Control(GameObject& object, int axis, std::vector<ILayoutController*>& stack) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const std::size_t base = stack.size();
    PushLive(object, stack);
    const std::size_t end = stack.size();
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = base; i < end; ++i) {
            ILayoutController* controller = stack[i];
            if (controller->controlsSelf() != (pass == 0)) {
                continue;
            }
            if (axis == 0) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    stack.resize(base);
    Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        Control(*transform->GetChild(i)->gameObject(), axis, stack);
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    GameObject& object = *root.gameObject();
    // Per call: a layout callback that rebuilds another layout gets stacks of its own.
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(object, axis, elements);
        Control(object, axis, controllers);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& /*rect*/) {
    // Every canvas update rebuilds every layout, so the request is met without bookkeeping.
}

} // namespace Engine::UI
