#include "engine/ui/Label.h"

namespace Engine::UI {

TextAlignment Label::ToAlignment(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    constexpr int kHorizontal[] = {1, 2, 4};
    constexpr int kVertical[] = {256, 512, 1024};
    return static_cast<TextAlignment>(kVertical[index / 3] + kHorizontal[index % 3]);
}

void Label::SetAnchor(TextAnchor anchor) {
    anchor_ = anchor;
    SetAlignment(ToAlignment(anchor));
}

} // namespace Engine::UI
