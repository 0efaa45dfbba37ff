#include "engine/ui/PointerEventData.h"

#include "engine/ui/GraphicRaycaster.h"

namespace Engine::UI {

const Camera* PointerEventData::enterEventCamera() const {
    const GraphicRaycaster* module = pointerCurrentRaycast.module.Get();
    return module != nullptr ? module->eventCamera() : nullptr;
}

const Camera* PointerEventData::pressEventCamera() const {
    const GraphicRaycaster* module = pointerPressRaycast.module.Get();
    return module != nullptr ? module->eventCamera() : nullptr;
}

} // namespace Engine::UI
