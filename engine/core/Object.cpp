#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RemapScope.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <unordered_map>

namespace Engine {

namespace {
std::int32_t nextInstanceId = 1;
thread_local const RemapScope* currentRemap = nullptr;
} // namespace

namespace Detail {

void Retain(LifeAnchor* anchor) {
    if (anchor != nullptr) {
        ++anchor->references;
    }
}

void Release(LifeAnchor* anchor) {
    if (anchor != nullptr && --anchor->references == 0) {
        delete anchor;
    }
}

LifeAnchor* Remap(LifeAnchor* from) {
    if (from == nullptr || currentRemap == nullptr) {
        return from;
    }
    return currentRemap->Find(from);
}

} // namespace Detail

RemapScope::RemapScope() : previous_(currentRemap) {
    currentRemap = this;
}
RemapScope::~RemapScope() {
    currentRemap = previous_;
}

void RemapScope::Add(const Object& from, const Object& to) {
    map_[from.Anchor()] = to.Anchor();
}

Detail::LifeAnchor* RemapScope::Find(Detail::LifeAnchor* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? from : it->second;
}

Object::Object() : anchor_(new Detail::LifeAnchor{this, 1}), instanceId_(nextInstanceId++) {}

Object::~Object() {
    anchor_->object = nullptr;
    Detail::Release(anchor_);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object != nullptr) {
        Runtime::Get().RequestDestroy(*object, delaySeconds);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr && object->IsAlive()) {
        object->DestroyNow();
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) {
        gameObject = component->gameObject();
    }
    if (gameObject == nullptr || gameObject->IsTemplate()) {
        return;
    }
    if (gameObject->transform()->parent() != nullptr) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Runtime::Get().MarkPersistent(*gameObject);
}

} // namespace Engine
