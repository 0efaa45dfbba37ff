/*
 * Copies another renderer's lightmap placement once, at start, and then removes the component. If
 * either renderer is absent nothing is copied, but the component is removed all the same.
 */
#include "foundation/assets/CopyLightmapFromRenderer.h"

#include "engine/core/GameObject.h"

namespace LightingTools {

void CopyLightmapFromRenderer::Start() {
    Copy();
    Engine::Object::Destroy(this);
}

void CopyLightmapFromRenderer::Copy() {
    Engine::Renderer* own = gameObject()->GetComponent<Engine::Renderer>();
    const Engine::Renderer* source = copyFrom.Get();
    if (own == nullptr || source == nullptr) {
        return;
    }
    own->SetLightmapIndex(source->lightmapIndex());
    own->SetLightmapScaleOffset(source->lightmapScaleOffset());
}

} // namespace LightingTools
