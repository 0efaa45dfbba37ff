#pragma once
// An object that takes the baked lighting of another renderer when the scene starts.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace LightingTools {

class CopyLightmapFromRenderer : public Engine::Behaviour {
    ENGINE_TYPE("LightingTools.CopyLightmapFromRenderer")
public:
    Engine::Ref<Engine::Renderer> copyFrom;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable().Field("copyFrom", &CopyLightmapFromRenderer::copyFrom);
        return table;
    }

    /// This object's renderer takes copyFrom's lightmap index and scale-and-offset.
    void Copy();

protected:
    /// Copies, then removes this component.
    void Start() override;
};

} // namespace LightingTools
