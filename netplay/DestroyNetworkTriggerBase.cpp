/*
 * Destroys the listed components, then the listed objects, or its own object when both lists are
 * empty.
 */
#include "netplay/DestroyNetworkTriggerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <exception>
#include <string>

namespace Vorn::Networking {

void DestroyNetworkTriggerBase::Execute() {
    Engine::GameObject* own = gameObject();
    // Counts entries, not live objects: a list holding only null entries still skips this branch,
    // and nothing is destroyed.
    if (targets.empty() && components.empty()) {
        Engine::Object::Destroy(own);
        return;
    }
    for (const auto& entry : components) {
        Engine::Component* component = entry.Get();
        if (component == nullptr) {
            continue;
        }
        // A listed Transform stands for its whole object.
        if (dynamic_cast<Engine::Transform*>(component) != nullptr) {
            Engine::Object::Destroy(component->gameObject());
        } else {
            Engine::Object::Destroy(component);
        }
    }
    bool ownListed = false;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Engine::GameObject* target = targets[i].Get();
        if (target == nullptr) {
            continue;
        }
        // Its own object waits until the loop ends, because the loop still reads this component's
        // targets and the error text uses the object's name.
        if (target == own) {
            ownListed = true;
            continue;
        }
        // A std::exception from one target is logged with its index, and the remaining targets are
        // still handled.
        try {
            Engine::Object::Destroy(target);
        } catch (const std::exception& failure) {
            Engine::Debug::LogError(Engine::SceneManager::GetActiveScene().name() + " > " + own->name() +
                                    " > idx : " + std::to_string(i));
            Engine::Debug::LogException(failure);
        }
    }
    if (ownListed) {
        Engine::Object::Destroy(own);
    }
}

} // namespace Vorn::Networking
