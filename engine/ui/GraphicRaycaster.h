#pragma once
// Finds the graphics of its canvas under a pointer. Only canvases with an enabled raycaster take pointer
// events; a raycaster covers the graphics whose nearest canvas is its own.
//
// Graphics are ordered by draw order: depth-first through the sorting canvas's hierarchy, children in
// sibling order, later ones above (a nested canvas that overrides sorting is its own order).

#include "engine/core/Behaviour.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Canvas;
struct PointerEventData;
struct RaycastResult;

class GraphicRaycaster : public Behaviour {
    ENGINE_TYPE("Engine.UI.GraphicRaycaster")
public:
    GraphicRaycaster() = default;

    /// Graphics seen from behind (facing away from the pointer ray) are skipped.
    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }

    Canvas* canvas() const;
    /// The camera pointer rays go through: none for overlay canvases (and camera canvases without one).
    const Camera* eventCamera() const;

    /// Appends the graphics hit at the pointer's position, topmost first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

private:
    bool ignoreReversedGraphics_ = true;
};

} // namespace Engine::UI
