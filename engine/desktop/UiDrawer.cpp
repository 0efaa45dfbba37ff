/*
 * Draws the root canvases in one pass: Draw sorts them and clears the stencil, DrawCanvas picks
 * the matrix and viewport for each, and Walk goes down the Transform tree, parent before children.
 * Walk hands each node a clip (scissor rectangle and stencil level) and DrawGraphic turns the
 * node's graphic into triangles for the GlDevice, with texts going through DrawText. There is no
 * depth test, so the order of the calls alone decides what lies on top. Initialise must have
 * loaded the regular font before texts appear.
 */
#include "engine/desktop/UiDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>

namespace Engine::Desktop {

namespace {
// A filled image is cut into 48 by 48 cells, so at most 2304 quads, and its edge moves in steps of
// 1/48 of the rectangle. On an image 96 units wide a cell is 2 units. The cost grows with the
// square of this number.
constexpr int kFillCells = 48;

// One code point of UTF-8 from `text` at `at`, which moves past it; broken bytes read as '?'.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
    // The caller must keep `at` below the text's size, since this byte is read before any check.
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's top bits give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3,
    // 11110xxx is 4. Anything else, such as a continuation byte standing alone, gives 0.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the text counts as broken too. Only one byte is passed
    // over, so decoding picks up again at the very next byte and the loop in DrawText still ends.
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return U'?';
    }
    // The mask keeps the lead byte's payload: five bits for length 2, four for 3, three for 4. The
    // bytes E2 82 AC give 2, then 0x82, then 0x20AC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return code;
}

// Appends one rectangle in the graphic's local plane, z = 0, to a batch. (u0, v0) belongs to
// corner (x0, y0) and (u1, v1) to (x1, y1), so a caller flips the picture by swapping the v
// values.
void AddUiQuad(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const Matrix4x4& toWorld,
               float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
               const Color& color) {
    // Indices count from the vertices already in the batch, which lets many quads share one draw
    // call. The second quad starts at 4 and adds 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vector3 normal(0.0f, 0.0f, -1.0f);
    vertices.push_back({toWorld.MultiplyPoint3x4({x0, y0, 0.0f}), normal, {u0, v0}, color});
    vertices.push_back({toWorld.MultiplyPoint3x4({x1, y0, 0.0f}), normal, {u1, v0}, color});
    vertices.push_back({toWorld.MultiplyPoint3x4({x1, y1, 0.0f}), normal, {u1, v1}, color});
    vertices.push_back({toWorld.MultiplyPoint3x4({x0, y1, 0.0f}), normal, {u0, v1}, color});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// The state shared by images and texts. Depth is neither tested nor written, so a graphic covers
// what was drawn before it whatever its z, and without culling a quad turned or mirrored by its
// transform still shows.
DrawState UiState(const Matrix4x4& viewProjection) {
    DrawState state;
    state.viewProjection = viewProjection;
    state.blend = true;
    state.depthTest = false;
    state.depthWrite = false;
    state.cullBack = false;
    return state;
}
} // namespace

// A face with no file, or whose file does not load, leaves its pointer null. DrawText then draws
// bold runs with the regular face, and draws no text at all when the regular face is the one
// lacking.
void UiDrawer::Initialise() {
    for (const bool bold : {false, true}) {
        const std::string path = FindSystemFont(bold);
        if (path.empty()) {
            continue;
        }
        auto atlas = std::make_unique<FontAtlas>();
        if (atlas->Load(path)) {
            (bold ? bold_ : regular_) = std::move(atlas);
        }
    }
}

// Leaves the viewport at the full screen, both clip tests off and the colour mask open, so that
// what is drawn next does not inherit the last canvas's clipping.
void UiDrawer::Draw(int screenWidth, int screenHeight) {
    auto canvases = UI::Canvas::RootCanvases();
    // The sort is stable, so canvases of equal sorting order keep the order RootCanvases gave them
    // from frame to frame.
    std::stable_sort(canvases.begin(), canvases.end(), [](const UI::Canvas* a, const UI::Canvas* b) {
        // Camera canvases lie in the scene, behind the overlays.
        const bool aOverlay = a->renderMode() == UI::RenderMode::ScreenSpaceOverlay;
        const bool bOverlay = b->renderMode() == UI::RenderMode::ScreenSpaceOverlay;
        if (aOverlay != bOverlay) {
            return bOverlay;
        }
        return a->sortingOrder() < b->sortingOrder();
    });
    glViewport(0, 0, screenWidth, screenHeight);
    // Walk starts every canvas at stencil level 0, so the buffer has to hold 0 before the first
    // mask. A clear obeys the scissor test, which is why the test must be off here, as the end of
    // the previous Draw leaves it.
    glClear(GL_STENCIL_BUFFER_BIT);
    for (UI::Canvas* canvas : canvases) {
        DrawCanvas(*canvas, screenWidth, screenHeight);
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void UiDrawer::DrawCanvas(UI::Canvas& canvas, int screenWidth, int screenHeight) {
    // One unit is one pixel with the origin at the bottom left: on a screen 1920 wide, x = 960
    // lands in the middle. The wide z range keeps tilted or shifted elements from being cut off.
    Matrix4x4 viewProjection = Matrix4x4::Ortho(0.0f, static_cast<float>(screenWidth), 0.0f,
                                                static_cast<float>(screenHeight), -10000.0f, 10000.0f);
    if (canvas.renderMode() != UI::RenderMode::ScreenSpaceOverlay) {
        Camera* camera =
            canvas.renderMode() == UI::RenderMode::ScreenSpaceCamera ? canvas.worldCamera() : Camera::main();
        // A camera that renders into a texture is not used for the screen. A camera canvas without
        // a usable camera falls back to the pixel matrix above, while a world-space canvas has no
        // meaningful place there and is left out.
        if (camera != nullptr && !camera->targetTexture()) {
            viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
            const ViewportRect& r = camera->rect();
            // The camera's rect is in fractions of the screen, so it is scaled to pixels for the
            // viewport.
            glViewport(static_cast<int>(std::lround(r.x * static_cast<float>(screenWidth))),
                       static_cast<int>(std::lround(r.y * static_cast<float>(screenHeight))),
                       camera->pixelWidth(), camera->pixelHeight());
        } else if (canvas.renderMode() == UI::RenderMode::WorldSpace) {
            return;
        }
    }
    Walk(*canvas.transform(), viewProjection, Clip{}, screenWidth, screenHeight);
    // The next canvas may be an overlay, which counts on the full-screen viewport.
    glViewport(0, 0, screenWidth, screenHeight);
}

void UiDrawer::ApplyClip(const Clip& clip) const {
    if (clip.scissor) {
        glEnable(GL_SCISSOR_TEST);
        // Rectangles that do not meet give a negative size, which glScissor rejects as an error,
        // keeping the old rectangle. Clamped to zero, the clip lets nothing through.
        glScissor(clip.x, clip.y, std::max(clip.width, 0), std::max(clip.height, 0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    if (clip.stencil > 0) {
        glEnable(GL_STENCIL_TEST);
        // Only pixels marked by all enclosing masks hold exactly this level; GL_KEEP leaves the
        // marks untouched while children draw.
        glStencilFunc(GL_EQUAL, clip.stencil, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

// The clip is passed by value, so what a node adds to it reaches its descendants but not its
// siblings. An inactive object ends the walk for its whole subtree.
void UiDrawer::Walk(Transform& node, const Matrix4x4& viewProjection, Clip clip, int screenWidth,
                    int screenHeight) {
    GameObject* object = node.gameObject();
    if (object == nullptr || !object->activeInHierarchy()) {
        return;
    }
    auto* graphic = object->GetComponent<UI::Graphic>();
    const bool drawable = graphic != nullptr && graphic->isActiveAndEnabled();
    auto* mask = object->GetComponent<UI::Mask>();
    // The stencil mark is made by drawing the graphic, so a Mask whose graphic is absent or
    // disabled does not clip.
    const bool masking = mask != nullptr && mask->isActiveAndEnabled() && drawable;
    // The node drawn before may have left another clip in GL, so this node's own is set first.
    ApplyClip(clip);
    if (masking) {
        // The graphic marks its pixels one level deeper; the children draw only there.
        glEnable(GL_STENCIL_TEST);
        // Only pixels at the parent's level are raised, which confines a nested mask to its
        // parent: inside level 1 it makes 2. Where quads of the graphic overlap, the first raises
        // the pixel and the next fails the test, so it rises only once.
        glStencilFunc(GL_EQUAL, clip.stencil, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        // A hidden mask graphic must still be drawn, since the stencil is written even with colour
        // off.
        if (!mask->showMaskGraphic()) {
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        }
        DrawGraphic(*graphic, viewProjection);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        ++clip.stencil;
    } else if (drawable) {
        DrawGraphic(*graphic, viewProjection);
    }
    if (auto* rectMask = object->GetComponent<UI::RectMask2D>();
        rectMask != nullptr && rectMask->isActiveAndEnabled()) {
        if (auto* rect = object->GetComponent<UI::RectTransform>()) {
            // The box around all projected corners becomes the clip, so a rotated rectangle clips
            // to its upright bounding box. The clip changes only after the node's own graphic is
            // drawn, which therefore is not cut by its own RectMask2D.
            float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
            for (const Vector3& corner : rect->GetWorldCorners()) {
                const Vector3 ndc = viewProjection.MultiplyPoint(corner);
                const float px = (ndc.x * 0.5f + 0.5f) * static_cast<float>(screenWidth);
                const float py = (ndc.y * 0.5f + 0.5f) * static_cast<float>(screenHeight);
                minX = std::min(minX, px), minY = std::min(minY, py), maxX = std::max(maxX, px),
                maxY = std::max(maxY, py);
            }
            // Rounded outwards, so partly covered edge pixels stay visible: 10.3 to 20.1 becomes
            // 10 to 21.
            int x0 = static_cast<int>(std::floor(minX));
            int y0 = static_cast<int>(std::floor(minY));
            int x1 = static_cast<int>(std::ceil(maxX));
            int y1 = static_cast<int>(std::ceil(maxY));
            // Nested rectangles intersect: a parent from 100 to 300 and a child from 250 to 400
            // leave 250 to 300, width 50. A negative width stays negative through further nesting.
            if (clip.scissor) {
                x0 = std::max(x0, clip.x), y0 = std::max(y0, clip.y);
                x1 = std::min(x1, clip.x + clip.width), y1 = std::min(y1, clip.y + clip.height);
            }
            clip.scissor = true;
            clip.x = x0, clip.y = y0, clip.width = x1 - x0, clip.height = y1 - y0;
        }
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (Transform* child = node.GetChild(i)) {
            Walk(*child, viewProjection, clip, screenWidth, screenHeight);
        }
    }
    if (masking) {
        // Takes the mark back, so that later siblings are clipped as before.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, clip.stencil, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawGraphic(*graphic, viewProjection);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
}

void UiDrawer::DrawGraphic(UI::Graphic& graphic, const Matrix4x4& viewProjection) {
    // Text has its own path because its quads come from a layout and need a coverage texture.
    if (dynamic_cast<UI::Text*>(&graphic) != nullptr) {
        DrawText(graphic, viewProjection);
        return;
    }
    UI::RectTransform* rectTransform = graphic.rectTransform();
    if (rectTransform == nullptr) {
        return;
    }
    const Matrix4x4 toWorld = graphic.transform()->localToWorldMatrix();
    DrawState state = UiState(viewProjection);
    Color color = graphic.color();
    // Replaces the colour's own alpha rather than scaling it, as the effective alpha is the final
    // one.
    color.a = graphic.EffectiveAlpha();
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    if (auto* image = dynamic_cast<UI::Image*>(&graphic)) {
        const UI::Rect r = image->GetDrawingRect();
        float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
        if (const auto& sprite = image->overrideSprite(); sprite && sprite->texture()) {
            state.texture = sprite->texture();
            // At least 1, so that a texture of no size does not divide by zero.
            const auto tw = static_cast<float>(std::max(sprite->texture()->width(), 1));
            const auto th = static_cast<float>(std::max(sprite->texture()->height(), 1));
            const SpriteRect& s = sprite->rect();
            // Sprite pixels become fractions of the texture: x = 32 and width 64 in a texture 256
            // wide give u from 0.125 to 0.375.
            u0 = s.x / tw, v0 = s.y / th, u1 = (s.x + s.width) / tw, v1 = (s.y + s.height) / th;
        }
        if (image->type() == UI::Image::Type::Filled) {
            // A grid of cells, each kept where the fill covers its centre: every fill method at once.
            const float cell = 1.0f / kFillCells;
            for (int row = 0; row < kFillCells; ++row) {
                for (int column = 0; column < kFillCells; ++column) {
                    const float a = static_cast<float>(column) * cell;
                    const float b = static_cast<float>(row) * cell;
                    if (!image->IsFilledAt({a + cell * 0.5f, b + cell * 0.5f})) {
                        continue;
                    }
                    // Each kept cell takes its own share of the sprite, so filling uncovers the
                    // picture without stretching it. With u from 0.125 to 0.375, column 24 starts
                    // at a = 0.5 and u = 0.25.
                    AddUiQuad(vertices, indices, toWorld, r.x + a * r.width, r.y + b * r.height,
                              r.x + (a + cell) * r.width, r.y + (b + cell) * r.height, u0 + (u1 - u0) * a,
                              v0 + (v1 - v0) * b, u0 + (u1 - u0) * (a + cell), v0 + (v1 - v0) * (b + cell),
                              color);
                }
            }
        } else {
            // Image types other than Filled are all stretched over the rectangle as one quad.
            AddUiQuad(vertices, indices, toWorld, r.x, r.y, r.x + r.width, r.y + r.height, u0, v0, u1, v1,
                      color);
        }
    } else if (auto* raw = dynamic_cast<UI::RawImage*>(&graphic)) {
        const UI::Rect r = rectTransform->rect();
        const UI::Rect uv = raw->uvRect();
        // A render texture takes precedence over an ordinary texture when both are set.
        if (raw->renderTexture()) {
            state.renderTexture = device_.TextureOfTarget(raw->renderTexture());
        } else {
            state.texture = raw->texture();
        }
        AddUiQuad(vertices, indices, toWorld, r.x, r.y, r.x + r.width, r.y + r.height, uv.x, uv.y,
                  uv.x + uv.width, uv.y + uv.height, color);
    } else {
        // Other kinds of graphic draw nothing; under a Mask they mark no pixels, so the children
        // stay hidden.
        return;
    }
    device_.DrawTriangles(vertices, indices, state);
}

// The graphic must be a Text, which DrawGraphic has checked before the cast.
void UiDrawer::DrawText(UI::Graphic& graphic, const Matrix4x4& viewProjection) {
    auto& text = static_cast<UI::Text&>(graphic);
    UI::RectTransform* rectTransform = text.rectTransform();
    if (rectTransform == nullptr || regular_ == nullptr) {
        return;
    }
    const UI::TextLayout layout = text.layout();
    const UI::Rect r = rectTransform->rect();
    const UI::FontAsset& font = *text.font();
    const Matrix4x4 toWorld = graphic.transform()->localToWorldMatrix();
    const UI::VerticalAlignment vertical = UI::VerticalPart(text.alignment());
    // The top edge of the current line, moving down as lines are drawn. In a rectangle 100 high, a
    // layout 40 high starts 30 lower for Middle; one 140 high starts 20 above it and overflows
    // both ends equally.
    float top = r.y + r.height;
    if (vertical == UI::VerticalAlignment::Middle) {
        top -= (r.height - layout.height) * 0.5f;
    } else if (vertical == UI::VerticalAlignment::Bottom) {
        top = r.y + layout.height;
    }
    // The text's tint goes into the draw state, while each run's own colour goes into its
    // vertices.
    Color tint = text.color();
    tint.a = text.EffectiveAlpha();
    // One batch a font face.
    std::vector<Vertex> vertices[2];
    std::vector<std::uint32_t> indices[2];
    for (const UI::TextLine& line : layout.lines) {
        float pen = r.x;
        if (line.align == UI::HorizontalAlignment::Center) {
            pen += (r.width - line.width) * 0.5f;
        } else if (line.align == UI::HorizontalAlignment::Right) {
            pen += r.width - line.width;
        }
        // Recovers the font size from the line height: 24 at a lineHeight of 1.2 is size 20.
        const float lineSize = font.lineHeight > 0.0f ? line.height / font.lineHeight : line.height;
        for (const UI::TextRun& run : line.runs) {
            if (run.kind == UI::TextRun::Kind::Sprite) {
                // A sprite run leaves a gap of its advance and draws nothing.
                pen += run.size * font.spriteAdvance;
                continue;
            }
            // Without a bold face the regular glyphs stand in, but the advance below stays the
            // bold one, so the line keeps its measured width.
            const int face = run.bold && bold_ != nullptr ? 1 : 0;
            const FontAtlas& atlas = face == 1 ? *bold_ : *regular_;
            const float scale = run.size / FontAtlas::kBakedSize;
            const float advance = run.size * (run.bold ? font.boldAdvance : font.characterAdvance);
            // Half the spare height lies above the letters, then the ascent. It uses the line's
            // size, not the run's, so runs of different sizes in one face share a baseline.
            const float baseline =
                top - (line.height - lineSize) * 0.5f - atlas.ascent() * (lineSize / FontAtlas::kBakedSize);
            for (std::size_t at = 0; at < run.text.size();) {
                const Glyph& glyph = atlas.Get(NextCodePoint(run.text, at));
                if (glyph.present && glyph.x1 > glyph.x0) {
                    // Squeezed to the layout's advance where the face is wider, and centred in it.
                    const float natural = glyph.advance * scale;
                    // At a layout advance of 10, a glyph 12.5 wide is squeezed by 0.8 and starts
                    // at the pen; one 6 wide keeps its width and starts 2 to the right.
                    const float squeeze = natural > advance && natural > 0.0f ? advance / natural : 1.0f;
                    const float left = pen + (advance - natural * squeeze) * 0.5f;
                    // Glyph y grows downwards from the baseline while the UI's grows upwards, so
                    // y1 gives the lower edge, paired with v1.
                    AddUiQuad(vertices[face], indices[face], toWorld, left + glyph.x0 * scale * squeeze,
                              baseline - glyph.y1 * scale, left + glyph.x1 * scale * squeeze,
                              baseline - glyph.y0 * scale, glyph.u0, glyph.v1, glyph.u1, glyph.v0, run.color);
                }
                // Spaces and absent glyphs move the pen as well, which keeps later letters where
                // the layout measured them.
                pen += advance;
            }
        }
        top -= line.height;
    }
    for (int face = 0; face < 2; ++face) {
        DrawState state = UiState(viewProjection);
        state.color = tint;
        state.coverageTexture =
            (face == 1 ? bold_ : regular_) ? (face == 1 ? bold_ : regular_)->texture() : 0;
        if (state.coverageTexture != 0) {
            device_.DrawTriangles(vertices[face], indices[face], state);
        }
    }
}

} // namespace Engine::Desktop
