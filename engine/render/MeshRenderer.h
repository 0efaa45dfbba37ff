#pragma once
// Draws the mesh of the MeshFilter on its object; its bounds are that mesh's, placed by the transform.

#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
    ENGINE_TYPE("Engine.MeshRenderer")
public:
    MeshRenderer() = default;

    Bounds bounds() const override;
};

} // namespace Engine
