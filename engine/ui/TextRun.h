#pragma once
// One piece of parsed rich text: a span of characters in one style, an inline sprite, or a line break.

#include "engine/math/Color.h"
#include "engine/ui/TextAlignment.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine::UI {

struct TextRun {
    enum class Kind : std::int32_t { Text = 0, Sprite = 1, LineBreak = 2 };

    Kind kind = Kind::Text;
    /// The characters (UTF-8) of a text run; empty for sprites and breaks.
    std::string text;
    float size = 36.0f;
    Color color = Color::white;
    bool bold = false;
    bool italic = false;
    /// Set inside an <align=...> tag.
    std::optional<HorizontalAlignment> align;
    /// A sprite by name (<sprite name=coin>) or by index (<sprite=3>, -1 when named).
    std::string spriteName;
    int spriteIndex = -1;

    friend bool operator==(const TextRun& a, const TextRun& b) = default;
};

} // namespace Engine::UI
