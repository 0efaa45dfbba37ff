#pragma once
// A material described in a settings file: its shader by name, its main colour ("_Color") and, for one
// that glows, its emission colour ("_Emission"). The material is made on first use, named after the
// asset, and shared by every renderer given the asset.

#include "engine/core/ScriptableObject.h"
#include "engine/math/Color.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class FieldTable;
class Material;

class MaterialAsset : public ScriptableObject {
    ENGINE_TYPE("Engine.MaterialAsset")
public:
    std::string shader = "Standard";
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// The emission colour ("_Emission"), for materials that glow; none leaves the property out.
    std::optional<Color> emission;

    const std::shared_ptr<Material>& GetMaterial();

    static const FieldTable& DesignerFields();

private:
    std::shared_ptr<Material> material_;
};

} // namespace Engine
