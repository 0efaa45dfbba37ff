#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class CameraHookProbe : public Behaviour {
    ENGINE_TYPE("Tests.CameraHookProbe")
protected:
    void OnPreCull() override { Calls().push_back(name() + ".PreCull"); }
    void OnPreRender() override { Calls().push_back(name() + ".PreRender"); }
    void OnPostRender() override { Calls().push_back(name() + ".PostRender"); }
};

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        Screen::Reset();
        Calls().clear();
    }
    ~CameraTest() override { Screen::Reset(); }

    static Camera* MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
        auto* object = GameObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }

    Testing::EngineScope engine;
};

TEST_F(CameraTest, MainIsTheEnabledTaggedCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = MakeCamera("First");
    auto* tagged = MakeCamera("Tagged", "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, AllCamerasAreTheEnabledOnesOnActiveObjectsInCreationOrder) {
    auto* a = MakeCamera("A");
    auto* b = MakeCamera("B");
    auto* c = MakeCamera("C");
    using Cameras = std::vector<Camera*>;
    EXPECT_EQ(Camera::allCameras(), (Cameras{a, b, c}));
    // Enabled again, a camera takes its place in creation order, not the end.
    a->SetEnabled(false);
    EXPECT_EQ(Camera::allCameras(), (Cameras{b, c}));
    a->SetEnabled(true);
    EXPECT_EQ(Camera::allCameras(), (Cameras{a, b, c}));
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCameras(), (Cameras{a, c}));
    Object::DestroyImmediate(c->gameObject());
    EXPECT_EQ(Camera::allCameras(), (Cameras{a}));
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::allCameras(), (Cameras{a, b}));
    // A camera below an inactive parent wakes with it; the main camera is found among the listed ones.
    auto* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    auto* d = MakeCamera("D", "MainCamera");
    d->transform()->SetParent(parent->transform());
    EXPECT_EQ(Camera::allCameras(), (Cameras{a, b}));
    EXPECT_EQ(Camera::main(), a);
    parent->SetActive(true);
    EXPECT_EQ(Camera::allCameras(), (Cameras{a, b, d}));
    EXPECT_EQ(Camera::main(), d);
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
    struct Case {
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        Vector3 world;
    };
    const Case cases[] = {
        {false, Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(1, 2, 10)},
        {false, Vector3(3, 4, -5), Vector3(20, 45, 0), Vector3(-2, 1, 7)},
        {false, Vector3(0, 10, 0), Vector3(90, 0, 0), Vector3(0.5f, 0, 0.25f)},
        {true, Vector3(0, 0, -10), Vector3(0, 30, 0), Vector3(1, -1, 3)},
    };
    auto* camera = MakeCamera("Main", "MainCamera");
    for (const auto& c : cases) {
        camera->SetOrthographic(c.orthographic);
        camera->transform()->SetPosition(c.position);
        camera->transform()->SetEulerAngles(c.euler);
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        const Vector3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
        EXPECT_NEAR(back.z, c.world.z, 1e-3f);
    }
}

TEST_F(CameraTest, ProjectionAndViewMatricesAgreeWithTheViewportMapping) {
    auto* camera = MakeCamera("Main");
    camera->transform()->SetPosition(Vector3(1, 2, -3));
    camera->transform()->SetEulerAngles(Vector3(10, 30, 0));
    const Vector3 world(2, 1, 6);
    const Vector3 view = camera->worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = camera->projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f, viewport.y, 1e-4f);
    EXPECT_NEAR(clip.w, viewport.z, 1e-4f) << "w is the distance in front of the camera";
}

TEST_F(CameraTest, ScreenPointsAreInPixelsFromTheBottomLeftWithDepth) {
    auto* camera = MakeCamera("Main");
    camera->SetFieldOfView(90.0f);
    camera->SetAspect(1.0f);
    Screen::SetResolution(800, 600, FullScreenMode::Windowed);
    const Vector3 centre = camera->WorldToScreenPoint(Vector3(0, 0, 5));
    EXPECT_FLOAT_EQ(centre.x, 400.0f);
    EXPECT_FLOAT_EQ(centre.y, 300.0f);
    EXPECT_FLOAT_EQ(centre.z, 5.0f);
    // At 90 degrees and aspect 1 the view edge at depth 5 lies 5 to the side.
    const Vector3 corner = camera->WorldToScreenPoint(Vector3(5, 5, 5));
    EXPECT_NEAR(corner.x, 800.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 600.0f, 1e-3f);
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlaneAndPointsThroughThePixel) {
    auto* camera = MakeCamera("Main");
    camera->transform()->SetPosition(Vector3(0, 1, 0));
    const Vector3 target(2, 0, 8);
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    const Vector3 toTarget = Vector3::Normalize(target - ray.origin);
    EXPECT_NEAR(Vector3::Dot(toTarget, ray.direction), 1.0f, 1e-5f);
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->nearClipPlane(), 1e-4f);
}

TEST_F(CameraTest, TheRenderPhaseRaisesEachCamerasCallbacksOnItsObjectByDepth) {
    auto* late = MakeCamera("Late");
    late->SetDepth(1.0f);
    late->gameObject()->AddComponent<CameraHookProbe>();
    auto* early = MakeCamera("Early");
    early->SetDepth(-1.0f);
    early->gameObject()->AddComponent<CameraHookProbe>();
    GameObject::Create("Elsewhere")->AddComponent<CameraHookProbe>();
    std::vector<std::string> events;
    auto onCull = Action<Camera*>([&events](Camera* c) { events.push_back("cull " + c->name()); });
    Camera::onPreCull() += onCull;

    Application::Step(0.02f);
    Camera::onPreCull() -= onCull;
    EXPECT_THAT(Calls(), ::testing::ElementsAre("Early.PreCull", "Early.PreRender", "Early.PostRender",
                                                "Late.PreCull", "Late.PreRender", "Late.PostRender"));
    EXPECT_THAT(events, ::testing::ElementsAre("cull Early", "cull Late"));
    EXPECT_EQ(early->renderCount(), 1);

    late->SetEnabled(false);
    Calls().clear();
    Application::Step(0.02f);
    EXPECT_THAT(Calls(), ::testing::ElementsAre("Early.PreCull", "Early.PreRender", "Early.PostRender"));
}

TEST_F(CameraTest, LensValuesAndAspectFromThePixelRectangle) {
    auto* camera = MakeCamera("Main");
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 1000.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
    camera->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(camera->pixelWidth(), 960);
    EXPECT_FLOAT_EQ(camera->aspect(), 960.0f / 1080.0f);
    camera->SetFarClipPlane(200.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 200.0f);
}

} // namespace
} // namespace Engine
