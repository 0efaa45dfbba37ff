#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

Bounds MeshRenderer::bounds() const {
    const auto* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->sharedMesh()) {
        return Renderer::bounds();
    }
    return TransformBounds(filter->sharedMesh()->bounds(), transform()->localToWorldMatrix());
}

} // namespace Engine
