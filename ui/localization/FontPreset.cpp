/*
 * Answers which material a font preset has for a kind and whether it serves a language, both by a
 * linear search through the preset's lists. The field tables expose those lists and the other
 * settings by name.
 */
#include "ui/localization/FontPreset.h"

#include <algorithm>

namespace Vorn::UI {

const Engine::EnumTable& DescribeEnum(FontMaterialType) {
    // The numbers repeat the values of the enum in the header and must change together with them.
    static const Engine::EnumTable table{
        {{"Default", 0}, {"OutlineMin", 1}, {"OutlineMed", 2}, {"OutlineMax", 3}}, false};
    return table;
}

const Engine::FieldTable& FontMaterialReference::DesignerFields() {
    // Starts from the base reference's table, so the inherited fields stay available beside the
    // type.
    static const auto table =
        Engine::FieldTable(&ResourceReference::DesignerFields()).Field("type", &FontMaterialReference::type);
    return table;
}

std::shared_ptr<Engine::Material> FontPreset::GetFontMaterial(FontMaterialType type) {
    for (auto& reference : fontMaterials) {
        // The first entry of the kind ends the search. If its file is null the result is null,
        // even when a later entry has the same kind.
        if (reference.type == type) {
            FontMaterialFile* file = reference.Value();
            return file != nullptr ? file->Material() : nullptr;
        }
    }
    return nullptr;
}

bool FontPreset::Serves(const std::string& isoCode) const {
    // Codes must match exactly, including case: "en" does not match "EN". An empty list serves no
    // language.
    return std::find(isoCodes.begin(), isoCodes.end(), isoCode) != isoCodes.end();
}

const Engine::FieldTable& FontPreset::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("Edit", &FontPreset::Edit)
                                  .Field("isRightToLeftText", &FontPreset::isRightToLeftText)
                                  .Field("fontReference", &FontPreset::fontReference)
                                  .Field("isoCodes", &FontPreset::isoCodes)
                                  .Field("fontMaterials", &FontPreset::fontMaterials);
    return table;
}

} // namespace Vorn::UI
