/*
 * Ties a label to a dictionary key and redraws it from the active language's pack. SetKey and
 * Refresh go through OnLanguageChanged, as an announced switch does, while SetTextValue drops the
 * key and writes literal text. Label may give null, in which case reads return defaults and writes
 * do nothing.
 */
#include "ui/localization/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localization/LanguagePreset.h"
#include "ui/localization/Localization.h"

namespace Vorn::UI {

// rectTransform_ is left alone, since it caches a component of this object.
LocalizedText& LocalizedText::operator=(const LocalizedText& other) {
    Behaviour::operator=(other);
    localizationTag = other.localizationTag;
    m_dictKey = other.m_dictKey;
    return *this;
}

Engine::UI::RectTransform* LocalizedText::RectTransform() {
    if (!rectTransform_) {
        rectTransform_ = GetComponent<Engine::UI::RectTransform>();
    }
    return rectTransform_.Get();
}

void LocalizedText::SetKey(const std::string& key) {
    m_dictKey = key;
    OnLanguageChanged(Localization::ActiveLanguage());
}

void LocalizedText::SetTextValue(const std::string& text) {
    // Without a key Draw returns early, so a later language change doesn't overwrite the literal
    // text.
    m_dictKey.clear();
    PutText(text);
}

void LocalizedText::Refresh() {
    OnLanguageChanged(Localization::ActiveLanguage());
}

Engine::Color LocalizedText::TextColor() const {
    const Engine::UI::Text* label = Label();
    return label != nullptr ? label->color() : Engine::Color();
}

void LocalizedText::SetTextColor(const Engine::Color& color) {
    if (Engine::UI::Text* label = Label()) {
        label->SetColor(color);
    }
}

std::string LocalizedText::GetTextValue() const {
    const Engine::UI::Text* label = Label();
    return label != nullptr ? label->text() : std::string();
}

void LocalizedText::PutText(const std::string& text) {
    if (Engine::UI::Text* label = Label()) {
        label->SetText(text);
    }
}

void LocalizedText::Draw(LanguagePreset* language, bool loadPack) {
    // Returns without touching the label, so the text shown before stays.
    if (m_dictKey.empty() || language == nullptr) {
        return;
    }
    if (loadPack && !PresetLoader::IsPackLoaded(*language)) {
        PresetLoader::TryLoadFromResources(*language);
    }
    // Tested again because the load may have failed or not been asked for; a missing pack then
    // ends like a missing key.
    if (const std::string* text =
            language->languagePack ? language->languagePack->Find(m_dictKey) : nullptr) {
        PutText(*text);
        return;
    }
    Engine::Debug::LogError("Key not found : " + m_dictKey + " on game object : " + gameObject()->name());
    // The key itself is shown, so a missing "menu.play" appears on screen as "menu.play".
    PutText(m_dictKey);
}

const Engine::FieldTable& LocalizedText::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("localizationTag", &LocalizedText::localizationTag)
                                  .Field("m_dictKey", &LocalizedText::m_dictKey);
    return table;
}

} // namespace Vorn::UI
