#pragma once
// Draws the UI's canvases over the cameras' pictures, in sorting order: overlay canvases in screen pixels,
// camera canvases through their camera. Each graphic is drawn where the RectTransform tree put it, in
// hierarchy order (a later sibling over an earlier one); nothing is laid out here.
//
// Images (their sprite's part of the texture; filled ones only where IsFilledAt says so), raw images
// (texture and UV rectangle) and texts (each glyph squeezed into the advance the text layout gave it, so
// that what is drawn matches what headless runs measure). A Mask clips its children to its graphic
// through the stencil buffer, a RectMask2D to its rectangle; canvas groups' alpha comes through each
// graphic's effective alpha.

#include "engine/desktop/FontAtlas.h"
#include "engine/desktop/GlDevice.h"

#include <memory>

namespace Engine {
class Transform;
}

namespace Engine::UI {
class Canvas;
class Graphic;
} // namespace Engine::UI

namespace Engine::Desktop {

class UiDrawer {
public:
    explicit UiDrawer(GlDevice& device) : device_(device) {}

    /// Needs the context current; texts are left out when no font file is found.
    void Initialise();
    void Draw(int screenWidth, int screenHeight);

private:
    struct Clip {
        int stencil = 0;
        bool scissor = false;
        int x = 0, y = 0, width = 0, height = 0;
    };

    void DrawCanvas(UI::Canvas& canvas, int screenWidth, int screenHeight);
    void Walk(Transform& node, const Matrix4x4& viewProjection, Clip clip, int screenWidth, int screenHeight);
    void DrawGraphic(UI::Graphic& graphic, const Matrix4x4& viewProjection);
    void DrawText(UI::Graphic& graphic, const Matrix4x4& viewProjection);
    void ApplyClip(const Clip& clip) const;

    GlDevice& device_;
    std::unique_ptr<FontAtlas> regular_;
    std::unique_ptr<FontAtlas> bold_;
};

} // namespace Engine::Desktop
