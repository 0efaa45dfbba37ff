#include "foundation/tools/ToolsSearch.h"

#include "engine/core/Log.h"
#include "foundation/tools/ToolsErrors.h"

#include <exception>
#include <string>

namespace SharedUtility::Tools {

namespace Detail {

const Engine::Component& RequireComponent(const Engine::Component* component) {
    if (component == nullptr || !component->IsAlive()) {
        throw ArgumentError("component", "The component is missing.");
    }
    return *component;
}

bool MatchesFragments(const Engine::Component* component, const NameFragments& fragments) {
    if (component == nullptr || !component->IsAlive()) {
        return false;
    }
    const std::string& name = component->name();
    for (const std::string& fragment : fragments) {
        if (ContainsIgnoreCase(name, fragment)) {
            return true;
        }
    }
    return false;
}

bool MatchesInNamedScene(const Engine::Component* component, const NameFragments& fragments) {
    return component != nullptr && component->IsAlive() && !component->gameObject()->scene().name().empty() &&
           MatchesFragments(component, fragments);
}

bool CheckComponentType(const RuntimeType& type) {
    if (!type.IsComponent()) {
        Engine::Debug::LogError("Type should derive from Component");
        return false;
    }
    return true;
}

std::vector<Engine::Component*> Filter(std::vector<Engine::Component*> components, const RuntimeType& type) {
    std::erase_if(components, [&type](const Engine::Component* c) { return !type.Matches(c); });
    return components;
}

} // namespace Detail

Engine::Component* FindInScene(const RuntimeType& type, bool includeInactive) {
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        for (Engine::Component* found : root->GetComponentsInChildren<Engine::Component>(includeInactive)) {
            if (type.Matches(found)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<Engine::Component*> FindInSceneAll(const RuntimeType& type, bool includeInactive) {
    return Detail::Filter(FindInSceneAll<Engine::Component>(includeInactive), type);
}

Engine::Component* Find(const RuntimeType& type, const NameFragments& fragments) {
    if (!Detail::CheckComponentType(type)) {
        return nullptr;
    }
    if (fragments.empty()) {
        for (Engine::Component* found : Engine::FindObjectsOfType<Engine::Component>(false)) {
            if (type.Matches(found)) {
                return found;
            }
        }
        return nullptr;
    }
    for (Engine::Component* found : FindInSceneAll(type, true)) {
        if (Detail::MatchesInNamedScene(found, fragments)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Engine::Component*> FindAll(const RuntimeType& type, const NameFragments& fragments) {
    if (!Detail::CheckComponentType(type)) {
        return {};
    }
    std::vector<Engine::Component*> all = FindInSceneAll(type, true);
    if (fragments.empty()) {
        return all;
    }
    std::erase_if(
        all, [&fragments](const Engine::Component* c) { return !Detail::MatchesInNamedScene(c, fragments); });
    return all;
}

Engine::Component* FindChild(const Engine::Component* component, const RuntimeType& type,
                             const NameFragments& fragments) {
    const Engine::Component& start = Detail::RequireComponent(component);
    if (!Detail::CheckComponentType(type)) {
        return nullptr;
    }
    for (Engine::Component* found : start.gameObject()->GetComponentsInChildren<Engine::Component>(true)) {
        if (type.Matches(found) && (fragments.empty() || Detail::MatchesFragments(found, fragments))) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Engine::Component*> FindAllChildren(const Engine::Component* component, const RuntimeType& type,
                                                const NameFragments& fragments) {
    const Engine::Component& start = Detail::RequireComponent(component);
    if (!Detail::CheckComponentType(type)) {
        return {};
    }
    return FilterComponents(
        Detail::Filter(start.gameObject()->GetComponentsInChildren<Engine::Component>(true), type),
        fragments);
}

Engine::GameObject* FindChildSceneObject(const Engine::Component* component, const NameFragments& fragments) {
    Engine::Transform* found = FindChild<Engine::Transform>(component, fragments);
    return found != nullptr ? found->gameObject() : nullptr;
}

std::vector<Engine::GameObject*> FindAllChildSceneObjects(const Engine::Component* component,
                                                          const NameFragments& fragments) {
    std::vector<Engine::GameObject*> objects;
    for (Engine::Transform* found : FindAllChildren<Engine::Transform>(component, fragments)) {
        objects.push_back(found->gameObject());
    }
    return objects;
}

Engine::Component* GetComponentInParentEvenDisabled(const Engine::Component* component,
                                                    const RuntimeType& type) {
    const Engine::Component& start = Detail::RequireComponent(component);
    for (const Engine::Transform* t = start.transform(); t != nullptr; t = t->parent()) {
        for (Engine::Component* found : t->gameObject()->GetComponents<Engine::Component>()) {
            if (type.Matches(found)) {
                return found;
            }
        }
    }
    return nullptr;
}

Engine::Component* FindParent(const Engine::Component* component, const RuntimeType& type,
                              const NameFragments& fragments) {
    const Engine::Component& start = Detail::RequireComponent(component);
    if (!Detail::CheckComponentType(type)) {
        return nullptr;
    }
    if (fragments.empty()) {
        return GetComponentInParentEvenDisabled(component, type);
    }
    for (Engine::Component* found : start.gameObject()->GetComponentsInParent<Engine::Component>(true)) {
        if (type.Matches(found) && Detail::MatchesFragments(found, fragments)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Engine::Component*> FindAllParents(const Engine::Component* component, const RuntimeType& type,
                                               const NameFragments& fragments) {
    const Engine::Component& start = Detail::RequireComponent(component);
    if (!Detail::CheckComponentType(type)) {
        return {};
    }
    return FilterComponents(
        Detail::Filter(start.gameObject()->GetComponentsInParent<Engine::Component>(true), type), fragments);
}

Engine::Transform* FindTransformViaName(Engine::Transform* parent, std::string_view name, bool debug) {
    if (parent == nullptr || !parent->IsAlive()) {
        return nullptr;
    }
    if (parent->name() == name) {
        return parent;
    }
    try {
        // Depth first, children in sibling order; an explicit stack keeps deep rigs off the call stack.
        std::vector<Engine::Transform*> pending;
        for (int i = parent->childCount(); i-- > 0;) {
            pending.push_back(parent->GetChild(i));
        }
        while (!pending.empty()) {
            Engine::Transform* current = pending.back();
            pending.pop_back();
            if (current == nullptr || !current->IsAlive()) {
                continue;
            }
            if (current->name() == name) {
                return current;
            }
            for (int i = current->childCount(); i-- > 0;) {
                pending.push_back(current->GetChild(i));
            }
        }
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    if (debug) {
        Engine::Debug::LogError("Transform not found :" + std::string(name));
    }
    return nullptr;
}

} // namespace SharedUtility::Tools
