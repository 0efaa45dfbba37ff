/*
 * Resolves the two things a typed property reference needs for an access: the property id, worked
 * out once and kept, and the material, checked again on every call.
 */
#include "foundation/gameplay/RendererPropertyReferenceBase.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "foundation/tools/ToolsErrors.h"

#include <stdexcept>

namespace Vorn {

std::int32_t RendererPropertyReferenceBase::PropertyId() {
    if (mPropertyId == kNotLookedUp) {
        // A later change of propertyName has no effect unless mPropertyId is set back to
        // kNotLookedUp.
        mPropertyId = Engine::Shader::PropertyToID(propertyName);
    }
    return mPropertyId;
}

Engine::Material& RendererPropertyReferenceBase::ChosenMaterial() const {
    Engine::Renderer* target = renderer.Get();
    if (target == nullptr) {
        throw SharedUtility::ArgumentError("renderer", "The renderer is missing.");
    }
    const auto& materials = target->materials();
    // The sign is tested before the cast, because -1 as std::size_t would be a huge index. An
    // empty slot is reported the same way.
    if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= materials.size() ||
        materials[static_cast<std::size_t>(materialIndex)] == nullptr) {
        throw std::out_of_range("Material index " + std::to_string(materialIndex) + " is outside the " +
                                std::to_string(materials.size()) + " materials of " + target->name());
    }
    return *materials[static_cast<std::size_t>(materialIndex)];
}

} // namespace Vorn
