#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Engine::UI {

std::vector<TextRun> Text::runs() const {
    return RichText::Parse(text_, fontSize_, color(), bold_, richText_);
}

std::string Text::GetParsedText() const {
    return RichText::PlainText(runs());
}

TextLayout Text::LayoutAt(float width) const {
    return TextLayout::Build(runs(), *font(), width, wordWrapping_, HorizontalPart(alignment_), rightToLeft_,
                             fontSize_);
}

TextLayout Text::layout() const {
    const RectTransform* rect = rectTransform();
    return LayoutAt(rect != nullptr ? rect->rect().width : 0.0f);
}

Vector2 Text::GetPreferredValues(float width) const {
    return {LayoutAt(0.0f).width, LayoutAt(width).height};
}

float Text::preferredWidth() const {
    return LayoutAt(0.0f).width;
}

float Text::preferredHeight() const {
    return layout().height;
}

} // namespace Engine::UI
