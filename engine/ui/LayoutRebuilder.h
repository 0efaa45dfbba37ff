#pragma once
// Runs the layout of a hierarchy: sizes are calculated bottom-up and rectangles set top-down, first for
// the width, then for the height (so a text's height can follow the width it was given).
//
// The canvases rebuild all their layouts every frame (see Canvas), so a request made now is met by the
// end of this frame's LateUpdate; ForceRebuildLayoutImmediate meets it at once.

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class LayoutRebuilder {
public:
    /// Runs the layout of `root` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// Asks for the layout containing `rect` to run; met at the next canvas update.
    static void MarkLayoutForRebuild(RectTransform& rect);
};

} // namespace Engine::UI
