// The desktop backend drawing real pixels under a private Xvfb display with Mesa's software renderer:
// scene objects where the camera projects them, blending from far to near, and the UI's canvases on
// top. Skipped, with the reason, where there is no Xvfb or no OpenGL 3.3 core context.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/desktop/DesktopBackend.h"
#include "engine/desktop/tests/DisplayServer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// The leak checker's suppressions for this program: what the system's display and GL libraries keep
// for the life of the process (see DisplayServer).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11.so\nleak:libGLX_mesa.so\nleak:libGLX.so\nleak:libGL.so\nleak:libdbus-1.so\n"
           "leak:libgallium\nleak:swrast_dri.so\nleak:libLLVM\nleak:libEGL\nleak:libxcb\nleak:libSDL2\n";
}

namespace Engine::Desktop {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Mesa's software renderer draws on the calling thread: its worker threads outlive the window, and
        // the leak checker's thread tracer tripped over them at exit.
        ::setenv("LP_NUM_THREADS", "0", 0);
        std::string reason;
        if (Testing::DisplayServer::Get(reason) == nullptr) {
            GTEST_SKIP() << "no display for the window tests: " << reason;
        }
        WindowOptions options;
        options.title = "desktop test";
        options.width = kWidth;
        options.height = kHeight;
        Application::SetVSyncCount(0);
        backend_ = DesktopBackend::Start(options, reason);
        if (!backend_) {
            GTEST_SKIP() << "no OpenGL window: " << reason;
        }
        backend_->SetCapture(true);
    }

    void TearDown() override { backend_.reset(); }

    // Draws one frame and writes its picture to the build folder, to be looked at.
    const Screenshot& Frame(const std::string& name) {
        backend_->window().PumpEvents();
        UI::Canvas::ForceUpdateCanvases();
        Application::Step(1.0f / 60.0f);
        const Screenshot& shot = backend_->lastFrame();
        std::error_code error;
        std::filesystem::create_directories(VORN_SCREENSHOT_DIR, error);
        shot.WritePng(std::string(VORN_SCREENSHOT_DIR) + "/" + name + ".png");
        return shot;
    }

    static Camera* MakeCamera(const Color& background) {
        auto* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = object->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }

    static GameObject* MakeShape(PrimitiveType type, const Vector3& at, const Color& color,
                                 const char* shader) {
        GameObject* object = CreatePrimitive(type);
        object->transform()->SetPosition(at);
        auto material = Material::Create("Paint", Shader::Find(shader));
        material->SetColor(color);
        object->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        return object;
    }

    static Vector2 PixelOf(const Camera& camera, const Vector3& world) {
        const Vector3 p = camera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    Engine::Testing::EngineScope engine_;
    std::unique_ptr<DesktopBackend> backend_;
};

::testing::AssertionResult PixelIs(const Screenshot& shot, const Vector2& at, const Color32& expected,
                                   int tolerance = 6) {
    const auto x = static_cast<int>(std::floor(at.x));
    const auto y = static_cast<int>(std::floor(at.y));
    const Color32 pixel = shot.At(x, y);
    if (std::abs(pixel.r - expected.r) <= tolerance && std::abs(pixel.g - expected.g) <= tolerance &&
        std::abs(pixel.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << int(pixel.r) << " " << int(pixel.g) << " "
           << int(pixel.b) << ", expected " << int(expected.r) << " " << int(expected.g) << " "
           << int(expected.b);
}

TEST_F(DesktopTest, TheVerticalSyncFollowsTheApplicationsCountFromTheNextFrame) {
    EXPECT_EQ(backend_->window().vSyncCount(), 0) << "as set before the window opened";
    Application::SetVSyncCount(1);
    EXPECT_EQ(backend_->window().vSyncCount(), 0);
    Frame("vsync-on");
    EXPECT_EQ(backend_->window().vSyncCount(), 1);
    Application::SetVSyncCount(0);
    Frame("vsync-off");
    EXPECT_EQ(backend_->window().vSyncCount(), 0);
}

TEST_F(DesktopTest, TheWindowSizeIsTheScreenAndTheFramesPictureIsItsSize) {
    const Screenshot& shot = Frame("empty");
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    EXPECT_EQ(shot.width, kWidth);
    EXPECT_EQ(shot.height, kHeight);
}

TEST_F(DesktopTest, UnlitShapesAreDrawnWhereTheCameraProjectsThem) {
    Camera* camera = MakeCamera({0.0f, 0.0f, 0.25f, 1.0f});
    // Placements around the view, each shape's centre and the background just beside it.
    const struct {
        PrimitiveType type;
        Vector3 at;
        Vector3 beside;
    } cases[] = {
        {PrimitiveType::Cube, {2.0f, 1.0f, 0.0f}, {2.0f, 1.8f, 0.0f}},
        {PrimitiveType::Cube, {-3.0f, -1.5f, 2.0f}, {-3.9f, -1.5f, 2.0f}},
        {PrimitiveType::Sphere, {0.0f, 2.0f, 0.0f}, {0.6f, 2.0f, 0.0f}},
        {PrimitiveType::Capsule, {3.5f, -1.5f, 0.0f}, {3.5f, 0.2f, 0.0f}},
    };
    const Color32 red{255, 0, 0, 255};
    const Color32 background{0, 0, 64, 255};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << " " << c.at.y << " " << c.at.z);
        GameObject* shape = MakeShape(c.type, c.at, Color(1.0f, 0.0f, 0.0f, 1.0f), "Unlit/Color");
        const Screenshot& shot = Frame("shape");
        EXPECT_TRUE(PixelIs(shot, PixelOf(*camera, c.at), red));
        EXPECT_TRUE(PixelIs(shot, PixelOf(*camera, c.beside), background));
        GameObject::DestroyImmediate(shape);
    }
}

TEST_F(DesktopTest, TheDirectionalLightShadesTheFacesItDoesNotFace) {
    Camera* camera = MakeCamera({0.0f, 0.0f, 0.0f, 1.0f});
    camera->transform()->SetPosition({0.0f, 4.0f, -6.0f});
    camera->transform()->LookAt(Vector3::zero);
    auto* light = GameObject::Create("Sun")->AddComponent<Light>();
    light->SetType(LightType::Directional);
    light->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f)); // straight down
    MakeShape(PrimitiveType::Cube, Vector3::zero, Color::white, "Standard");
    const Screenshot& shot = Frame("lit");
    const Color32 top = shot.At(static_cast<int>(PixelOf(*camera, {0.0f, 0.5f, 0.0f}).x),
                                static_cast<int>(PixelOf(*camera, {0.0f, 0.5f, 0.0f}).y));
    const Color32 front = shot.At(static_cast<int>(PixelOf(*camera, {0.0f, 0.0f, -0.5f}).x),
                                  static_cast<int>(PixelOf(*camera, {0.0f, 0.0f, -0.5f}).y));
    EXPECT_GT(top.r, front.r + 40) << "the lit top against the front face";
    EXPECT_GT(front.r, 0) << "the front face has the ambient light";
}

TEST_F(DesktopTest, TheSunsShadowFallsOnTheFloorUnderWhatCastsIt) {
    Camera* camera = MakeCamera({0.0f, 0.0f, 0.0f, 1.0f});
    camera->transform()->SetPosition({0.0f, 9.0f, -7.0f});
    camera->transform()->LookAt(Vector3::zero);
    auto* light = GameObject::Create("Sun")->AddComponent<Light>();
    light->SetType(LightType::Directional);
    light->SetShadows(LightShadows::Soft);
    light->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f)); // straight down
    GameObject* floor = MakeShape(PrimitiveType::Cube, {0.0f, -0.25f, 0.0f}, Color::white, "Standard");
    floor->transform()->SetLocalScale({12.0f, 0.5f, 12.0f});
    const auto brightness = [&](const Screenshot& shot, const Vector3& world) {
        const Vector2 at = PixelOf(*camera, world);
        return shot.At(static_cast<int>(at.x), static_cast<int>(at.y)).r;
    };
    // A box held over the floor at places around the view: the floor right under it is in its shadow, a
    // spot beside it is not, and the box's own top stays lit.
    const Vector3 places[] = {
        {0.0f, 1.5f, 0.0f}, {-3.0f, 1.0f, 2.0f}, {3.0f, 2.5f, -2.0f}, {2.0f, 0.8f, 3.0f}};
    for (const Vector3& place : places) {
        SCOPED_TRACE(testing::Message() << "box at " << place.x << " " << place.y << " " << place.z);
        GameObject* box = MakeShape(PrimitiveType::Cube, place, Color::white, "Standard");
        const Vector3 under(place.x, 0.0f, place.z);
        const Vector3 beside(place.x + 1.2f, 0.0f, place.z);
        const Screenshot& shot = Frame("shadow");
        const int shaded = brightness(shot, under + Vector3(0.0f, 0.0f, -0.35f));
        const int lit = brightness(shot, beside);
        EXPECT_GT(lit, shaded + 60) << "the floor under the box is in its shadow";
        EXPECT_GT(shaded, 0) << "a shadow keeps the ambient light";
        EXPECT_NEAR(brightness(shot, place + Vector3(0.0f, 0.5f, 0.0f)), lit, 8) << "the box's top is lit";
        box->GetComponent<MeshRenderer>()->SetShadowCastingMode(ShadowCastingMode::Off);
        EXPECT_NEAR(brightness(Frame("shadow_off"), under + Vector3(0.0f, 0.0f, -0.35f)), lit, 8)
            << "a renderer that casts no shadow leaves the floor lit";
        GameObject::DestroyImmediate(box);
    }
    // Without shadows on the light, nothing is shaded by what stands between it and the floor.
    light->SetShadows(LightShadows::None);
    MakeShape(PrimitiveType::Cube, {0.0f, 1.5f, 0.0f}, Color::white, "Standard");
    const Screenshot& shot = Frame("shadow_none");
    EXPECT_NEAR(brightness(shot, {0.0f, 0.0f, -0.35f}), brightness(shot, {1.2f, 0.0f, 0.0f}), 8);
}

TEST_F(DesktopTest, TransparentShapesBlendOverWhatIsBehindThemNearestLast) {
    Camera* camera = MakeCamera({0.0f, 0.0f, 0.0f, 1.0f});
    MakeShape(PrimitiveType::Cube, {0.0f, 0.0f, 4.0f}, Color(1.0f, 0.0f, 0.0f, 1.0f), "Unlit/Color");
    // Added near first, so that only sorting by distance draws the far one before it.
    MakeShape(PrimitiveType::Cube, {0.0f, 0.0f, 0.0f}, Color(0.0f, 1.0f, 0.0f, 0.5f), "Unlit/Color");
    MakeShape(PrimitiveType::Cube, {0.0f, 0.0f, 2.0f}, Color(0.0f, 0.0f, 1.0f, 0.5f), "Unlit/Color");
    const Screenshot& shot = Frame("transparent");
    // red, then blue at half over it, then green at half over that.
    EXPECT_TRUE(PixelIs(shot, PixelOf(*camera, Vector3::zero), {64, 128, 64, 255}, 8));
}

TEST_F(DesktopTest, ACameraDrawsIntoItsRenderTextureAndARawImageShowsIt) {
    constexpr int kPreviewLayer = 8;
    Camera* main = MakeCamera({0.0f, 0.0f, 0.25f, 1.0f});
    main->SetCullingMask(~(1 << kPreviewLayer));
    GameObject* shape =
        MakeShape(PrimitiveType::Cube, Vector3::zero, Color(1.0f, 0.0f, 0.0f, 1.0f), "Unlit/Color");
    shape->SetLayer(kPreviewLayer);
    auto* previewObject = GameObject::Create("Preview Camera");
    previewObject->transform()->SetPosition({0.0f, 0.0f, -2.0f});
    auto* preview = previewObject->AddComponent<Camera>();
    preview->SetClearFlags(CameraClearFlags::SolidColor);
    preview->SetBackgroundColor({0.0f, 1.0f, 0.0f, 1.0f});
    preview->SetCullingMask(1 << kPreviewLayer);
    auto texture = std::make_shared<RenderTexture>(128, 64);
    preview->SetTargetTexture(texture);

    auto* canvas = GameObject::Create("Canvas")->AddComponent<UI::Canvas>();
    auto* rect = UI::RectTransform::Create("Preview", canvas->rectTransform());
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetSizeDelta({256.0f, 128.0f});
    rect->SetAnchoredPosition({20.0f, 20.0f});
    auto* raw = rect->gameObject()->AddComponent<UI::RawImage>();
    raw->SetTexture(texture);

    const Screenshot& shot = Frame("render_texture");
    EXPECT_TRUE(PixelIs(shot, {20 + 128.0f, 20 + 64.0f}, {255, 0, 0, 255})) << "the preview's cube";
    EXPECT_TRUE(PixelIs(shot, {25.0f, 25.0f}, {0, 255, 0, 255})) << "the preview's background";
    EXPECT_TRUE(PixelIs(shot, {20 + 250.0f, 20 + 120.0f}, {0, 255, 0, 255}));
    EXPECT_TRUE(PixelIs(shot, PixelOf(*main, Vector3::zero), {0, 0, 64, 255}))
        << "the main camera does not see the preview's layer, and the preview does not draw on the screen";
    EXPECT_TRUE(texture->IsCreated());

    // The left half of the texture over the whole image: the cube's centre moves to the right edge.
    raw->SetUVRect({0.0f, 0.0f, 0.5f, 1.0f});
    const Screenshot& half = Frame("render_texture_half");
    EXPECT_TRUE(PixelIs(half, {20 + 250.0f, 20 + 64.0f}, {255, 0, 0, 255}));
    EXPECT_TRUE(PixelIs(half, {20 + 128.0f, 20 + 64.0f}, {0, 255, 0, 255}));
}

TEST_F(DesktopTest, OverlayImagesFillsMasksAndTextsSitInTheirRectangles) {
    MakeCamera({0.0f, 0.0f, 0.0f, 1.0f});
    auto* canvas = GameObject::Create("Canvas")->AddComponent<UI::Canvas>();
    const auto rect = [&](UI::RectTransform* parent, const char* name, Vector2 position, Vector2 size) {
        auto* r = UI::RectTransform::Create(name, parent);
        r->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        r->SetPivot({0.0f, 0.0f});
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(position);
        return r;
    };
    UI::RectTransform* root = canvas->rectTransform();

    auto* plain = rect(root, "Plain", {20, 20}, {100, 60})->gameObject()->AddComponent<UI::Image>();
    plain->SetColor(Color(1.0f, 1.0f, 0.0f, 1.0f));

    auto* fill = rect(root, "Fill", {200, 20}, {100, 60})->gameObject()->AddComponent<UI::Image>();
    fill->SetType(UI::Image::Type::Filled);
    fill->SetFillMethod(UI::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.5f);

    auto* maskRect = rect(root, "Mask", {400, 20}, {100, 60});
    maskRect->gameObject()->AddComponent<UI::Image>()->SetColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
    maskRect->gameObject()->AddComponent<UI::Mask>()->SetShowMaskGraphic(false);
    auto* inside = rect(maskRect, "Inside", {-50, -50}, {300, 300})->gameObject()->AddComponent<UI::Image>();
    inside->SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f));

    auto* label = rect(root, "Label", {20, 200}, {400, 80})->gameObject()->AddComponent<UI::Text>();
    label->SetText("HHHH");
    label->SetFontSize(60.0f);
    label->SetColor(Color::white);

    const Screenshot& shot = Frame("ui");
    const Color32 black{0, 0, 0, 255};
    EXPECT_TRUE(PixelIs(shot, {70, 50}, {255, 255, 0, 255}));
    EXPECT_TRUE(PixelIs(shot, {125, 50}, black));
    EXPECT_TRUE(PixelIs(shot, {225, 50}, {255, 255, 255, 255})) << "the filled half";
    EXPECT_TRUE(PixelIs(shot, {275, 50}, black)) << "the empty half";
    EXPECT_TRUE(PixelIs(shot, {450, 50}, {0, 255, 0, 255})) << "inside the mask";
    EXPECT_TRUE(PixelIs(shot, {450, 100}, black)) << "outside the mask";

    // Four glyphs, each inside the 30 pixels the layout gives it: lit pixels in every advance, none
    // after the last one.
    const float advance = 60.0f * label->font()->characterAdvance;
    for (int glyph = 0; glyph < 4; ++glyph) {
        int lit = 0;
        for (int x = static_cast<int>(20 + glyph * advance); x < static_cast<int>(20 + (glyph + 1) * advance);
             ++x) {
            for (int y = 200; y < 280; ++y) {
                lit += shot.At(x, y).r > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(lit, 50) << "glyph " << glyph;
    }
    int beyond = 0;
    for (int x = static_cast<int>(20 + 4 * advance) + 1; x < 420; ++x) {
        for (int y = 200; y < 280; ++y) {
            beyond += shot.At(x, y).r > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(beyond, 0);
}

TEST_F(DesktopTest, AResizedWindowKeepsTheUIOnItsAnchors) {
    MakeCamera({0.0f, 0.0f, 0.0f, 1.0f});
    auto* canvas = GameObject::Create("Canvas")->AddComponent<UI::Canvas>();
    // A 40 x 40 square 10 pixels in from the top-right corner.
    auto* corner = UI::RectTransform::Create("Corner", canvas->rectTransform());
    corner->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    corner->SetPivot({1.0f, 1.0f});
    corner->SetSizeDelta({40.0f, 40.0f});
    corner->SetAnchoredPosition({-10.0f, -10.0f});
    corner->gameObject()->AddComponent<UI::Image>()->SetColor(Color(1.0f, 0.0f, 1.0f, 1.0f));
    const Color32 magenta{255, 0, 255, 255};
    EXPECT_TRUE(PixelIs(Frame("anchored"), {kWidth - 30.0f, kHeight - 30.0f}, magenta));

    backend_->window().Resize(800, 600);
    const Screenshot& shot = Frame("anchored_resized");
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    ASSERT_EQ(shot.width, 800);
    EXPECT_TRUE(PixelIs(shot, {800 - 30.0f, 600 - 30.0f}, magenta));
    EXPECT_TRUE(PixelIs(shot, {kWidth - 30.0f, kHeight - 30.0f}, {0, 0, 0, 255})) << "not left where it was";
}

} // namespace
} // namespace Engine::Desktop
