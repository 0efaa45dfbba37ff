/*
 * Ties the general listener walk to three concrete component types. Each Invoke passes its
 * argument and a small callback to InvokeEach, which handles order, dead listeners and exceptions.
 * Each CompareTag is the filter FindFromScene uses when it rebuilds the list from the scene.
 */
#pragma once
// The three listener lists of a localisation registry: texts and sprites told of a language, text-mesh
// labels told of a font.

#include "ui/localization/ListenerCollection.h"
#include "ui/localization/LocalizedSprite.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/LocalizedTextMesh.h"

namespace Vorn::UI {

class TextListenerCollection final : public ListenerCollection<LocalizedText, LanguagePreset*> {
public:
    void Invoke(LanguagePreset* language) override {
        // The language pointer is handed on unchecked, so a null one reaches the listeners as
        // null. The name only labels the error line of a listener that throws.
        InvokeEach(language, "TextListenerCollection",
                   [](LocalizedText& listener, LanguagePreset* param) { listener.OnLanguageChanged(param); });
    }
    // The listener is read directly and must not be null.
    bool CompareTag(LocalizedText* listener, Tag tag) const override {
        return listener->localizationTag == tag;
    }
};

class SpriteListenerCollection final : public ListenerCollection<LocalizedSprite, LanguagePreset*> {
public:
    void Invoke(LanguagePreset* language) override {
        InvokeEach(
            language, "SpriteListenerCollection",
            [](LocalizedSprite& listener, LanguagePreset* param) { listener.OnLanguageChanged(param); });
    }
    bool CompareTag(LocalizedSprite* listener, Tag tag) const override {
        return listener->localizationTag == tag;
    }
};

// Unlike the other two, this list carries a font preset, so a language change alone does not call
// it; Invoke needs the font.
class FontListenerCollection final : public ListenerCollection<LocalizedTextMesh, FontPreset*> {
public:
    void Invoke(FontPreset* font) override {
        InvokeEach(font, "FontListenerCollection",
                   [](LocalizedTextMesh& listener, FontPreset* param) { listener.OnFontChanged(param); });
    }
    bool CompareTag(LocalizedTextMesh* listener, Tag tag) const override {
        return listener->localizationTag == tag;
    }
};

} // namespace Vorn::UI
