/*
 * Applies texts, fonts and alignment to a text-mesh label. Language changes go to the base's Draw
 * with pack loading allowed, while font changes go to OnFontChanged, which SetMaterialType and
 * Refresh also call with the active font, so font, material and direction are set in one place.
 * Alignment and SetAlignment share one code table, indexed by the enum value, so its order must
 * follow TextAlignment.
 */
#include "ui/localization/LocalizedTextMesh.h"

#include "ui/localization/Localization.h"

#include <array>

namespace Vorn::UI {

namespace {
// Top 256, midline 4096, bottom 1024, plus left 1, centre 2, right 4.
constexpr std::array<std::int32_t, 9> kCodes{257, 258, 260, 4097, 4098, 4100, 1025, 1026, 1028};
} // namespace

// Takes over the reference to the label, so both components then point at the same one.
LocalizedTextMesh& LocalizedTextMesh::operator=(const LocalizedTextMesh& other) {
    LocalizedText::operator=(other);
    m_materialType = other.m_materialType;
    textMesh = other.textMesh;
    return *this;
}

void LocalizedTextMesh::SetMaterialType(FontMaterialType type) {
    m_materialType = type;
    OnFontChanged(Localization::ActiveFont());
}

void LocalizedTextMesh::OnLanguageChanged(LanguagePreset* language) {
    Draw(language, true);
}

void LocalizedTextMesh::OnFontChanged(FontPreset* font) {
    Engine::UI::Text* label = textMesh.Get();
    if (font == nullptr || label == nullptr) {
        return;
    }
    // Without a font file the label keeps its font, but material and direction are still applied.
    if (FontAssetFile* file = font->fontReference.Value()) {
        label->SetFont(file->Font());
    }
    label->SetMaterial(font->GetFontMaterial(m_materialType));
    label->SetIsRightToLeftText(font->isRightToLeftText);
}

TextAlignment LocalizedTextMesh::Alignment() const {
    const Engine::UI::Text* label = textMesh.Get();
    if (label == nullptr) {
        return TextAlignment::MiddleCenter;
    }
    const auto code = static_cast<std::int32_t>(label->alignment());
    // The first full match wins: 259 holds the bits of 257 and 258 and gives UpperLeft.
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if ((code & kCodes[i]) == kCodes[i]) {
            return static_cast<TextAlignment>(i);
        }
    }
    return TextAlignment::MiddleCenter;
}

void LocalizedTextMesh::SetAlignment(TextAlignment alignment) {
    const auto index = static_cast<std::int32_t>(alignment);
    Engine::UI::Text* label = textMesh.Get();
    // The range is checked before ToCode, whose at() throws outside the nine.
    if (label != nullptr && index >= 0 && index < static_cast<std::int32_t>(kCodes.size())) {
        label->SetAlignment(ToCode(alignment));
    }
}

Engine::UI::TextAlignment LocalizedTextMesh::ToCode(TextAlignment alignment) {
    return static_cast<Engine::UI::TextAlignment>(kCodes.at(static_cast<std::size_t>(alignment)));
}

void LocalizedTextMesh::Refresh() {
    OnFontChanged(Localization::ActiveFont());
    LocalizedText::Refresh();
}

const Engine::FieldTable& LocalizedTextMesh::DesignerFields() {
    static const auto table = Engine::FieldTable(&LocalizedText::DesignerFields())
                                  .Field("m_materialType", &LocalizedTextMesh::m_materialType)
                                  .Field("textMesh", &LocalizedTextMesh::textMesh);
    return table;
}

} // namespace Vorn::UI
