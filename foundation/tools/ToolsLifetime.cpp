#include "foundation/tools/ToolsLifetime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace SharedUtility::Tools {

bool TryDestroy(Engine::Component* component) {
    if (IsMissing(component)) {
        return false;
    }
    Engine::Object::Destroy(component);
    return true;
}

void SafeDestroy(Engine::Object* object) {
    if (IsMissing(object)) {
        return;
    }
    if (auto* transform = dynamic_cast<Engine::Transform*>(object)) {
        Engine::Object::Destroy(transform->gameObject());
    } else {
        Engine::Object::Destroy(object);
    }
}

} // namespace SharedUtility::Tools
