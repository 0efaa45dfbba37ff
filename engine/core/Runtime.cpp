#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/RemapScope.h"

#include <algorithm>

namespace Engine {

namespace {

bool FrameOrderLess(const Component* a, const Component* b) {
    if (a->Type()->executionOrder != b->Type()->executionOrder) {
        return a->Type()->executionOrder < b->Type()->executionOrder;
    }
    return a->Sequence() < b->Sequence();
}

void InsertInFrameOrder(std::vector<Behaviour*>& list, Behaviour* behaviour) {
    if (list.empty() || !FrameOrderLess(behaviour, list.back())) {
        list.push_back(behaviour);
        return;
    }
    auto at =
        std::upper_bound(list.begin(), list.end(), behaviour, [](const Behaviour* a, const Behaviour* b) {
            return b == nullptr || (a != nullptr && FrameOrderLess(a, b));
        });
    list.insert(at, behaviour);
}

// Pre-order: an object before its children, children in sibling order.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    Transform* transform = root.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        CollectSubtree(*transform->GetChild(i)->gameObject(), out);
    }
}

std::vector<Component*> ComponentsOf(const GameObject& object) {
    std::vector<Component*> result;
    result.reserve(object.ComponentCount());
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        result.push_back(object.GetComponentAt(i));
    }
    return result;
}

} // namespace

Runtime& Runtime::Get() {
    static Runtime runtime;
    return runtime;
}

Runtime::Runtime() {
    Debug::SetMainThread();
    persistentScene = NewScene("DontDestroyOnLoad", -1).handle;
    activeScene = NewScene("Untitled", -1).handle;
}

// ---- Creation ---------------------------------------------------------------------------------------------

GameObject* Runtime::CreateObject(std::string name, Transform* parent, bool isTemplate) {
    if (parent != nullptr && !parent->IsAlive()) {
        parent = nullptr;
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* object = owned.get();
    object->SetName(std::move(name));
    object->template_ = isTemplate || (parent != nullptr && parent->gameObject()->template_);

    auto* transform = new Transform();
    transform->gameObject_ = object;
    transform->type_ = &ComponentType::Of<Transform>();
    transform->sequence_ = nextSequence++;
    transform->awoken_ = true;
    object->components_.emplace_back(transform);
    object->transform_ = transform;

    object->registryIndex_ = objects.size();
    objects.push_back(std::move(owned));
    if (!object->template_) {
        components.push_back(transform);
    }

    if (parent != nullptr) {
        object->sceneHandle_ = parent->gameObject()->sceneHandle_;
        transform->parent_ = parent;
        parent->children_.push_back(transform);
        object->activeInHierarchy_ = !object->template_ && parent->gameObject()->activeInHierarchy_;
        NotifyChildrenChanged(parent);
    } else if (!object->template_) {
        object->sceneHandle_ = activeScene;
        ActiveScene().roots.push_back(object);
        object->activeInHierarchy_ = true;
    }
    return object;
}

Component* Runtime::AddComponent(GameObject& object, const ComponentType& type) {
    if (!object.IsAlive() || object.destroying_) {
        return nullptr;
    }
    if (&type == &ComponentType::Of<Transform>()) {
        Debug::LogError("Can't add component 'Transform' to " + object.name() +
                        " because such a component is already added to the game object!");
        return nullptr;
    }
    Component* component = type.create();
    component->gameObject_ = &object;
    component->type_ = &type;
    component->sequence_ = nextSequence++;
    object.components_.emplace_back(component);
    if (!object.template_) {
        components.push_back(component);
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
            InsertBehaviour(behaviour);
        }
    }
    if (object.activeInHierarchy_ && dormant == 0) {
        Wake(*component);
    }
    return component;
}

void Runtime::InsertBehaviour(Behaviour* behaviour) {
    if (walkingBehaviours > 0) {
        addedBehaviours.push_back(behaviour);
        return;
    }
    // Every list is sorted by the same strict order, so each hook's list stays `behaviours` filtered.
    InsertInFrameOrder(behaviours, behaviour);
    const std::uint8_t hooks = behaviour->Type() != nullptr ? behaviour->Type()->frameHooks : 0xFF;
    for (int hook = 0; hook < FrameHookCount; ++hook) {
        if ((hooks & FrameHookBit(static_cast<FrameHook>(hook))) != 0) {
            InsertInFrameOrder(hooked[hook], behaviour);
        }
    }
}

// ---- Activation -------------------------------------------------------------------------------------------

void Runtime::Wake(Component& component) {
    if (!component.awoken_) {
        component.awoken_ = true;
        Guarded([&] { component.Awake(); });
    }
    if (!component.IsAlive() || component.destroying_ || !component.gameObject_->activeInHierarchy_) {
        return;
    }
    if (component.EnabledSelf() && !component.enableDelivered_) {
        component.enableDelivered_ = true;
        Guarded([&] { component.OnEnable(); });
        if (!component.started_) {
            pendingStarts.push_back(&component);
        }
    }
}

void Runtime::Sleep(Component& component) {
    if (component.enableDelivered_) {
        component.enableDelivered_ = false;
        Guarded([&] { component.OnDisable(); });
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        routines.StopAll(*behaviour);
    }
}

void Runtime::RefreshActivation(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<GameObject*> woke;
    std::vector<GameObject*> slept;
    for (GameObject* object : subtree) {
        Transform* parent = object->transform_->parent_;
        const bool parentActive = parent != nullptr ? parent->gameObject_->activeInHierarchy_ : true;
        const bool active = !object->template_ && !object->destroying_ && object->activeSelf_ && parentActive;
        if (active != object->activeInHierarchy_) {
            object->activeInHierarchy_ = active;
            (active ? woke : slept).push_back(object);
        }
    }
    if (dormant > 0) {
        return;
    }
    for (GameObject* object : slept) {
        for (Component* component : ComponentsOf(*object)) {
            if (component->IsAlive()) {
                Sleep(*component);
            }
        }
    }
    for (GameObject* object : woke) {
        if (!object->IsAlive() || !object->activeInHierarchy_) {
            continue;
        }
        for (Component* component : ComponentsOf(*object)) {
            if (component->IsAlive() && object->activeInHierarchy_) {
                Wake(*component);
            }
        }
    }
}

void Runtime::WakeAll(std::vector<GameObject*> roots, bool engineOrder) {
    std::vector<Component*> waking;
    for (GameObject* root : roots) {
        std::vector<GameObject*> subtree;
        CollectSubtree(*root, subtree);
        for (GameObject* object : subtree) {
            if (object->activeInHierarchy_) {
                for (Component* component : ComponentsOf(*object)) {
                    waking.push_back(component);
                }
            }
        }
    }
    if (engineOrder) {
        std::stable_sort(waking.begin(), waking.end(), FrameOrderLess);
    }
    for (Component* component : waking) {
        if (component->IsAlive() && component->gameObject_->activeInHierarchy_) {
            Wake(*component);
        }
    }
}

void Runtime::SetBehaviourEnabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.enabled_ == enabled) {
        return;
    }
    behaviour.enabled_ = enabled;
    if (!behaviour.IsAlive() || behaviour.destroying_ || behaviour.gameObject_->template_) {
        return;
    }
    if (!enabled) {
        Sleep(behaviour);
    } else if (behaviour.awoken_ && behaviour.gameObject_->activeInHierarchy_ && dormant == 0) {
        Wake(behaviour);
    }
}

// ---- Hierarchy --------------------------------------------------------------------------------------------

std::vector<GameObject*>& Runtime::RootsOf(GameObject& object) {
    SceneData* scene = FindScene(object.sceneHandle_);
    return scene != nullptr ? scene->roots : ActiveScene().roots;
}

void Runtime::NotifyChildrenChanged(Transform* parent) {
    if (parent == nullptr || !parent->IsAlive() || dormant > 0) {
        return;
    }
    GameObject* object = parent->gameObject_;
    if (!object->activeInHierarchy_ || object->destroying_) {
        return;
    }
    for (Component* component : ComponentsOf(*object)) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (behaviour != nullptr && behaviour->IsAlive() && behaviour->enableDelivered_) {
            Guarded([&] { behaviour->OnTransformChildrenChanged(); });
        }
    }
}

void Runtime::Detach(Transform& child) {
    GameObject* object = child.gameObject_;
    if (Transform* parent = child.parent_) {
        std::erase(parent->children_, &child);
        child.parent_ = nullptr;
    } else if (!object->template_) {
        std::erase(RootsOf(*object), object);
    }
}

void Runtime::SetSceneOfSubtree(GameObject& root, std::int32_t sceneHandle) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* object : subtree) {
        object->sceneHandle_ = sceneHandle;
    }
}

void Runtime::Reparent(Transform& child, Transform* parent) {
    Transform* oldParent = child.parent_;
    if (oldParent == parent) {
        return;
    }
    GameObject* object = child.gameObject_;
    Detach(child);
    if (parent != nullptr) {
        child.parent_ = parent;
        parent->children_.push_back(&child);
        if (object->sceneHandle_ != parent->gameObject_->sceneHandle_) {
            SetSceneOfSubtree(*object, parent->gameObject_->sceneHandle_);
        }
    } else if (!object->template_) {
        RootsOf(*object).push_back(object);
    }
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(parent);
    RefreshActivation(*object);
}

void Runtime::MarkPersistent(GameObject& root) {
    MoveToScene(root, persistentScene);
}

void Runtime::MoveToScene(GameObject& root, std::int32_t sceneHandle) {
    if (root.template_ || root.transform_->parent_ != nullptr || root.sceneHandle_ == sceneHandle ||
        FindScene(sceneHandle) == nullptr) {
        return;
    }
    std::erase(RootsOf(root), &root);
    SetSceneOfSubtree(root, sceneHandle);
    FindScene(sceneHandle)->roots.push_back(&root);
}

// ---- Destruction ------------------------------------------------------------------------------------------

void Runtime::RequestDestroy(Object& object, float delay) {
    if (!object.IsAlive() || object.destroyRequested_) {
        return;
    }
    if (dynamic_cast<Transform*>(&object) != nullptr) {
        Debug::LogError("Can't destroy Transform component of '" + object.name() +
                        "'. If you want to destroy the game object, please call 'Destroy' on the game object "
                        "instead. Destroying the transform component is not allowed.");
        return;
    }
    object.destroyRequested_ = true;
    deferred.push_back(Deferred{Ref<Object>(&object), clock.time + std::max(0.0f, delay)});
}

void Runtime::DestroyObjectNow(GameObject& root) {
    DestroyObjectsNow({&root});
}

void Runtime::DestroyObjectsNow(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> detached;
    for (GameObject* root : roots) {
        if (root->IsAlive() && !root->destroying_) {
            CollectSubtree(*root, subtree);
            detached.push_back(root);
        }
    }
    for (GameObject* object : subtree) {
        object->destroying_ = true;
        object->destroyRequested_ = true;
    }
    // Everything is disabled first, then destroyed, and only then gone: destroy hooks see a quiet hierarchy
    // whose objects (a whole scene's, when one unloads) can still be reached.
    for (GameObject* object : subtree) {
        for (Component* component : ComponentsOf(*object)) {
            component->destroying_ = true;
            Sleep(*component);
        }
        object->activeInHierarchy_ = false;
    }
    for (GameObject* object : subtree) {
        for (Component* component : ComponentsOf(*object)) {
            if (component->awoken_ && component->IsAlive()) {
                Guarded([&] { component->OnDestroy(); });
            }
        }
    }
    for (GameObject* root : detached) {
        Transform* parent = root->transform_->parent_;
        Detach(*root->transform_);
        if (parent != nullptr && !parent->gameObject_->destroying_) {
            NotifyChildrenChanged(parent);
        }
    }
    for (GameObject* object : subtree) {
        for (const auto& component : object->components_) {
            if (component->IsAlive()) {
                component->MarkDead();
                ++deadComponents;
                if (dynamic_cast<Behaviour*>(component.get()) != nullptr) {
                    ++deadBehaviours;
                }
            }
        }
        object->MarkDead();
        graveyard.push_back(std::move(objects[object->registryIndex_]));
        ++deadObjects;
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    if (!component.IsAlive() || component.destroying_) {
        return;
    }
    if (&component == component.gameObject_->transform_) {
        RequestDestroy(component, 0.0f); // logs why
        return;
    }
    component.destroying_ = true;
    component.destroyRequested_ = true;
    Sleep(component);
    if (component.awoken_) {
        Guarded([&] { component.OnDestroy(); });
    }
    auto& owned = component.gameObject_->components_;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == owned.end()) {
        return;
    }
    component.MarkDead();
    if (!component.gameObject_->template_) {
        ++deadComponents;
        if (dynamic_cast<Behaviour*>(&component) != nullptr) {
            ++deadBehaviours;
        }
    }
    graveyard.push_back(std::move(*it));
    owned.erase(it);
}

void Runtime::ProcessDeferred() {
    if (deferred.empty()) {
        return;
    }
    auto due = std::move(deferred);
    deferred.clear();
    for (auto& entry : due) {
        Object* object = entry.object.Get();
        if (object == nullptr) {
            continue;
        }
        if (entry.due > clock.time) {
            deferred.push_back(std::move(entry));
            continue;
        }
        object->DestroyNow();
    }
}

void Runtime::Bury(std::unique_ptr<Object> object) {
    object->MarkDead();
    graveyard.push_back(std::move(object));
}

void Runtime::Compact() {
    if (deadComponents > 0) {
        std::erase_if(components, [](const Component* c) { return c == nullptr || !c->IsAlive(); });
        deadComponents = 0;
    }
    if (deadBehaviours > 0 && walkingBehaviours == 0) {
        const auto dead = [](const Behaviour* b) { return b == nullptr || !b->IsAlive(); };
        std::erase_if(behaviours, dead);
        for (auto& list : hooked) {
            std::erase_if(list, dead);
        }
        deadBehaviours = 0;
    }
    if (deadObjects > 0) {
        std::erase_if(objects, [](const auto& o) { return o == nullptr; });
        for (std::size_t i = 0; i < objects.size(); ++i) {
            objects[i]->registryIndex_ = i;
        }
        deadObjects = 0;
    }
    std::erase_if(pendingStarts, [](const Component* c) { return !c->IsAlive(); });
}

void Runtime::CollectGarbage() {
    // Registries hold plain pointers: compact them before the memory goes.
    Compact();
    while (!graveyard.empty()) {
        auto dead = std::move(graveyard);
        graveyard.clear();
        dead.clear();
    }
}

} // namespace Engine
