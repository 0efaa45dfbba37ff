/*
 * Forwards the engine's collision callback to an event whose subscribers decide how long the
 * component lives: the first AddListener call on an object adds it, and the RemoveListener call
 * that empties the event destroys it.
 */
#include "hero/CollisionEnterListener.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::PhysicsUtility {

void CollisionEnterListener::OnCollisionEnter(const Engine::Collision& collision) {
    SharedUtility::Tools::SafeInvoke(onCollisionEnter, collision);
}

CollisionEnterListener* CollisionEnterListener::AddListener(Engine::GameObject* object, const Handler& handler) {
    // An existing listener is reused, so several handlers on one object share a single component
    // and a single event.
    auto* listener = object->GetComponent<CollisionEnterListener>();
    if (listener == nullptr) {
        listener = object->AddComponent<CollisionEnterListener>();
    }
    listener->onCollisionEnter.Add(handler);
    return listener;
}

CollisionEnterListener* CollisionEnterListener::RemoveListener(Engine::GameObject* object, const Handler& handler) {
    auto* listener = object->GetComponent<CollisionEnterListener>();
    if (listener == nullptr) {
        return nullptr;
    }
    listener->onCollisionEnter.Remove(handler);
    // Other handlers may still be subscribed, and destroying the listener before the last one
    // leaves would cut them off.
    if (listener->onCollisionEnter.IsEmpty()) {
        Engine::Object::Destroy(listener);
    }
    return listener;
}

} // namespace Vorn::PhysicsUtility
