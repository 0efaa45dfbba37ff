#pragma once
// The text-mesh font and font material as resources, so that font presets can name them by path:
// a font file holds the metrics the text layout measures with, a material file the shader its
// material is made of. Each makes its engine value once and shares it.

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Material.h"
#include "engine/ui/FontAsset.h"

#include <memory>
#include <string>

namespace Vorn::UI {

class FontAssetFile : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.UI.FontAssetFile")
public:
    float characterAdvance = 0.5f;
    float boldAdvance = 0.55f;
    float spriteAdvance = 1.0f;
    float lineHeight = 1.2f;

    /// The font, named after the asset.
    const std::shared_ptr<Engine::UI::FontAsset>& Font();

    static const Engine::FieldTable& DesignerFields();

private:
    std::shared_ptr<Engine::UI::FontAsset> font_;
};

class FontMaterialFile : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.UI.FontMaterialFile")
public:
    std::string shader;

    /// The material, named after the asset.
    const std::shared_ptr<Engine::Material>& Material();

    static const Engine::FieldTable& DesignerFields();

private:
    std::shared_ptr<Engine::Material> material_;
};

} // namespace Vorn::UI
