#pragma once
// The plain text component: the same text, markup and measuring as Text, aligned by one of the nine
// TextAnchor points instead of an alignment code, 14 units high unless set.

#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {

class Label : public Text {
    ENGINE_TYPE("Engine.UI.Label")
public:
    Label() { SetFontSize(14.0f); }

    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor);

    /// The alignment code of an anchor point (UpperLeft 257 ... LowerRight 1028).
    static TextAlignment ToAlignment(TextAnchor anchor);

private:
    TextAnchor anchor_ = TextAnchor::UpperLeft;
};

} // namespace Engine::UI
