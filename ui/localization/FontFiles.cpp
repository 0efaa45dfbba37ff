/*
 * Turns the designer's fields of a font or material asset into the engine object on the first
 * request, and hands out the same shared pointer on later ones.
 */
#include "ui/localization/FontFiles.h"

#include "engine/render/Shader.h"

namespace Vorn::UI {

const std::shared_ptr<Engine::UI::FontAsset>& FontAssetFile::Font() {
    if (!font_) {
        // The asset name and the metrics are read only here, so they must be set before the first
        // call.
        font_ = std::make_shared<Engine::UI::FontAsset>(
            Engine::UI::FontAsset{name(), characterAdvance, boldAdvance, spriteAdvance, lineHeight});
    }
    return font_;
}

const Engine::FieldTable& FontAssetFile::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("characterAdvance", &FontAssetFile::characterAdvance)
                                  .Field("boldAdvance", &FontAssetFile::boldAdvance)
                                  .Field("spriteAdvance", &FontAssetFile::spriteAdvance)
                                  .Field("lineHeight", &FontAssetFile::lineHeight);
    return table;
}

const std::shared_ptr<Engine::Material>& FontMaterialFile::Material() {
    // A null result is not remembered as done: the next call would look up the shader and create
    // again.
    if (!material_) {
        material_ = Engine::Material::Create(name(), Engine::Shader::Find(shader));
    }
    return material_;
}

const Engine::FieldTable& FontMaterialFile::DesignerFields() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const auto table = Engine::FieldTable().Field("shader", &FontMaterialFile::shader);
    return table;
}

} // namespace Vorn::UI
