/*
 * Both key types store only the key and look the text up on every read, so a read after a language
 * switch gives the new language's text.
 */
#include "ui/localization/LocalizedKey.h"

#include "engine/core/Log.h"
#include "ui/localization/Localization.h"

namespace Vorn::UI {

std::optional<std::string> LocalizedKey::Value() const {
    std::string text;
    if (Localization::TryGetLocalized(key, text)) {
        return text;
    }
    // An empty key counts as not set and adds no error here.
    if (!key.empty()) {
        Engine::Debug::LogError("Localized key is not found: " + key);
    }
    return std::nullopt;
}

std::string LocalizedKey::TryGetValue(std::string_view defaultValue) const {
    std::string text;
    // An entry with an empty text counts as found, so it wins over defaultValue.
    return Localization::TryGetLocalized(key, text) ? text : std::string(defaultValue);
}

const Engine::FieldTable& LocalizedKey::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("key", &LocalizedKey::key);
    return table;
}

std::string TextTranslation::Value() const {
    return Localization::Translate(key);
}

const Engine::FieldTable& TextTranslation::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("key", &TextTranslation::key);
    return table;
}

} // namespace Vorn::UI
