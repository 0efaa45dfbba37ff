#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

Transform* Component::transform() const {
    return gameObject_ != nullptr ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ != nullptr ? gameObject_->name() : none;
}

void Component::SetName(std::string name) {
    if (gameObject_ != nullptr) {
        gameObject_->SetName(std::move(name));
    }
}

void Component::DestroyNow() {
    Runtime::Get().DestroyComponentNow(*this);
}

} // namespace Engine
