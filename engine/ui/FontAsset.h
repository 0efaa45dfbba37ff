#pragma once
// A font as the text layout measures it. Without a real rasteriser the null backend estimates: each
// character advances `characterAdvance` × size (bold: `boldAdvance` × size), an inline sprite
// `spriteAdvance` × size, and a line is `lineHeight` × the largest size on it. A plain shared value.

#include <memory>
#include <string>

namespace Engine::UI {

struct FontAsset {
    std::string name = "Default";
    float characterAdvance = 0.5f;
    float boldAdvance = 0.55f;
    float spriteAdvance = 1.0f;
    float lineHeight = 1.2f;

    /// The font texts use when none is set.
    static const std::shared_ptr<FontAsset>& Default();
};

} // namespace Engine::UI
