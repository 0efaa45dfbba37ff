#pragma once
// A localised text-mesh label: the text of its key, plus the active font preset's font, material of the
// component's kind and reading direction. It reads the announced language's pack itself when that pack
// is not in memory yet.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/localization/FontPreset.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::UI {

class LocalizedTextMesh : public LocalizedText, public IFontListener {
    ENGINE_TYPE("Vorn.UI.LocalizedTextMesh")
public:
    FontMaterialType m_materialType = FontMaterialType::Default;
    Engine::Ref<Engine::UI::Text> textMesh;

    LocalizedTextMesh() = default;
    LocalizedTextMesh& operator=(const LocalizedTextMesh& other);

    FontMaterialType MaterialType() const { return m_materialType; }
    /// Stores the kind and applies the active font preset again.
    void SetMaterialType(FontMaterialType type);
    Engine::UI::Text* TextMesh() const { return textMesh.Get(); }

    void OnLanguageChanged(LanguagePreset* language) override;
    void OnFontChanged(FontPreset* font) override;

    /// The first of the nine codes whose bits are all set in the label's alignment; MiddleCenter when none.
    TextAlignment Alignment() const override;
    void SetAlignment(TextAlignment alignment) override;
    void Refresh() override;

    /// The label's alignment code of each of the nine points, in their order.
    static Engine::UI::TextAlignment ToCode(TextAlignment alignment);

    static const Engine::FieldTable& DesignerFields();

protected:
    Engine::UI::Text* Label() const override { return textMesh.Get(); }
};

} // namespace Vorn::UI
