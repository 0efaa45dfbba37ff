#include "engine/core/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/core/RemapScope.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

struct CopyPair {
    const Component* source;
    Component* copy;
};

GameObject* CopyTree(Runtime& runtime, const GameObject& source, Transform* parent, RemapScope& remap,
                     std::vector<CopyPair>& pairs) {
    GameObject* copy = runtime.CreateObject(source.name(), parent, false);
    copy->SetLayer(source.layer());
    copy->SetTag(source.tag());
    copy->SetHideFlags(source.hideFlags());
    Runtime::SetActiveSelfQuiet(*copy, source.activeSelf());
    remap.Add(source, *copy);
    remap.Add(*source.transform(), *copy->transform());
    pairs.push_back({source.transform(), copy->transform()});
    for (std::size_t i = 0; i < source.ComponentCount(); ++i) {
        const Component* component = source.GetComponentAt(i);
        if (component == source.transform() || !component->IsAlive()) {
            continue;
        }
        Component* made = runtime.AddComponent(*copy, *component->Type());
        if (made != nullptr) {
            remap.Add(*component, *made);
            pairs.push_back({component, made});
        }
    }
    const Transform* transform = source.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        CopyTree(runtime, *transform->GetChild(i)->gameObject(), copy->transform(), remap, pairs);
    }
    return copy;
}

GameObject* Copy(const GameObject* original, Transform* parent, const Vector3* position,
                 const Quaternion* rotation, bool worldSpace) {
    if (original == nullptr || !original->IsAlive()) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    if (parent != nullptr && (!parent->IsAlive() || parent->gameObject()->IsTemplate())) {
        parent = nullptr;
    }
    auto& runtime = Runtime::Get();
    const Vector3 worldPosition = position != nullptr ? *position : original->transform()->position();
    const Quaternion worldRotation = rotation != nullptr ? *rotation : original->transform()->rotation();

    GameObject* root = nullptr;
    ++runtime.dormant;
    {
        RemapScope remap;
        std::vector<CopyPair> pairs;
        root = CopyTree(runtime, *original, parent, remap, pairs);
        // Assign only once every copy exists, so references between them can be redirected.
        for (const auto& pair : pairs) {
            Runtime::AssignCopy(*pair.source, *pair.copy);
        }
        Transform* transform = root->transform();
        if (position != nullptr || worldSpace || parent == nullptr) {
            transform->SetPositionAndRotation(worldPosition, worldRotation);
            if (parent == nullptr) {
                transform->SetLocalScale(original->transform()->lossyScale());
            }
        }
    }
    runtime.RefreshActivation(*root); // flags only while dormant
    --runtime.dormant;
    if (runtime.dormant == 0) {
        // Execution order first, as a scene load wakes its objects; copy order breaks ties.
        runtime.WakeAll({root}, true);
    }
    return root;
}

} // namespace

GameObject* Instantiate(const GameObject* original) {
    return Copy(original, nullptr, nullptr, nullptr, true);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    return Copy(original, parent, nullptr, nullptr, instantiateInWorldSpace);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Copy(original, parent, &position, &rotation, true);
}

namespace Detail {

Component* Counterpart(const Component* original, const GameObject* copyRoot) {
    std::vector<const GameObject*> objects;
    CollectChildren(*copyRoot, true, objects);
    for (const GameObject* object : objects) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component* component = object->GetComponentAt(i);
            if (component->IsAlive() && Runtime::CopiedFrom(*component) == original->GetInstanceID()) {
                return component;
            }
        }
    }
    return nullptr;
}

} // namespace Detail

} // namespace Engine
