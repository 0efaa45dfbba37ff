#pragma once
// The font that goes with one or more languages (a settings asset): the text-mesh font, its materials by
// kind, and whether those languages read right to left.

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"
#include "foundation/assets/ResourceReference.h"
#include "ui/localization/FontFiles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::UI {

enum class FontMaterialType : std::int32_t { Default = 0, OutlineMin = 1, OutlineMed = 2, OutlineMax = 3 };
const Engine::EnumTable& DescribeEnum(FontMaterialType);

struct FontAssetReference : SharedUtility::ResourceReference<FontAssetFile> {
    using ResourceReference::ResourceReference;
};

struct FontMaterialReference : SharedUtility::ResourceReference<FontMaterialFile> {
    using ResourceReference::ResourceReference;
    FontMaterialType type = FontMaterialType::Default;

    static const Engine::FieldTable& DesignerFields();
};

class FontPreset : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.UI.FontPreset")
public:
    /// An editing aid; no effect at run time.
    bool Edit = true;
    bool isRightToLeftText = false;
    FontAssetReference fontReference;
    /// The languages this font serves.
    std::vector<std::string> isoCodes;
    std::vector<FontMaterialReference> fontMaterials;

    /// The material of the first entry of that kind, or null.
    std::shared_ptr<Engine::Material> GetFontMaterial(FontMaterialType type);
    bool Serves(const std::string& isoCode) const;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
