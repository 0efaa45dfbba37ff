/*
 * Gathers what one camera sees into two queues of deferred draws, opaque and blended, and then
 * issues them through the GlDevice. UpdateLight stores the light in the device and DrawView reads
 * it back from there, so it has to run before Draw for a moved or changed light to count. Draw
 * picks the surface, window or target texture, and DrawView does the rest: queue the renderers,
 * fill the shadow map, clear the viewport, draw the opaque queue, add the particles, then sort and
 * draw the blended queue. The queued closures hold their own mesh pointers or vertex copies,
 * because the loop's locals are gone by the time they run.
 */
#include "engine/desktop/SceneDrawer.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/desktop/ShadowView.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <functional>
#include <string>

namespace Engine::Desktop {

namespace {
// Decided by a case-sensitive search anywhere in the shader's name, so "UI/Default" is unlit. A
// material without a shader has an empty name, matches nothing and counts as lit.
bool Unlit(const Material& material) {
    const std::string name = material.shader() ? material.shader()->name() : std::string();
    for (const char* kind : {"Unlit", "Sprite", "Particle", "UI"}) {
        if (name.find(kind) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The material's colour, main texture and emission; whether it blends.
void ApplyMaterial(const Material* material, DrawState& state) {
    // Without a material only the lighting is switched on; the other fields stay as the caller set
    // them.
    if (material == nullptr) {
        state.lit = true;
        return;
    }
    if (material->HasProperty("_Color")) {
        state.color = material->GetColor("_Color");
    }
    state.texture = material->mainTexture();
    // A material without _MainTex gets a scale of 1 on both axes.
    const Vector2 scale =
        material->HasProperty("_MainTex") ? material->GetTextureScale("_MainTex") : Vector2(1, 1);
    const Vector2 offset = material->GetTextureOffset("_MainTex");
    state.textureScaleOffset = {scale.x, scale.y, offset.x, offset.y};
    if (material->HasProperty("_Emission")) {
        state.emission = material->GetColor("_Emission");
    }
    // The rim is approximated by a flat glow over the whole surface, independent of the view
    // angle: a rim alpha of 0.8 adds 0.8 * 0.25 = 0.2 of the rim colour to the emission.
    if (material->HasProperty("_RimColor")) {
        const Color rim = material->GetColor("_RimColor");
        state.emission = state.emission + rim * (rim.a * 0.25f);
    }
    state.lit = !Unlit(*material);
    // Either condition is enough: a material in queue 2000 with a colour alpha of 0.5 blends, and
    // so does one in queue 3000 with alpha 1. The texture's own alpha is not looked at.
    state.blend = material->renderQueue() >= 2500 || state.color.a < 0.999f;
}

// A draw that has to wait for the sort. The distance runs from the camera to the centre of the
// renderer's bounds, or to the particle system's position.
struct Blended {
    float distance;
    std::function<void()> draw;
};

// An opaque draw, made in the camera's pass and, for a shadow caster, in the light's too.
struct Opaque {
    // May run twice, once in the light's pass and once in the camera's, so it must leave its
    // captured data intact.
    std::function<void()> draw;
    // False for something that is queued for its shadow alone.
    bool visible;
    bool casts;
};

// Grows the box by all eight corners, since after a rotation any of them can be the outermost. The
// bits of the counter choose low or high per axis: corner 5 (binary 101) is hi.x, lo.y, hi.z.
void AddBounds(CasterBox& box, const Bounds& local, const Matrix4x4& toWorld) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 lo = local.min();
        const Vector3 hi = local.max();
        box.Add(
            toWorld.MultiplyPoint3x4(Vector3((corner & 1) != 0 ? hi.x : lo.x, (corner & 2) != 0 ? hi.y : lo.y,
                                             (corner & 4) != 0 ? hi.z : lo.z)));
    }
}

// Appends one quad, so that many can share a pair of buffers. `right` and `up` are half extents,
// and `uv` holds the lower left corner in x, y and the upper right in z, w. The start index must
// be read before the vertices are pushed: with 4 vertices already present the new indices are 4,
// 5, 6, 4, 6, 7.
void AddQuad(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const Vector3& centre,
             const Vector3& right, const Vector3& up, const Color& color, const Vector4& uv) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vector3 normal = Vector3::Cross(up, right).Normalized();
    vertices.push_back({centre - right - up, normal, {uv.x, uv.y}, color});
    vertices.push_back({centre + right - up, normal, {uv.z, uv.y}, color});
    vertices.push_back({centre + right + up, normal, {uv.z, uv.w}, color});
    vertices.push_back({centre - right + up, normal, {uv.x, uv.w}, color});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}
} // namespace

// Starts from the LightState defaults, which stay in force when no light matches; the ambient
// colour keeps its default in either case. The search ends at the first match, so further
// directional lights have no effect.
void SceneDrawer::UpdateLight() {
    LightState state;
    for (Light* light : FindObjectsOfType<Light>()) {
        if (light->isActiveAndEnabled() && light->type() == LightType::Directional) {
            state.direction = light->transform()->forward();
            state.rotation = light->transform()->rotation();
            // Intensity is folded into the colour, so channels may exceed 1.
            state.color = light->color() * light->intensity();
            state.shadows = light->shadows() != LightShadows::None;
            state.shadowStrength = Mathf::Clamp01(light->shadowStrength());
            state.cullingMask = light->cullingMask();
            break;
        }
    }
    device_.SetLight(state);
}

// The window is bound again only after a successful BindTarget; when that fails the camera draws
// nothing, rather than landing on the window. The screen size is ignored for a camera with a
// target.
void SceneDrawer::Draw(Camera& camera, int screenWidth, int screenHeight) {
    const auto& target = camera.targetTexture();
    if (!target) {
        DrawView(camera, screenWidth, screenHeight, false);
        return;
    }
    // A camera with a target texture draws into it alone (a menu's preview, shown by a raw image).
    if (device_.BindTarget(target)) {
        DrawView(camera, target->width(), target->height(), true);
        device_.BindScreen();
    }
}

void SceneDrawer::DrawView(Camera& camera, int surfaceWidth, int surfaceHeight, bool intoTexture) {
    const ViewportRect& rect = camera.rect();
    // The viewport's corner is a fraction of the surface rounded to a pixel: x = 0.5 on a surface
    // 1280 wide gives 640.
    const int x = static_cast<int>(std::lround(rect.x * static_cast<float>(surfaceWidth)));
    const int y = static_cast<int>(std::lround(rect.y * static_cast<float>(surfaceHeight)));
    const int w = camera.pixelWidth();
    const int h = camera.pixelHeight();
    // An empty viewport ends here, before the skinning and the shadow pass are paid for.
    if (w <= 0 || h <= 0) {
        return;
    }
    // World to camera applies first, then the projection, hence the order of the product.
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Vector3 eye = camera.transform()->position();
    const Vector3 camRight = camera.transform()->right();
    const Vector3 camUp = camera.transform()->up();
    const std::int32_t mask = camera.cullingMask();
    // Layer n is bit n of the mask: layer 5 tests the value 32. The `& 31` keeps the shift within
    // the 32 bits, and a mask of -1 accepts every layer.
    const auto inMask = [](std::int32_t layers, const Component& component) {
        return (layers & (1 << (component.gameObject()->layer() & 31))) != 0;
    };
    const auto seen = [&](const Component& component) { return inMask(mask, component); };
    const LightState& light = device_.light();
    std::vector<Blended> blended;
    std::vector<Opaque> opaque;
    CasterBox casters;

    for (Renderer* renderer : FindObjectsOfType<Renderer>()) {
        if (!renderer->isVisible()) {
            continue;
        }
        // Visibility and casting are judged separately: a renderer outside the camera's layers can
        // still throw a shadow into its view, and a ShadowsOnly one is queued without being seen.
        const bool visible =
            seen(*renderer) && renderer->shadowCastingMode() != ShadowCastingMode::ShadowsOnly;
        const bool casts = light.shadows && renderer->shadowCastingMode() != ShadowCastingMode::Off &&
                           inMask(light.cullingMask, *renderer);
        if (!visible && !casts) {
            continue;
        }
        DrawState state;
        state.viewProjection = viewProjection;
        state.receiveShadows = renderer->receiveShadows();
        ApplyMaterial(renderer->sharedMaterial().get(), state);
        const float distance = (renderer->bounds().center - eye).Magnitude();
        if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer)) {
            auto* filter = meshRenderer->GetComponent<MeshFilter>();
            if (filter == nullptr || !filter->sharedMesh()) {
                continue;
            }
            state.model = renderer->transform()->localToWorldMatrix();
            auto mesh = filter->sharedMesh();
            // Blended meshes stay out of the shadow map, so one that is not visible is dropped
            // altogether. They leave depth unwritten so that they do not hide blended things drawn
            // after them.
            if (state.blend) {
                if (visible) {
                    state.depthWrite = false;
                    blended.push_back({distance, [this, mesh, state] { device_.DrawMesh(mesh, state); }});
                }
            } else {
                // Only what is really queued as a caster grows the box, because the light's view
                // is fitted to it.
                if (casts) {
                    AddBounds(casters, mesh->bounds(), state.model);
                }
                opaque.push_back({[this, mesh, state] { device_.DrawMesh(mesh, state); }, visible, casts});
            }
        } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
            // The pose is baked once per view, and the light's and the camera's draws share it, so
            // a shadow matches its body.
            auto baked = std::make_shared<Mesh>();
            skinned->BakeMesh(*baked);
            if (baked->triangles().empty()) {
                continue;
            }
            std::vector<Vertex> vertices(baked->vertices().size());
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                vertices[i].position = baked->vertices()[i];
                // Normals and coordinates may be fewer than the positions; the missing ones become
                // up and zero instead of being read past the end.
                vertices[i].normal = i < baked->normals().size() ? baked->normals()[i] : Vector3::up;
                vertices[i].uv = i < baked->uv().size() ? baked->uv()[i] : Vector2{};
            }
            state.model = renderer->transform()->localToWorldMatrix();
            // The box is taken from the posed vertices rather than from bounds. All of them count,
            // including those of slots that turn out to blend.
            if (casts) {
                for (const Vertex& vertex : vertices) {
                    casters.Add(state.model.MultiplyPoint3x4(vertex.position));
                }
            }
            // Material slot i draws sub-mesh i; the body and its costume parts take their own colours.
            const auto& materials = renderer->sharedMaterials();
            // One vertex array serves the closures of all sub-meshes, and lives until the last of
            // them is destroyed.
            const auto shared = std::make_shared<const std::vector<Vertex>>(std::move(vertices));
            for (int sub = 0; sub < baked->subMeshCount(); ++sub) {
                const SubMeshDescriptor run = baked->GetSubMesh(sub);
                if (run.indexCount <= 0) {
                    continue;
                }
                // Each slot starts from a copy, so a blending slot does not switch off depth
                // writes for its neighbours.
                DrawState slot = state;
                // Sub-meshes beyond the last material reuse it: with 3 sub-meshes and 2 materials,
                // sub-mesh 2 takes material 1. With no materials the renderer's own state stands.
                if (!materials.empty()) {
                    ApplyMaterial(
                        materials[std::min<std::size_t>(static_cast<std::size_t>(sub), materials.size() - 1)]
                            .get(),
                        slot);
                }
                if (slot.blend) {
                    slot.depthWrite = false;
                }
                // The indices are copied because the baked mesh dies with this iteration. They
                // need no shifting, as they address the whole shared vertex array.
                const auto from = baked->triangles().begin() + run.indexStart;
                std::vector<std::uint32_t> indices(from, from + run.indexCount);
                auto draw = [this, shared, indices = std::move(indices), slot] {
                    device_.DrawTriangles(*shared, indices, slot);
                };
                if (!slot.blend) {
                    opaque.push_back({std::move(draw), visible, casts});
                } else if (visible) {
                    blended.push_back({distance, std::move(draw)});
                }
            }
        } else if (!visible) {
            continue; // what follows blends and casts no shadow
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer)) {
            const auto& image = sprite->sprite();
            if (!image) {
                continue;
            }
            // Pixels become texture fractions: a rect at x = 16 and 32 wide in a texture of 64
            // spans 0.25 to 0.75. Without a texture the divisor is 1.
            const SpriteRect& r = image->rect();
            const float tw = image->texture() ? static_cast<float>(image->texture()->width()) : 1.0f;
            const float th = image->texture() ? static_cast<float>(image->texture()->height()) : 1.0f;
            Vector4 uv{r.x / tw, r.y / th, (r.x + r.width) / tw, (r.y + r.height) / th};
            // Flipping swaps the texture coordinates and leaves the quad in place, so the pivot
            // does not move.
            if (sprite->flipX()) {
                std::swap(uv.x, uv.z);
            }
            if (sprite->flipY()) {
                std::swap(uv.y, uv.w);
            }
            const Vector3 size = image->size();
            const Vector2 pivot = image->pivot();
            // A value of zero or less would break the division below, so 100 stands in for it.
            const float ppu = image->pixelsPerUnit() > 0.0f ? image->pixelsPerUnit() : 100.0f;
            // Places the pivot on the transform's origin. A size of 2 with the pivot at 100 pixels
            // and 100 pixels per unit gives 1 - 1 = 0, a centred quad; a pivot of 0 puts the lower
            // left corner there.
            const Vector3 centre(size.x * 0.5f - pivot.x / ppu, size.y * 0.5f - pivot.y / ppu, 0.0f);
            std::vector<Vertex> vertices;
            std::vector<std::uint32_t> indices;
            AddQuad(vertices, indices, centre, {size.x * 0.5f, 0, 0}, {0, size.y * 0.5f, 0}, sprite->color(),
                    uv);
            state.model = renderer->transform()->localToWorldMatrix();
            // The sprite's own texture and full coordinate range replace the material's; its
            // colour and emission remain in the state.
            state.texture = image->texture();
            state.textureScaleOffset = {1, 1, 0, 0};
            state.lit = false;
            state.blend = true;
            state.depthWrite = false;
            state.cullBack = false;
            blended.push_back({distance, [this, vertices = std::move(vertices), indices = std::move(indices),
                                          state] { device_.DrawTriangles(vertices, indices, state); }});
        } else if (auto* line = dynamic_cast<LineRenderer*>(renderer)) {
            const int count = line->positionCount();
            if (count < 2) {
                continue;
            }
            const Matrix4x4 toWorld =
                line->useWorldSpace() ? Matrix4x4::identity : renderer->transform()->localToWorldMatrix();
            std::vector<Vector3> points;
            for (int i = 0; i < count; ++i) {
                points.push_back(toWorld.MultiplyPoint3x4(line->GetPosition(i)));
            }
            // Repeating the first point closes the ring: 3 points become 4, which makes 3
            // segments.
            if (line->loop()) {
                points.push_back(points.front());
            }
            std::vector<Vertex> vertices;
            std::vector<std::uint32_t> indices;
            // At least 1, since there are two points or more, so the divisions below have no zero
            // divisor.
            const auto segments = static_cast<float>(points.size() - 1);
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                // Width and colour advance by point index, not by length: with 4 segments the
                // second starts at 0.25 however long the first is.
                const float t0 = static_cast<float>(i) / segments;
                const float t1 = static_cast<float>(i + 1) / segments;
                const Vector3 along = points[i + 1] - points[i];
                // Perpendicular to both the segment and the line to the eye, which turns the
                // ribbon's flat side to the camera. Each segment has its own quad.
                Vector3 side = Vector3::Cross(along, eye - points[i]).Normalized();
                // Half the width, as it is laid off to both sides: from 0.2 to 0.4 with a
                // multiplier of 1, the middle gives 0.15.
                const float w0 =
                    Mathf::Lerp(line->startWidth(), line->endWidth(), t0) * line->widthMultiplier() * 0.5f;
                const float w1 =
                    Mathf::Lerp(line->startWidth(), line->endWidth(), t1) * line->widthMultiplier() * 0.5f;
                const Color c0 = Color::Lerp(line->startColor(), line->endColor(), t0);
                const Color c1 = Color::Lerp(line->startColor(), line->endColor(), t1);
                const auto first = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back({points[i] - side * w0, Vector3::up, {0, 0}, c0});
                vertices.push_back({points[i] + side * w0, Vector3::up, {0, 1}, c0});
                vertices.push_back({points[i + 1] + side * w1, Vector3::up, {1, 1}, c1});
                vertices.push_back({points[i + 1] - side * w1, Vector3::up, {1, 0}, c1});
                indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
            // The points are already in world space; the renderer's matrix would move them twice.
            state.model = Matrix4x4::identity;
            state.lit = false;
            state.blend = true;
            state.depthWrite = false;
            state.cullBack = false;
            blended.push_back({distance, [this, vertices = std::move(vertices), indices = std::move(indices),
                                          state] { device_.DrawTriangles(vertices, indices, state); }});
        }
    }

    // The light's view of the casters first, then the camera's of everything.
    if (light.shadows && !casters.empty) {
        device_.BeginShadowPass(LightViewProjection(light.rotation, casters));
        for (const Opaque& item : opaque) {
            if (item.casts) {
                item.draw();
            }
        }
        device_.EndShadowPass();
    } else {
        // Keeps lit draws from using the shadow map of an earlier view.
        device_.ClearShadows();
    }
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor box; without it, one camera's clear would
    // wipe the parts of the surface that belong to others.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const Color background = camera.backgroundColor();
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        // A texture keeps the background's alpha, so that a preview can show only what it looks at.
        glClearColor(background.r, background.g, background.b, intoTexture ? background.a : 1.0f);
        // glClear leaves depth untouched while depth writes are masked, and a blended draw may
        // have left them off.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
    // Left on, the scissor would also clip later draws outside this rectangle, the next shadow
    // pass among them.
    glDisable(GL_SCISSOR_TEST);

    for (const Opaque& item : opaque) {
        if (item.visible) {
            item.draw();
        }
    }

    // Particles come from their systems, not from the renderer loop, and join the same blended
    // queue so that they sort against sprites and glass-like meshes.
    for (ParticleSystem* system : FindObjectsOfType<ParticleSystem>()) {
        if (system->particleCount() == 0 || !seen(*system)) {
            continue;
        }
        // World-space particles are already placed; local ones follow the system's transform.
        const bool world = system->main().simulationSpace == ParticleSystemSimulationSpace::World;
        const Matrix4x4 toWorld = world ? Matrix4x4::identity : system->transform()->localToWorldMatrix();
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        for (const Particle& particle : system->GetParticles()) {
            const Vector3 at = toWorld.MultiplyPoint3x4(particle.position);
            // The quad is spanned by the camera's axes, so the transform moves a particle but does
            // not scale its size.
            const float half = particle.startSize * 0.5f;
            AddQuad(vertices, indices, at, camRight * half, camUp * half, system->GetCurrentColor(particle),
                    {0, 0, 1, 1});
        }
        DrawState state;
        state.viewProjection = viewProjection;
        state.lit = false;
        state.blend = true;
        state.depthWrite = false;
        state.cullBack = false;
        // Only the texture is taken from the material; colour comes per particle through the
        // vertices.
        if (auto* renderer = system->GetComponent<Renderer>();
            renderer != nullptr && renderer->sharedMaterial()) {
            state.texture = renderer->sharedMaterial()->mainTexture();
        }
        // A system sorts as a whole by its position; its particles keep their list order among
        // themselves.
        const float distance = (system->transform()->position() - eye).Magnitude();
        blended.push_back({distance, [this, vertices = std::move(vertices), indices = std::move(indices),
                                      state] { device_.DrawTriangles(vertices, indices, state); }});
    }

    // The farthest first, so that nearer layers blend over what is behind them.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
    // The sort is stable, so draws at equal distance keep the order they were queued in, renderers
    // before particles.
    for (const Blended& item : blended) {
        item.draw();
    }
}

} // namespace Engine::Desktop
