/*
 * Static AddListener and RemoveListener manage one component per watched object: the first
 * attaches it when absent and subscribes, the second unsubscribes and destroys it once its event
 * is empty. Awake stores the sum of the child ids as a baseline, and the engine's change callback
 * invokes the event when a new sum differs from the stored one.
 */
#include "progression/store/TransformChildrenChangeListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Vorn::Game::Menu {

TransformChildrenChangeListener&
TransformChildrenChangeListener::operator=(const TransformChildrenChangeListener& other) {
    Behaviour::operator=(other);
    return *this;
}

void TransformChildrenChangeListener::AddListener(Engine::GameObject* target,
                                                  const Engine::Action<>& action) {
    if (target == nullptr) {
        return;
    }
    auto* listener = target->GetComponent<TransformChildrenChangeListener>();
    if (listener == nullptr) {
        listener = target->AddComponent<TransformChildrenChangeListener>();
    }
    listener->onTransformChildrenChanged.Add(action);
}

void TransformChildrenChangeListener::RemoveListener(Engine::GameObject* target,
                                                     const Engine::Action<>& action) {
    if (target == nullptr) {
        return;
    }
    auto* listener = target->GetComponent<TransformChildrenChangeListener>();
    if (listener == nullptr) {
        return;
    }
    listener->onTransformChildrenChanged.Remove(action);
    if (listener->onTransformChildrenChanged.IsEmpty()) {
        Engine::Object::Destroy(listener);
    }
}

// Children with ids 10 and 20 give 30 in either order, so a reorder returns false; removing the
// second gives 10, which is stored and returns true. The addition is unsigned because signed
// overflow is undefined in C++.
bool TransformChildrenChangeListener::TryUpdateChildInstanceIdSum() {
    // Wrapping sum: only the set of children matters, not their order.
    std::uint32_t sum = 0;
    const Engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        sum += static_cast<std::uint32_t>(own->GetChild(i)->gameObject()->GetInstanceID());
    }
    const auto value = static_cast<std::int32_t>(sum);
    if (value == childInstanceIdSum) {
        return false;
    }
    childInstanceIdSum = value;
    return true;
}

// The result is ignored on purpose: children present from the beginning are the baseline and raise
// no event.
void TransformChildrenChangeListener::Awake() {
    TryUpdateChildInstanceIdSum();
}

void TransformChildrenChangeListener::OnTransformChildrenChanged() {
    if (TryUpdateChildInstanceIdSum()) {
        onTransformChildrenChanged.Invoke();
    }
}

} // namespace Vorn::Game::Menu
