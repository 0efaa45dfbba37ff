#pragma once
// One shader property of one material of a renderer, read and written by a property id looked up once.
// The materials are the renderer's own copies, so a change affects this renderer only. A material index
// outside the renderer's list (or a missing renderer) raises an error to the caller and changes nothing.
// Designer-set values embedded in components. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Engine {
class Material;
}

namespace Vorn {

class RendererPropertyReferenceBase {
public:
    /// mPropertyId before the first lookup.
    static constexpr std::int32_t kNotLookedUp = std::numeric_limits<std::int32_t>::min();

    virtual ~RendererPropertyReferenceBase() = default;

    Engine::Ref<Engine::Renderer> renderer;
    std::int32_t materialIndex = 0;
    std::string propertyName;
    /// The cached id of propertyName, or kNotLookedUp.
    std::int32_t mPropertyId = kNotLookedUp;

    /// The id of propertyName, looked up on first use.
    std::int32_t PropertyId();

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("renderer", &RendererPropertyReferenceBase::renderer)
                                      .Field("materialIndex", &RendererPropertyReferenceBase::materialIndex)
                                      .Field("propertyName", &RendererPropertyReferenceBase::propertyName);
        return table;
    }

protected:
    /// The chosen material of the renderer's own list; std::out_of_range for a bad index.
    Engine::Material& ChosenMaterial() const;
};

} // namespace Vorn
