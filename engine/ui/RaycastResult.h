#pragma once
// One graphic under a pointer, with what orders it among the others (see EventSystem::RaycastAll).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/GraphicRaycaster.h"

#include <cstdint>

namespace Engine::UI {

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    /// 1 for overlay canvases (drawn above everything), 0 for canvases seen through a camera.
    int sortTier = 0;
    float cameraDepth = 0.0f;
    int sortingOrder = 0;
    /// Creation order of the sorting canvas: later canvases draw above earlier ones.
    std::uint64_t renderOrder = 0;
    /// Draw order within the sorting canvas: higher draws above.
    int depth = 0;
    float distance = 0.0f;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool isValid() const { return gameObject.Get() != nullptr; }
};

} // namespace Engine::UI
