#pragma once
// A game object: a named node of a scene with a transform and an ordered list of components.
//
// The engine owns every game object; Create and Instantiate hand out plain pointers that stay valid
// until the end of the frame in which the object is destroyed; keep them longer through Ref<T>.
// Templates (CreateTemplate) are objects outside every scene: their components never run, they are never
// found by searches, and Instantiate copies them into the active scene.

#include "engine/core/Component.h"
#include "engine/core/ComponentClass.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Transform;

class GameObject final : public Object {
    ENGINE_TYPE("Engine.GameObject")
public:
    /// A new active object at the origin, a root of the active scene, or a child of `parent`.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    /// A new template object (outside every scene), or a child of a template.
    static GameObject* CreateTemplate(std::string name, Transform* parent = nullptr);

    Transform* transform() const { return transform_; }

    std::int32_t layer() const { return layer_; }
    void SetLayer(std::int32_t layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent, and in a scene (templates are never active in the hierarchy).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs Awake/OnEnable or OnDisable on the components whose state changes, at once.
    void SetActive(bool active);

    Scene scene() const;
    bool IsTemplate() const { return template_; }

    template <class T>
    T* AddComponent();
    /// Adds a component of a registered type (scene and template files).
    Component* AddComponent(const ComponentType& type);

    /// The first component of type T (or implementing T) on this object, disabled ones included.
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& results) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Depth-first from this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object, then each parent upwards; inactive objects only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const { return components_[index].get(); }

    /// The first active object with this name in the loaded scenes, in the engine's order; null if none.
    static GameObject* Find(std::string_view name);

private:
    friend class Runtime;
    friend class Transform;
    GameObject() = default;
    void DestroyNow() override;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    std::int32_t layer_ = 0;
    std::int32_t sceneHandle_ = 0;
    std::size_t registryIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool destroying_ = false;
};

namespace Detail {
Component* AddComponent(GameObject& object, const ComponentType& type);
template <class T>
void CollectComponents(const GameObject& object, std::vector<T*>& results) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (component->IsAlive()) {
            if (auto* match = AsClass<T>(component)) {
                results.push_back(match);
            }
        }
    }
}
void CollectChildren(const GameObject& object, bool includeInactive, std::vector<const GameObject*>& out);
void CollectParents(const GameObject& object, bool includeInactive, std::vector<const GameObject*>& out);
} // namespace Detail

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(Detail::AddComponent(*this, ComponentType::Of<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsAlive()) {
            if (auto* match = Detail::AsClass<T>(component.get())) {
                return match;
            }
        }
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& results) const {
    results.clear();
    Detail::CollectComponents(*this, results);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> results;
    Detail::CollectComponents(*this, results);
    return results;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    Detail::CollectChildren(*this, includeInactive, objects);
    for (const auto* object : objects) {
        if (auto* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    Detail::CollectChildren(*this, includeInactive, objects);
    std::vector<T*> results;
    for (const auto* object : objects) {
        Detail::CollectComponents(*object, results);
    }
    return results;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    Detail::CollectParents(*this, includeInactive, objects);
    for (const auto* object : objects) {
        if (auto* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    Detail::CollectParents(*this, includeInactive, objects);
    std::vector<T*> results;
    for (const auto* object : objects) {
        Detail::CollectComponents(*object, results);
    }
    return results;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

} // namespace Engine
