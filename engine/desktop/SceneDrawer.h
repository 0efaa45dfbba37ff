#pragma once
// Draws what one camera sees: its viewport cleared as its flags say, the opaque renderers (meshes,
// skinned meshes) in any order, then everything that blends (transparent materials, sprites, lines,
// particles as quads facing the camera) from the farthest to the nearest. With shadows on the light, the
// opaque casters are drawn first into its shadow map.

#include "engine/desktop/GlDevice.h"

namespace Engine {
class Camera;
}

namespace Engine::Desktop {

class SceneDrawer {
public:
    explicit SceneDrawer(GlDevice& device) : device_(device) {}

    /// The first enabled directional light, or the sky's light.
    void UpdateLight();
    /// Into the framebuffer of `screenWidth` x `screenHeight` pixels, or into the camera's target texture
    /// when it has one.
    void Draw(Camera& camera, int screenWidth, int screenHeight);

private:
    void DrawView(Camera& camera, int surfaceWidth, int surfaceHeight, bool intoTexture);

    GlDevice& device_;
};

} // namespace Engine::Desktop
