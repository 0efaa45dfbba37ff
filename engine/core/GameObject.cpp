#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

namespace Engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent != nullptr && parent->gameObject()->IsTemplate()) {
        parent = nullptr; // scene objects never live inside a template
    }
    return Runtime::Get().CreateObject(std::move(name), parent, false);
}

GameObject* GameObject::CreateTemplate(std::string name, Transform* parent) {
    if (parent != nullptr && !parent->gameObject()->IsTemplate()) {
        parent = nullptr;
    }
    return Runtime::Get().CreateObject(std::move(name), parent, true);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) {
        return;
    }
    activeSelf_ = active;
    if (!template_ && !destroying_) {
        Runtime::Get().RefreshActivation(*this);
    }
}

Scene GameObject::scene() const {
    return template_ ? Scene() : Scene(sceneHandle_);
}

Component* GameObject::AddComponent(const ComponentType& type) {
    return Runtime::Get().AddComponent(*this, type);
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& object : Runtime::Get().objects) {
        if (object != nullptr && object->IsAlive() && object->activeInHierarchy_ && object->name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

void GameObject::DestroyNow() {
    Runtime::Get().DestroyObjectNow(*this);
}

namespace Detail {

namespace {
// Templates are never active in the hierarchy; their own flags say what a copy would have active.
bool CountsAsActive(const GameObject& object) {
    return object.IsTemplate() ? object.activeSelf() : object.activeInHierarchy();
}
} // namespace

Component* AddComponent(GameObject& object, const ComponentType& type) {
    return Runtime::Get().AddComponent(object, type);
}

void CollectChildren(const GameObject& object, bool includeInactive, std::vector<const GameObject*>& out) {
    if (!includeInactive && !CountsAsActive(object)) {
        return;
    }
    out.push_back(&object);
    const Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        CollectChildren(*transform->GetChild(i)->gameObject(), includeInactive, out);
    }
}

void CollectParents(const GameObject& object, bool includeInactive, std::vector<const GameObject*>& out) {
    for (const Transform* t = object.transform(); t != nullptr; t = t->parent()) {
        if (includeInactive || CountsAsActive(*t->gameObject())) {
            out.push_back(t->gameObject());
        }
    }
}

} // namespace Detail

} // namespace Engine

namespace Engine::Detail {
const std::vector<Component*>& AllComponents() {
    return Runtime::Get().components;
}
} // namespace Engine::Detail
