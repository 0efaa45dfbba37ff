#pragma once
// Delivering an event to the handlers on an object, or to the first object up the hierarchy that has
// one.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Engine::UI {

class ExecuteEvents {
public:
    /// Calls `call(handler)` on every live component of `object` implementing Handler (a handler's
    /// exception is logged); false when none.
    template <class Handler, class Call>
    static bool Execute(GameObject* object, Call&& call) {
        if (object == nullptr || !object->IsAlive()) {
            return false;
        }
        std::vector<Handler*> handlers;
        Collect(*object, handlers);
        for (Handler* handler : handlers) {
            // A handler may destroy a later one at once: that one is skipped.
            if (!dynamic_cast<Component*>(handler)->IsAlive()) {
                continue;
            }
            // One faulty handler is logged and does not stop the others or the event system.
            Debug::Guarded([&] { call(*handler); });
        }
        return !handlers.empty();
    }

    /// Executes on the object or the nearest parent with a handler; returns that object, or null.
    template <class Handler, class Call>
    static GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
        GameObject* target = GetEventHandler<Handler>(object);
        if (target != nullptr) {
            Execute<Handler>(target, call);
        }
        return target;
    }

    /// The object itself or the nearest parent with a live handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object != nullptr ? object->transform() : nullptr; t != nullptr;
             t = t->parent()) {
            std::vector<Handler*> handlers;
            Collect(*t->gameObject(), handlers);
            if (!handlers.empty()) {
                return t->gameObject();
            }
        }
        return nullptr;
    }

    template <class Handler>
    static bool CanHandle(GameObject* object) {
        if (object == nullptr) {
            return false;
        }
        std::vector<Handler*> handlers;
        Collect(*object, handlers);
        return !handlers.empty();
    }

private:
    template <class Handler>
    static void Collect(const GameObject& object, std::vector<Handler*>& out) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* component = object.GetComponentAt(i);
            if (!component->IsAlive()) {
                continue;
            }
            const auto* behaviour = dynamic_cast<const Behaviour*>(component);
            if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) {
                continue;
            }
            if (auto* handler = dynamic_cast<Handler*>(component)) {
                out.push_back(handler);
            }
        }
    }
};

} // namespace Engine::UI
