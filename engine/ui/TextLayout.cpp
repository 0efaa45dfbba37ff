#include "engine/ui/TextLayout.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace Engine::UI {

namespace {

struct Glyph {
    std::string bytes;
    float advance = 0.0f;
    std::size_t run = 0;
    bool space = false;
};

std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    return 1; // a stray continuation byte stands alone
}

class Builder {
public:
    Builder(const std::vector<TextRun>& runs, const FontAsset& font, float maxWidth, bool wrap,
            HorizontalAlignment align, bool rightToLeft, float emptyLineSize)
        : runs_(runs), font_(font), maxWidth_(wrap ? maxWidth : 0.0f), align_(align),
          rightToLeft_(rightToLeft), lineSize_(emptyLineSize) {}

    TextLayout Run() {
        if (runs_.empty()) {
            return {};
        }
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            const TextRun& run = runs_[r];
            switch (run.kind) {
            case TextRun::Kind::LineBreak:
                lineSize_ = run.size;
                FinishLine(current_);
                current_.clear();
                lastSpace_ = -1;
                break;
            case TextRun::Kind::Sprite:
                Add({{}, run.size * font_.spriteAdvance, r, false});
                break;
            case TextRun::Kind::Text:
                for (std::size_t i = 0; i < run.text.size();) {
                    const std::size_t length = std::min(
                        CodePointLength(static_cast<unsigned char>(run.text[i])), run.text.size() - i);
                    const float advance = run.size * (run.bold ? font_.boldAdvance : font_.characterAdvance);
                    Add({run.text.substr(i, length), advance, r, run.text[i] == ' ' || run.text[i] == '\t'});
                    i += length;
                }
                break;
            }
        }
        FinishLine(current_);
        for (const auto& line : layout_.lines) {
            layout_.width = Mathf::Max(layout_.width, line.width);
            layout_.height += line.height;
        }
        return std::move(layout_);
    }

private:
    static float Width(const std::vector<Glyph>& glyphs) {
        float width = 0.0f;
        for (const auto& glyph : glyphs) {
            width += glyph.advance;
        }
        return width;
    }

    void Add(Glyph glyph) {
        if (maxWidth_ > 0.0f && !glyph.space && !current_.empty() &&
            Width(current_) + glyph.advance > maxWidth_) {
            if (lastSpace_ >= 0) {
                std::vector<Glyph> rest(current_.begin() + lastSpace_ + 1, current_.end());
                current_.resize(static_cast<std::size_t>(lastSpace_ + 1));
                FinishLine(current_);
                current_ = std::move(rest);
            } else {
                FinishLine(current_);
                current_.clear();
            }
            lastSpace_ = -1;
        }
        current_.push_back(std::move(glyph));
        if (current_.back().space) {
            lastSpace_ = static_cast<int>(current_.size()) - 1;
        }
    }

    void FinishLine(std::vector<Glyph> glyphs) {
        TextLine line;
        float size = 0.0f;
        for (const auto& glyph : glyphs) {
            size = Mathf::Max(size, runs_[glyph.run].size);
        }
        line.height = (glyphs.empty() ? lineSize_ : size) * font_.lineHeight;
        line.align = align_;
        if (!glyphs.empty() && runs_[glyphs.front().run].align) {
            line.align = *runs_[glyphs.front().run].align;
        }
        std::size_t measured = glyphs.size();
        while (measured > 0 && glyphs[measured - 1].space) {
            --measured;
        }
        line.width = Width({glyphs.begin(), glyphs.begin() + static_cast<std::ptrdiff_t>(measured)});
        if (rightToLeft_) {
            std::reverse(glyphs.begin(), glyphs.end());
        }
        for (auto& glyph : glyphs) {
            const TextRun& source = runs_[glyph.run];
            const bool sprite = source.kind == TextRun::Kind::Sprite;
            if (sprite || line.runs.empty() || line.runs.back().kind == TextRun::Kind::Sprite ||
                !SameStyle(line.runs.back(), source)) {
                TextRun piece = source;
                piece.text.clear();
                line.runs.push_back(std::move(piece));
            }
            line.runs.back().text += glyph.bytes;
        }
        if (!glyphs.empty()) {
            lineSize_ = runs_[glyphs.back().run].size;
        }
        layout_.lines.push_back(std::move(line));
    }

    static bool SameStyle(const TextRun& a, const TextRun& b) {
        return a.size == b.size && a.color == b.color && a.bold == b.bold && a.italic == b.italic &&
               a.align == b.align;
    }

    const std::vector<TextRun>& runs_;
    const FontAsset& font_;
    float maxWidth_;
    HorizontalAlignment align_;
    bool rightToLeft_;
    float lineSize_;
    std::vector<Glyph> current_;
    int lastSpace_ = -1;
    TextLayout layout_;
};

} // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const FontAsset& font, float maxWidth,
                             bool wrap, HorizontalAlignment align, bool rightToLeft, float emptyLineSize) {
    return Builder(runs, font, maxWidth, wrap, align, rightToLeft, emptyLineSize).Run();
}

} // namespace Engine::UI
