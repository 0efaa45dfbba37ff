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
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return component.IsAlive() && (behaviour == nullptr || behaviour->isActiveAndEnabled());
}

template <class T>
std::vector<T*> LiveComponents(const GameObject& object) {
    std::vector<T*> found;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (T* match = AsKind<T>(component); match != nullptr && IsLive(*component)) {
            found.push_back(match);
        }
    }
    return found;
}

void Calculate(GameObject& object, int axis) {
    if (!object.activeInHierarchy()) {
        return;
    }
    Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        Calculate(*transform->GetChild(i)->gameObject(), axis);
    }
    for (ILayoutElement* element : LiveComponents<ILayoutElement>(object)) {
        if (axis == 0) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void Control(GameObject& object, int axis) {
    if (!object.activeInHierarchy()) {
        return;
    }
    auto controllers = LiveComponents<ILayoutController>(object);
    for (int pass = 0; pass < 2; ++pass) {
        for (ILayoutController* controller : controllers) {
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
    Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        Control(*transform->GetChild(i)->gameObject(), axis);
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    GameObject& object = *root.gameObject();
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(object, axis);
        Control(object, axis);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& /*rect*/) {
    // Every canvas update rebuilds every layout, so the request is met without bookkeeping.
}

} // namespace Engine::UI
