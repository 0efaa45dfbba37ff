#pragma once
// The OpenGL side of the desktop backend: one shader program for everything (lit or not, textured or
// white), the meshes and textures uploaded once and kept while their owners live, and a streaming path
// for geometry made each frame (skinned meshes, sprites, lines, particles, the UI).

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {
class Mesh;
class RenderTexture;
class Texture2D;
} // namespace Engine

namespace Engine::Desktop {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color = Color::white;
};

/// What one draw call is drawn with.
struct DrawState {
    Matrix4x4 model = Matrix4x4::identity;
    Matrix4x4 viewProjection = Matrix4x4::identity;
    Color color = Color::white;
    /// Added after lighting.
    Color emission = Color(0.0f, 0.0f, 0.0f, 0.0f);
    /// Null for plain white.
    std::shared_ptr<Texture2D> texture;
    /// (scale x, scale y, offset x, offset y) of the texture coordinates.
    Vector4 textureScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    /// A font atlas: the texture's red channel is the coverage, the colour comes from the vertex.
    unsigned int coverageTexture = 0;
    /// A render texture's colour (GL texture id), drawn instead of `texture`.
    unsigned int renderTexture = 0;
    bool lit = false;
    /// Lit and darkened where the light's shadow map says something stands between it and the light.
    bool receiveShadows = true;
    bool blend = false;
    bool depthTest = true;
    bool depthWrite = true;
    bool cullBack = true;
};

/// The scene's one directional light (or the sky's light when there is none).
struct LightState {
    Vector3 direction{0.3f, -1.0f, 0.5f};
    /// The light's own axes (forward along `direction`), for its shadow map's view.
    Quaternion rotation = Quaternion::identity;
    Color color = Color(0.8f, 0.8f, 0.8f, 1.0f);
    Color ambient = Color(0.45f, 0.45f, 0.5f, 1.0f);
    /// The light casts shadows (the sky's light does not).
    bool shadows = false;
    /// 0..1: how much of the light a shadow takes away.
    float shadowStrength = 1.0f;
    /// The layers that cast shadows.
    std::int32_t cullingMask = -1;
};

class GlDevice {
public:
    /// Needs the context current; false (logged) when the shaders do not build.
    bool Initialise();
    ~GlDevice();

    void SetLight(const LightState& light) { light_ = light; }
    const LightState& light() const { return light_; }

    /// Texels along each side of the shadow map.
    static constexpr int ShadowMapSize = 1024;
    /// From here to EndShadowPass, draws write only the depth seen from the light through
    /// `lightViewProjection` into the shadow map (their colour state is ignored).
    void BeginShadowPass(const Matrix4x4& lightViewProjection);
    /// Back to the framebuffer and viewport of before; lit draws after it are shadowed through the map.
    void EndShadowPass();
    /// Lit draws are not shadowed (until the next shadow pass).
    void ClearShadows() { shadowsReady_ = false; }
    /// A mesh as uploaded (again when its data changed), drawn with its triangles.
    void DrawMesh(const std::shared_ptr<Mesh>& mesh, const DrawState& state);
    /// Geometry of this frame alone.
    void DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                       const DrawState& state);
    /// Draws from now on go into `texture` (made, or remade at its new size, on first use); false (logged
    /// once) when the device cannot make it.
    bool BindTarget(const std::shared_ptr<RenderTexture>& texture);
    /// Draws go to the window again.
    void BindScreen();
    /// The colour of what was drawn into `texture` (transparent black until something is), for sampling.
    unsigned int TextureOfTarget(const std::shared_ptr<RenderTexture>& texture);
    /// Drops what belongs to meshes and textures that are gone.
    void Collect();
    /// Draw calls since the last call.
    int TakeDrawCalls();

private:
    struct GpuMesh {
        std::weak_ptr<Mesh> owner;
        unsigned int vao = 0;
        unsigned int buffers[2] = {0, 0};
        int indexCount = 0;
        const void* data = nullptr;
        std::size_t vertexCount = 0;
        std::size_t triangleCount = 0;
    };
    struct GpuTexture {
        std::weak_ptr<Texture2D> owner;
        unsigned int id = 0;
        int applyCount = -1;
    };

    struct GpuTarget {
        std::weak_ptr<RenderTexture> owner;
        unsigned int framebuffer = 0;
        unsigned int color = 0;
        unsigned int depth = 0;
        int width = 0;
        int height = 0;
        bool failed = false;
    };

    GpuTarget* TargetOf(const std::shared_ptr<RenderTexture>& texture);
    static void DeleteTarget(const GpuTarget& target);
    void Apply(const DrawState& state);
    void ApplyDepth(const DrawState& state);
    unsigned int TextureOf(const std::shared_ptr<Texture2D>& texture);
    static void Upload(unsigned int vao, const unsigned int* buffers, const std::vector<Vertex>& vertices,
                       const std::vector<std::uint32_t>& indices, bool stream);

    unsigned int program_ = 0;
    unsigned int depthProgram_ = 0;
    unsigned int shadowTexture_ = 0;
    unsigned int shadowFramebuffer_ = 0;
    int savedFramebuffer_ = 0;
    int savedViewport_[4] = {0, 0, 0, 0};
    Matrix4x4 shadowMatrix_ = Matrix4x4::identity;
    bool inShadowPass_ = false;
    bool shadowsReady_ = false;
    unsigned int white_ = 0;
    unsigned int streamVao_ = 0;
    unsigned int streamBuffers_[2] = {0, 0};
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture2D*, GpuTexture> textures_;
    std::unordered_map<const RenderTexture*, GpuTarget> targets_;
    LightState light_;
    int drawCalls_ = 0;
};

} // namespace Engine::Desktop
