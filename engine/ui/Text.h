#pragma once
// The rich text component: a text with markup (see RichText), a font, a size, an alignment code and a
// reading direction, laid out in its rectangle (see TextLayout for the size estimate). Its preferred
// width is the widest line without wrapping; its preferred height is the height with wrapping at the
// rectangle's current width.

#include "engine/ui/FontAsset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAlignment.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRun.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {

class Text : public Graphic, public ILayoutElement {
    ENGINE_TYPE("Engine.UI.Text")
public:
    Text() = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool richText() const { return richText_; }
    void SetRichText(bool value) { richText_ = value; }
    bool isRightToLeftText() const { return rightToLeft_; }
    void SetIsRightToLeftText(bool value) { rightToLeft_ = value; }
    bool enableWordWrapping() const { return wordWrapping_; }
    void SetEnableWordWrapping(bool value) { wordWrapping_ = value; }
    /// Never null: the default font when none is set.
    const std::shared_ptr<FontAsset>& font() const { return font_ ? font_ : FontAsset::Default(); }
    void SetFont(std::shared_ptr<FontAsset> font) { font_ = std::move(font); }

    /// The text parsed into runs in reading order.
    std::vector<TextRun> runs() const;
    /// The text without markup.
    std::string GetParsedText() const;
    /// Lines at the rectangle's current width.
    TextLayout layout() const;
    /// Width (unwrapped) and height (wrapped at `width`, <= 0 for no wrapping) the text asks for.
    Vector2 GetPreferredValues(float width) const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

private:
    TextLayout LayoutAt(float width) const;

    std::string text_;
    float fontSize_ = 36.0f;
    bool bold_ = false;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool richText_ = true;
    bool rightToLeft_ = false;
    bool wordWrapping_ = true;
    std::shared_ptr<FontAsset> font_;
};

} // namespace Engine::UI
