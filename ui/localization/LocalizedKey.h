#pragma once
// Designer-set keys kept by screens. LocalizedKey reads as null (and logs) when the active pack lacks
// the key; TextTranslation reads as the key itself. Both compare by key text.

#include "engine/core/FieldTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vorn::UI {

struct LocalizedKey {
    std::string key;

    LocalizedKey() = default;
    explicit LocalizedKey(std::string text) : key(std::move(text)) {}

    /// The text in the active language; none (and the error "Localized key is not found: <key>" for a
    /// key that is not empty) when the pack lacks it.
    std::optional<std::string> Value() const;
    /// The text, or `defaultValue` when the pack lacks it; nothing is logged.
    std::string TryGetValue(std::string_view defaultValue) const;
    /// Value, or empty for none.
    std::string ToString() const { return Value().value_or(std::string()); }

    friend bool operator==(const LocalizedKey& a, const LocalizedKey& b) { return a.key == b.key; }

    static const Engine::FieldTable& DesignerFields();
};

struct TextTranslation {
    std::string key;

    TextTranslation() = default;
    explicit TextTranslation(std::string text) : key(std::move(text)) {}

    /// Localization::Translate of the key.
    std::string Value() const;
    std::string ToString() const { return Value(); }

    friend bool operator==(const TextTranslation& a, const TextTranslation& b) { return a.key == b.key; }

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
