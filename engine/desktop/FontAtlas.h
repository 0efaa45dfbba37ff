#pragma once
// Glyphs of a TrueType font baked once into a coverage texture (stb_truetype), for the UI's texts.
// Covers the printable Latin-1 characters; others are left out (their advance stays empty).

#include <array>
#include <string>
#include <vector>

namespace Engine::Desktop {

struct Glyph {
    /// In atlas pixels, at the baked size: the box's offsets from the pen on the baseline (y down) and
    /// the pen's advance.
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    float advance = 0.0f;
    bool present = false;
};

class FontAtlas {
public:
    static constexpr float kBakedSize = 48.0f;

    /// Needs the context current; false (logged) when the file cannot be read or baked.
    bool Load(const std::string& path);
    ~FontAtlas();

    const Glyph& Get(char32_t character) const;
    /// The baseline's distance below the top of a line of the baked size.
    float ascent() const { return ascent_; }
    unsigned int texture() const { return texture_; }

private:
    std::array<Glyph, 224> glyphs_{}; // characters 32..255
    Glyph missing_;
    float ascent_ = kBakedSize * 0.8f;
    unsigned int texture_ = 0;
};

/// The DejaVu font files of fonts-dejavu-core, regular and bold; empty when not installed.
std::string FindSystemFont(bool bold);

} // namespace Engine::Desktop
