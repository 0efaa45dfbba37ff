#pragma once
// The rich-text markup of the text component, parsed into runs.
//
// Tags: <b> </b>, <i> </i>, <br>, <size=N> (also N%, +N, -N, Nem, Npx) </size>, <color=#RGB|#RGBA|
// #RRGGBB|#RRGGBBAA|name> </color> (names: red, lightblue, blue, grey, black, green, white, orange,
// purple, yellow), <align=left|center|right|justified|flush> </align>, <sprite name=X>, <sprite
// name="X">, <sprite=N>. Tag names and values are case-insensitive (sprite names are kept as written);
// size, colour and alignment nest. A tag that is not one of these, or is malformed, stays in the text as
// written. A newline character breaks the line like <br>. Between <noparse> and </noparse> (or the text's
// end) nothing is read as a tag.

#include "engine/ui/TextRun.h"

#include <string_view>
#include <vector>

namespace Engine::UI {

class RichText {
public:
    /// Runs in reading order; with `richText` off the whole text is plain (newlines still break lines).
    static std::vector<TextRun> Parse(std::string_view text, float size, const Color& color, bool bold,
                                      bool richText = true);
    /// The characters of the text runs alone, line breaks as "\n" (no tags, no sprites).
    static std::string PlainText(const std::vector<TextRun>& runs);
    /// The text shown as written inside rich text (a player's name): no tag in it takes effect.
    static std::string Literal(std::string_view text);
    /// A colour by name or #hex as the color tag reads it; false when it is neither.
    static bool ParseColor(std::string_view value, Color& color);
};

} // namespace Engine::UI
