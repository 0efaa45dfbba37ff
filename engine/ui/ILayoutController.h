#pragma once
// A component that sets rectangles: a group sets its children's, a self controller (a fitter) its own.
// Called top-down after the sizes have been calculated, horizontal then vertical; on one object the
// self controllers run before the groups. It changes rectangles through RectTransform's setters only
// (never the Transform's place or parent), as each setter places what it changes at once: the canvases'
// update places nothing again after the layout has run.

namespace Engine::UI {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// True for controllers of their own rectangle.
    virtual bool controlsSelf() const { return false; }
};

} // namespace Engine::UI
