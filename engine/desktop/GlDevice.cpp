/*
 * Draws meshes and loose triangles with OpenGL, keeping GPU copies of the engine's meshes,
 * textures and render textures. Initialise must succeed before anything is drawn. Copies are made
 * on first use and found by the object's address, with a weak pointer beside it to tell a new
 * object at a reused address from the old one; Collect frees those whose owner is gone. Between
 * BeginShadowPass and EndShadowPass the same draw calls write only depth from the light, and later
 * lit draws read that map.
 */
#include "engine/desktop/GlDevice.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <epoxy/gl.h>
#include <string>

namespace Engine::Desktop {

namespace {
// Normals go through the inverse transpose of the model matrix so that they stay perpendicular
// under uneven scaling. uTextureST holds scale in xy and offset in zw: with (0.5, 0.5, 0.5, 0) the
// corner (1, 1) reads the texture at (1, 0.5). The attribute locations must match those set in
// Upload.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uTextureST;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
    vNormal = mat3(transpose(inverse(uModel))) * aNormal;
    vUv = aUv * uTextureST.xy + uTextureST.zw;
    vColor = aColor;
}
)";

// With uCoverage the texture's red channel scales only alpha and the colour comes from the tint,
// as a single-channel glyph atlas needs. Emission is added after lighting, so it shows in the dark
// too. The shadow dims only the directional part, never the ambient one: a fully hidden point with
// strength 0.6 keeps 0.4 of it. The bias runs from 0.004 at a grazing angle to 0.001 facing the
// light, 0.0025 halfway.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform sampler2D uTexture;
uniform int uLit;
uniform int uCoverage;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uShadowed;
uniform float uShadowStrength;
uniform mat4 uShadowMatrix;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
// 1 where the light reaches the point, 0 in full shadow; 1 outside the map.
float LightReaching(float facing) {
    vec4 p = uShadowMatrix * vec4(vWorld, 1.0);
    vec3 c = p.xyz / p.w * 0.5 + 0.5;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) {
        return 1.0;
    }
    // A steeper slope to the light needs a larger bias against the map's own texels.
    float bias = mix(0.004, 0.001, facing);
    float lit = texture(uShadowMap, vec3(c.xy, c.z - bias));
    return mix(1.0, lit, uShadowStrength);
}
void main() {
    vec4 texel = texture(uTexture, vUv);
    vec4 color = uColor * vColor;
    if (uCoverage == 1) {
        color.a *= texel.r;
    } else {
        color *= texel;
    }
    if (uLit == 1) {
        float facing = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        if (uShadowed == 1 && facing > 0.0) {
            facing *= LightReaching(facing);
        }
        color.rgb *= uAmbient + uLightColor * facing;
    }
    color.rgb += uEmission.rgb;
    fragColor = color;
}
)";

// Depth from the light alone.
constexpr const char* kDepthVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Empty on purpose of the pass: depth is written without the shader's help, and the shadow
// framebuffer has no colour to write.
constexpr const char* kDepthFragmentShader = R"(#version 330 core
void main() {
}
)";

// Returns 0 on failure with the driver's message logged; 0 is never a valid shader name, so Link
// can test for it.
unsigned int Compile(GLenum kind, const char* source) {
    const unsigned int shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError(std::string("desktop: shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// With a buffer bound, GL takes the attribute "pointer" as a byte offset into that buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

unsigned int Link(const char* vertexSource, const char* fragmentSource) {
    // Both are compiled before either is checked, so one run logs the errors of both.
    const unsigned int vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const unsigned int fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex == 0 || fragment == 0) {
        // GL ignores the name 0, so the one that failed needs no test of its own.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    const unsigned int program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked here and goes away with the program, so the program owns
    // both from now on.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        Debug::LogError("desktop: shader program does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}
} // namespace

bool GlDevice::Initialise() {
    program_ = Link(kVertexShader, kFragmentShader);
    depthProgram_ = Link(kDepthVertexShader, kDepthFragmentShader);
    if (program_ == 0 || depthProgram_ == 0) {
        return false;
    }
    // The shadow map: depth compared in the lookup, filtered over neighbouring texels for soft edges.
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, ShadowMapSize, ShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader reads the map through a sampler2DShadow, which needs compare mode. The lookup
    // gives 1 where the point's depth is at most the stored one, and linear filtering blends the
    // results of neighbouring comparisons.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // The framebuffer holds depth alone, so colour drawing and reading are turned off. Both
    // settings belong to the bound framebuffer and must be made before it is unbound.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Debug::LogError("desktop: the shadow map's framebuffer is not complete");
        return false;
    }
    // Stands in wherever a draw has no texture: multiplying by white leaves the colour as it is,
    // so the shader needs no untextured case. All bytes are equal, so byte order does not matter.
    const std::uint32_t whitePixel = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(2, streamBuffers_);
    return true;
}

// Needs the context still current. DesktopBackend declares its window before the device, so its
// members are destroyed with the device first.
GlDevice::~GlDevice() {
    for (auto& [key, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(2, mesh.buffers);
    }
    for (auto& [key, texture] : textures_) {
        glDeleteTextures(1, &texture.id);
    }
    for (auto& [key, target] : targets_) {
        DeleteTarget(target);
    }
    if (depthProgram_ != 0) {
        glDeleteProgram(depthProgram_);
    }
    // Initialise makes the shadow map only after both programs link, and its texture just before
    // its framebuffer, so the framebuffer's name vouches for both.
    if (shadowFramebuffer_ != 0) {
        glDeleteFramebuffers(1, &shadowFramebuffer_);
        glDeleteTextures(1, &shadowTexture_);
    }
    if (program_ != 0) {
        glDeleteProgram(program_);
        glDeleteTextures(1, &white_);
        glDeleteVertexArrays(1, &streamVao_);
        glDeleteBuffers(2, streamBuffers_);
    }
}

void GlDevice::Upload(unsigned int vao, const unsigned int* buffers, const std::vector<Vertex>& vertices,
                      const std::vector<std::uint32_t>& indices, bool stream) {
    const GLenum usage = stream ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // The vertex array comes first because it records the index buffer and the attribute layout;
    // bound later, they would change whichever array was bound before. It is left bound on return,
    // and DrawTriangles counts on that.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), usage);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, color)));
}

unsigned int GlDevice::TextureOf(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) {
        return white_;
    }
    GpuTexture& entry = textures_[texture.get()];
    // Reused only if the same texture object still owns the entry and its apply count has not
    // moved; otherwise the pixels are uploaded again under the same GL name.
    if (entry.id != 0 && entry.owner.lock() == texture && entry.applyCount == texture->applyCount()) {
        return entry.id;
    }
    const std::vector<Color32> pixels = texture->GetPixels32();
    // The upload below reads width times height pixels from the vector, so any other length would
    // be read out of bounds or shown skewed. The entry is not marked as current, so the next draw
    // tries again.
    if (pixels.size() !=
        static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height())) {
        return white_;
    }
    if (entry.id == 0) {
        glGenTextures(1, &entry.id);
    }
    entry.owner = texture;
    entry.applyCount = texture->applyCount();
    glBindTexture(GL_TEXTURE_2D, entry.id);
    // Rows from the bottom, as GL takes them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    // No mipmaps are uploaded, so the minifying filter must be one that does not use them; GL's
    // default does, and the texture would be incomplete.
    const bool point = texture->filterMode() == FilterMode::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture->wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return entry.id;
}

void GlDevice::Apply(const DrawState& state) {
    glUseProgram(program_);
    // GL_FALSE means the sixteen floats starting at m00 are read column by column, so the matrix
    // must lie in memory in that order.
    glUniformMatrix4fv(glGetUniformLocation(program_, "uModel"), 1, GL_FALSE, &state.model.m00);
    glUniformMatrix4fv(glGetUniformLocation(program_, "uViewProjection"), 1, GL_FALSE,
                       &state.viewProjection.m00);
    glUniform4f(glGetUniformLocation(program_, "uColor"), state.color.r, state.color.g, state.color.b,
                state.color.a);
    glUniform4f(glGetUniformLocation(program_, "uEmission"), state.emission.r, state.emission.g,
                state.emission.b, 0.0f);
    const Vector4& st = state.textureScaleOffset;
    glUniform4f(glGetUniformLocation(program_, "uTextureST"), st.x, st.y, st.z, st.w);
    glUniform1i(glGetUniformLocation(program_, "uLit"), state.lit ? 1 : 0);
    glUniform1i(glGetUniformLocation(program_, "uCoverage"), state.coverageTexture != 0 ? 1 : 0);
    // The shader negates this vector before comparing it with the normal, so it points from the
    // light towards the scene.
    const Vector3 direction = light_.direction.Normalized();
    glUniform3f(glGetUniformLocation(program_, "uLightDirection"), direction.x, direction.y, direction.z);
    glUniform3f(glGetUniformLocation(program_, "uLightColor"), light_.color.r, light_.color.g,
                light_.color.b);
    glUniform3f(glGetUniformLocation(program_, "uAmbient"), light_.ambient.r, light_.ambient.g,
                light_.ambient.b);
    // Shadows are read only after a shadow pass has finished; before that the map has no
    // meaningful content.
    const bool shadowed = state.lit && state.receiveShadows && shadowsReady_;
    glUniform1i(glGetUniformLocation(program_, "uShadowed"), shadowed ? 1 : 0);
    glUniform1f(glGetUniformLocation(program_, "uShadowStrength"), light_.shadowStrength);
    glUniformMatrix4fv(glGetUniformLocation(program_, "uShadowMatrix"), 1, GL_FALSE, &shadowMatrix_.m00);
    // The map is bound to unit 1 even for unshadowed draws: GL refuses to draw when samplers of
    // different types point to the same unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glUniform1i(glGetUniformLocation(program_, "uShadowMap"), 1);
    // Unit 0 must be active before TextureOf runs, since an upload in there binds to the active
    // unit and would displace the shadow map. A coverage texture wins over a render texture, which
    // wins over a plain one.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.coverageTexture != 0 ? state.coverageTexture
                                 : state.renderTexture != 0 ? state.renderTexture
                                                            : TextureOf(state.texture));
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    if (state.blend) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that a render texture gathers correct opacity: drawing
        // alpha 0.5 over a cleared 0 stores 0.5, where the colour factors would store 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    if (state.depthTest) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    if (state.cullBack) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

void GlDevice::ApplyDepth(const DrawState& state) {
    glUseProgram(depthProgram_);
    glUniformMatrix4fv(glGetUniformLocation(depthProgram_, "uModel"), 1, GL_FALSE, &state.model.m00);
    // The state's own view and projection are passed over here, so callers can hand the same
    // DrawState to both passes.
    glUniformMatrix4fv(glGetUniformLocation(depthProgram_, "uViewProjection"), 1, GL_FALSE,
                       &shadowMatrix_.m00);
}

void GlDevice::BeginShadowPass(const Matrix4x4& lightViewProjection) {
    // The current target and viewport are remembered so that the pass can run while a render
    // texture is bound, not only the screen.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &savedFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, savedViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    // Scissor and depth mask both limit glClear: with depth writes left off by an earlier draw,
    // the old map would survive the clear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces cast, so that open shapes (planes, thin walls) do too; the offset keeps lit faces from
    // shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    // Kept after the pass as well, because Apply hands it to the shader to find each point's place
    // in the map.
    shadowMatrix_ = lightViewProjection;
    inShadowPass_ = true;
}

void GlDevice::EndShadowPass() {
    // Must go off again, or ordinary draws would be pushed back in depth. Blending, depth and
    // culling are not restored, since Apply sets them for each draw.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(savedFramebuffer_));
    glViewport(savedViewport_[0], savedViewport_[1], savedViewport_[2], savedViewport_[3]);
    inShadowPass_ = false;
    shadowsReady_ = true;
}

void GlDevice::DrawMesh(const std::shared_ptr<Mesh>& mesh, const DrawState& state) {
    if (!mesh || mesh->triangles().empty()) {
        return;
    }
    GpuMesh& entry = meshes_[mesh.get()];
    // Staleness is judged by owner, address of the vertex storage and the two counts, not by
    // comparing contents, which keeps the check cheap on every draw.
    const bool stale =
        entry.vao == 0 || entry.owner.lock() != mesh || entry.data != mesh->vertices().data() ||
        entry.vertexCount != mesh->vertices().size() || entry.triangleCount != mesh->triangles().size();
    if (stale) {
        const auto& positions = mesh->vertices();
        std::vector<Vertex> vertices(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            vertices[i].position = positions[i];
            // Missing normals point up and missing texture coordinates are zero, so the arrays of
            // a mesh may be shorter than its positions.
            vertices[i].normal = i < mesh->normals().size() ? mesh->normals()[i] : Vector3::up;
            vertices[i].uv = i < mesh->uv().size() ? mesh->uv()[i] : Vector2{};
        }
        std::vector<std::uint32_t> indices;
        indices.reserve(mesh->triangles().size());
        for (const std::int32_t index : mesh->triangles()) {
            // An index outside the vertices becomes 0: with 3 vertices, 7 or -1 draws vertex 0
            // instead of reading past the buffer.
            indices.push_back(index >= 0 && static_cast<std::size_t>(index) < positions.size()
                                  ? static_cast<std::uint32_t>(index)
                                  : 0u);
        }
        if (entry.vao == 0) {
            // Names are made once and kept for later uploads, which replace the content of the
            // same buffers.
            glGenVertexArrays(1, &entry.vao);
            glGenBuffers(2, entry.buffers);
        }
        Upload(entry.vao, entry.buffers, vertices, indices, false);
        entry.owner = mesh;
        entry.data = positions.data();
        entry.vertexCount = positions.size();
        entry.triangleCount = indices.size();
        entry.indexCount = static_cast<int>(indices.size());
    }
    // Chosen after the upload, so a mesh first met in the shadow pass is already in place for the
    // visible one.
    if (inShadowPass_) {
        ApplyDepth(state);
    } else {
        Apply(state);
    }
    glBindVertexArray(entry.vao);
    glDrawElements(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr);
    // Draws of the shadow pass are counted too.
    ++drawCalls_;
}

void GlDevice::DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                             const DrawState& state) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    // One vertex array and buffer pair serves all loose triangles, its content replaced on each
    // call. Upload leaves it bound and neither Apply nor ApplyDepth binds another, so the draw can
    // follow directly.
    Upload(streamVao_, streamBuffers_, vertices, indices, true);
    if (inShadowPass_) {
        ApplyDepth(state);
    } else {
        Apply(state);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

// Also called on entries that were never filled: GL ignores the name 0.
void GlDevice::DeleteTarget(const GpuTarget& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
}

// Finds or makes the framebuffer behind a render texture, and makes it anew when the size has
// changed. Null for a missing texture, an empty size or a target that could not be made.
GlDevice::GpuTarget* GlDevice::TargetOf(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        return nullptr;
    }
    GpuTarget& entry = targets_[texture.get()];
    if (entry.owner.lock() != texture) {
        // A new texture where a dead one was.
        DeleteTarget(entry);
        entry = GpuTarget{};
        entry.owner = texture;
    }
    // A failed texture is not tried again while it lives, so the error is logged once instead of
    // at every use.
    if (entry.failed) {
        return nullptr;
    }
    if (entry.framebuffer != 0 && entry.width == texture->width() && entry.height == texture->height()) {
        return &entry;
    }
    // Goes before the query below: if this framebuffer is the bound one, deleting it puts the
    // binding back to 0, and the query then saves a name that still exists.
    DeleteTarget(entry);
    entry.framebuffer = entry.color = entry.depth = 0;
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    entry.width = texture->width();
    entry.height = texture->height();
    glGenTextures(1, &entry.color);
    glBindTexture(GL_TEXTURE_2D, entry.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry.width, entry.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &entry.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
    // Colour is a texture because it is sampled later; depth and stencil are only tested against,
    // so a renderbuffer will do.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, entry.width, entry.height);
    glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // Transparent black until a camera draws into it; the caller's clipping stays as it was.
        const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (scissor) {
            glEnable(GL_SCISSOR_TEST);
        }
    }
    // Put back on success and failure alike, so a lookup in the middle of a pass does not redirect
    // the caller's drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        Debug::LogError("desktop: the render texture '" + texture->name() + "' of " +
                        std::to_string(entry.width) + " x " + std::to_string(entry.height) +
                        " cannot be made");
        DeleteTarget(entry);
        entry.framebuffer = entry.color = entry.depth = 0;
        entry.failed = true;
        return nullptr;
    }
    texture->Create();
    return &entry;
}

// Binds the framebuffer alone; the viewport stays as the caller had it. On false the previous
// target is still bound.
bool GlDevice::BindTarget(const std::shared_ptr<RenderTexture>& texture) {
    GpuTarget* target = TargetOf(texture);
    if (target == nullptr) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    return true;
}

void GlDevice::BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// May create the target, so a texture no camera has drawn into yet reads as transparent black. A
// failed one reads as white, and the result is not 0, which Apply would take for no render
// texture.
unsigned int GlDevice::TextureOfTarget(const std::shared_ptr<RenderTexture>& texture) {
    GpuTarget* target = TargetOf(texture);
    return target != nullptr ? target->color : white_;
}

// The weak pointers do not keep the engine's objects alive, so their GPU copies remain until this
// runs. Needs the context current.
void GlDevice::Collect() {
    std::erase_if(meshes_, [](auto& entry) {
        if (!entry.second.owner.expired()) {
            return false;
        }
        glDeleteVertexArrays(1, &entry.second.vao);
        glDeleteBuffers(2, entry.second.buffers);
        return true;
    });
    std::erase_if(targets_, [](auto& entry) {
        if (!entry.second.owner.expired()) {
            return false;
        }
        DeleteTarget(entry.second);
        return true;
    });
    std::erase_if(textures_, [](auto& entry) {
        if (!entry.second.owner.expired()) {
            return false;
        }
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

// Reading resets the counter, so each call returns the draws since the one before.
int GlDevice::TakeDrawCalls() {
    const int calls = drawCalls_;
    drawCalls_ = 0;
    return calls;
}

} // namespace Engine::Desktop
