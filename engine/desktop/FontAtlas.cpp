/*
 * Turns a TrueType file into one texture of glyph coverage plus a table of boxes, texture
 * coordinates and advances. Load does all the work once and drops the file's bytes and the bitmap
 * afterwards; Get then only indexes the table. Load and the destructor both call OpenGL, so the
 * context must be current for each of them.
 */
#include "engine/desktop/FontAtlas.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stb/stb_truetype.h>

namespace Engine::Desktop {

namespace {
constexpr int kAtlasSize = 512;
}

std::string FindSystemFont(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* folder : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/"}) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        // With an error code, a folder that cannot be read counts as a missing file instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            return path.string();
        }
    }
    return {};
}

bool FontAtlas::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // A file that cannot be opened leaves data empty, so this one test covers a missing file as
    // well as one that is no font. The empty check must come first, since the calls after it read
    // the bytes.
    if (data.empty() ||
        stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) == 0) {
        Debug::LogError("desktop: cannot read the font " + path);
        return false;
    }
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    std::array<stbtt_bakedchar, 224> baked{};
    const int rows = stbtt_BakeFontBitmap(data.data(), 0, kBakedSize, bitmap.data(), kAtlasSize, kAtlasSize,
                                          32, static_cast<int>(baked.size()), baked.data());
    // Zero means that not even one character fitted into the bitmap.
    if (rows == 0) {
        Debug::LogError("desktop: cannot bake the font " + path);
        return false;
    }
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // The scale makes ascent minus descent equal the baked size. A font with ascent 1900 and
    // descent -500 gets 48 / 2400 = 0.02, so its baseline lies 38 pixels below the top of the
    // line.
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
    ascent_ = static_cast<float>(ascent) * scale;
    for (std::size_t i = 0; i < baked.size(); ++i) {
        const stbtt_bakedchar& c = baked[i];
        Glyph& glyph = glyphs_[i];
        // xoff and yoff lead from the pen to the box's top left corner; yoff is negative for the
        // part above the baseline, as y runs down.
        glyph.x0 = c.xoff;
        glyph.y0 = c.yoff;
        glyph.x1 = c.xoff + static_cast<float>(c.x1 - c.x0);
        glyph.y1 = c.yoff + static_cast<float>(c.y1 - c.y0);
        // The atlas is uploaded top row first, so its v runs downwards.
        glyph.u0 = static_cast<float>(c.x0) / kAtlasSize;
        glyph.v0 = static_cast<float>(c.y0) / kAtlasSize;
        glyph.u1 = static_cast<float>(c.x1) / kAtlasSize;
        glyph.v1 = static_cast<float>(c.y1) / kAtlasSize;
        glyph.advance = c.xadvance;
        glyph.present = true;
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // One byte a pixel means rows need not be a multiple of four long. The default of 4 is put
    // back for the uploads elsewhere.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

FontAtlas::~FontAtlas() {
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
}

const Glyph& FontAtlas::Get(char32_t character) const {
    // The table starts at the space: 'A' (65) is entry 33. Anything outside shares one empty glyph
    // with present false, so callers get a valid reference for any character.
    if (character < 32 || character >= 256) {
        return missing_;
    }
    return glyphs_[character - 32];
}

} // namespace Engine::Desktop
