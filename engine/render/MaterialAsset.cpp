#include "engine/render/MaterialAsset.h"

#include "engine/core/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Engine {

const std::shared_ptr<Material>& MaterialAsset::GetMaterial() {
    if (!material_) {
        material_ = Material::Create(name(), Shader::Find(shader));
        material_->SetColor("_Color", color);
        if (emission) {
            material_->SetColor("_Emission", *emission);
        }
    }
    return material_;
}

const FieldTable& MaterialAsset::DesignerFields() {
    static const auto table = FieldTable()
                                  .Field("shader", &MaterialAsset::shader)
                                  .Field("color", &MaterialAsset::color)
                                  .Field("emission", &MaterialAsset::emission);
    return table;
}

} // namespace Engine
