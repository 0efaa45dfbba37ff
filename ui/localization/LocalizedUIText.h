#pragma once
// A localised plain label. It never reads packs itself: a pack not in memory shows the keys.

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::UI {

class LocalizedUIText : public LocalizedText {
    ENGINE_TYPE("Vorn.UI.LocalizedUIText")
public:
    Engine::Ref<Engine::UI::Label> text;

    LocalizedUIText() = default;
    LocalizedUIText& operator=(const LocalizedUIText& other);

    void OnLanguageChanged(LanguagePreset* language) override;

    /// The label's own anchor, numbered as the nine points.
    TextAlignment Alignment() const override;
    void SetAlignment(TextAlignment alignment) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    Engine::UI::Text* Label() const override { return text.Get(); }
};

} // namespace Vorn::UI
