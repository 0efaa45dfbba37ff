#pragma once
// Component and object searches of the utility library, by type and by name. Subtree searches visit an
// object before its children and children in sibling order, starting with the object itself; ancestor
// searches go from the object up to the root; scene searches walk the active scene's roots in order.
// Name fragments: a component matches when its object's name contains at least one of them, ignoring
// case; no fragments means no name filter. Child and parent searches include inactive objects and
// disabled components. A null or destroyed starting component is an ArgumentError. The run-time forms
// that check their type log "Type should derive from Component" for a type that is not a component and
// answer null, or an empty list. Main thread.

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "foundation/tools/RuntimeType.h"
#include "foundation/tools/ToolsText.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace SharedUtility::Tools {

using NameFragments = std::vector<std::string>;

namespace Detail {

template <class T>
Engine::Component* AsComponent(T* object) {
    if constexpr (std::is_base_of_v<Engine::Component, T>) {
        return object;
    } else {
        return dynamic_cast<Engine::Component*>(object);
    }
}

/// The starting component; ArgumentError("component") when it is missing.
const Engine::Component& RequireComponent(const Engine::Component* component);
/// Whether the component's object name contains one of the fragments (ignoring case).
bool MatchesFragments(const Engine::Component* component, const NameFragments& fragments);
/// The scene-wide fragment test: the object's scene has a name, and its name contains a fragment.
bool MatchesInNamedScene(const Engine::Component* component, const NameFragments& fragments);
/// Logs "Type should derive from Component" and answers false for a type that does not.
bool CheckComponentType(const RuntimeType& type);
std::vector<Engine::Component*> Filter(std::vector<Engine::Component*> components, const RuntimeType& type);

} // namespace Detail

/// The first component of T in the active scene (roots in order, each subtree depth first), or null.
template <class T>
T* FindInScene(bool includeInactive = true) {
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

/// The first component of T in the active scene whose object name equals `name` exactly.
template <class T>
T* FindInScene(std::string_view name, bool includeInactive = true) {
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        for (T* found : root->GetComponentsInChildren<T>(includeInactive)) {
            if (Detail::AsComponent(found)->name() == name) {
                return found;
            }
        }
    }
    return nullptr;
}

// Without it a literal name would pick the includeInactive form.
template <class T>
T* FindInScene(const char* name, bool includeInactive = true) {
    return FindInScene<T>(std::string_view(name), includeInactive);
}

Engine::Component* FindInScene(const RuntimeType& type, bool includeInactive = true);

/// Every component of T in the active scene, root by root, in search order.
template <class T>
std::vector<T*> FindInSceneAll(bool includeInactive = true) {
    std::vector<T*> all;
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        for (T* found : root->GetComponentsInChildren<T>(includeInactive)) {
            all.push_back(found);
        }
    }
    return all;
}

std::vector<Engine::Component*> FindInSceneAll(const RuntimeType& type, bool includeInactive = true);

/// Without fragments: any active component of T in the loaded scenes. With fragments: the first of
/// FindInSceneAll<T>(true) in a named scene whose object name contains a fragment.
template <class T>
T* Find(const NameFragments& fragments = {}) {
    if (fragments.empty()) {
        return Engine::FindObjectOfType<T>(false);
    }
    for (T* found : FindInSceneAll<T>(true)) {
        if (Detail::MatchesInNamedScene(Detail::AsComponent(found), fragments)) {
            return found;
        }
    }
    return nullptr;
}

Engine::Component* Find(const RuntimeType& type, const NameFragments& fragments = {});
/// Empty (after the logged error) for a type that is not a component.
std::vector<Engine::Component*> FindAll(const RuntimeType& type, const NameFragments& fragments = {});

/// The components that match the fragments, in order (all of them without fragments).
template <class T>
std::vector<T*> FilterComponents(const std::vector<T*>& components, const NameFragments& fragments = {}) {
    if (fragments.empty()) {
        return components;
    }
    std::vector<T*> matching;
    for (T* component : components) {
        if (component != nullptr && Detail::MatchesFragments(Detail::AsComponent(component), fragments)) {
            matching.push_back(component);
        }
    }
    return matching;
}

/// The first component of T in the subtree (the object itself first) that matches the fragments.
template <class T>
T* FindChild(const Engine::Component* component, const NameFragments& fragments = {}) {
    const Engine::Component& start = Detail::RequireComponent(component);
    if (fragments.empty()) {
        return start.GetComponentInChildren<T>(true);
    }
    for (T* found : start.gameObject()->GetComponentsInChildren<T>(true)) {
        if (Detail::MatchesFragments(Detail::AsComponent(found), fragments)) {
            return found;
        }
    }
    return nullptr;
}

Engine::Component* FindChild(const Engine::Component* component, const RuntimeType& type,
                             const NameFragments& fragments = {});

/// The subtree's components of T that match the fragments, each once, in subtree order.
template <class T>
std::vector<T*> FindAllChildren(const Engine::Component* component, const NameFragments& fragments = {}) {
    const Engine::Component& start = Detail::RequireComponent(component);
    return FilterComponents(start.gameObject()->GetComponentsInChildren<T>(true), fragments);
}

std::vector<Engine::Component*> FindAllChildren(const Engine::Component* component, const RuntimeType& type,
                                                const NameFragments& fragments = {});

/// The object of the first transform of the subtree that matches the fragments, or null.
Engine::GameObject* FindChildSceneObject(const Engine::Component* component,
                                         const NameFragments& fragments = {});
std::vector<Engine::GameObject*> FindAllChildSceneObjects(const Engine::Component* component,
                                                          const NameFragments& fragments = {});

/// The first component of T on the object or an ancestor, active or not, enabled or not.
template <class T>
T* GetComponentInParentEvenDisabled(const Engine::Component* component) {
    const Engine::Component& start = Detail::RequireComponent(component);
    for (const Engine::Transform* t = start.transform(); t != nullptr; t = t->parent()) {
        if (T* found = t->gameObject()->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

Engine::Component* GetComponentInParentEvenDisabled(const Engine::Component* component,
                                                    const RuntimeType& type);

/// Without fragments GetComponentInParentEvenDisabled; with them the first component of the type on the
/// object or an ancestor whose object name contains a fragment.
Engine::Component* FindParent(const Engine::Component* component, const RuntimeType& type,
                              const NameFragments& fragments = {});
std::vector<Engine::Component*> FindAllParents(const Engine::Component* component, const RuntimeType& type,
                                               const NameFragments& fragments = {});

/// The first transform of the subtree (the parent itself first) whose object name equals `name`
/// exactly, or null. A missing parent gives null at once. With `debug`, a miss logs the error
/// "Transform not found :" followed by the name.
Engine::Transform* FindTransformViaName(Engine::Transform* parent, std::string_view name, bool debug = false);

} // namespace SharedUtility::Tools
