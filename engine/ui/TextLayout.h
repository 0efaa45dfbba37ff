#pragma once
// Parsed runs broken into lines: explicit breaks, then word wrapping at a width (a word longer than the
// width is broken between characters). Spaces at the end of a wrapped line do not count towards its
// width. With right-to-left order each line's characters are reversed, so runs read in display order.

#include "engine/ui/FontAsset.h"
#include "engine/ui/TextRun.h"

#include <vector>

namespace Engine::UI {

struct TextLine {
    /// In display order, left to right.
    std::vector<TextRun> runs;
    float width = 0.0f;
    float height = 0.0f;
    HorizontalAlignment align = HorizontalAlignment::Left;
};

struct TextLayout {
    std::vector<TextLine> lines;
    /// The widest line.
    float width = 0.0f;
    /// All lines together.
    float height = 0.0f;

    /// Lays out `runs`; `maxWidth` <= 0 or `wrap` off keeps each line whole.
    static TextLayout Build(const std::vector<TextRun>& runs, const FontAsset& font, float maxWidth,
                            bool wrap, HorizontalAlignment align, bool rightToLeft, float emptyLineSize);
};

} // namespace Engine::UI
