// The over-head canvas's visibility check and the HUD's off-screen marker, in a scene built in code with
// the main camera at the origin looking along z on a 1920 x 1080 screen.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/modes/football/BallTransform.h"
#include "match/tests/MatchWorld.h"
#include "presentation/overlays/OffScreenIndicator.h"
#include "presentation/overlays/PlayerCanvasVisibilityCheck.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Testing {
namespace {

using Engine::Vector3;

class ScreenMarkersTest : public MatchWorld {
protected:
    // The resolution is fixed because the marker test expects exact pixels, and the camera gets no
    // position of its own, so the tables can give places straight in camera space.
    void SetUp() override {
        MatchWorld::SetUp();
        Engine::Screen::SetResolution(1920, 1080, Engine::FullScreenMode::Windowed);
        Engine::GameObject* eye = Engine::GameObject::Create("camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
    }

    void StepFor(float seconds) {
        // Counts frames instead of reading the clock: 0.25 s at 0.05 s a frame makes five steps,
        // and the 1e-4 keeps rounding from adding a sixth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Step();
        }
    }

    static Engine::GameObject* Wall(const Vector3& at, const std::string& layer, bool trigger) {
        Engine::GameObject* wall = Engine::GameObject::Create("wall");
        wall->SetLayer(Engine::LayerMask::NameToLayer(layer));
        wall->transform()->SetPosition(at);
        auto* box = wall->AddComponent<Engine::BoxCollider>();
        // Broad enough to cover the line of sight along z and only 0.05 thick, so the z given in a
        // row is practically where the surface is: 9.9 spans 9.875 to 9.925.
        box->SetSize({4.0f, 4.0f, 0.05f});
        box->SetIsTrigger(trigger);
        return wall;
    }

    static Engine::UI::Image* Element(const std::string& name, Engine::Transform* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        object->AddComponent<Engine::UI::RectTransform>();
        return object->AddComponent<Engine::UI::Image>();
    }

    // Both images exist before the component is added, as the tests read itemImage and arrowImage
    // without setting them and the indicator has to find them itself.
    OffScreenIndicator* Indicator() {
        Engine::GameObject* hud = Engine::GameObject::Create("hud");
        hud->AddComponent<Engine::UI::RectTransform>();
        Element("off_screen_image", hud->transform());
        Element("off_screen_arrow", hud->transform());
        auto* indicator = hud->AddComponent<OffScreenIndicator>();
        Step();
        return indicator;
    }
};

TEST_F(ScreenMarkersTest, LevelGeometryBetweenCameraAndCanvasFadesItOutAtItsRate) {
    const struct {
        const char* name;
        float wallZ; // the canvas stands at z = 10
        const char* layer;
        bool trigger;
        bool blocks;
    } rows[] = {
        {"level geometry", 5.0f, "Environment", false, true},
        {"another layer", 5.0f, "Default", false, false},
        {"a trigger volume", 5.0f, "Environment", true, false},
        {"geometry at the hero itself", 9.9f, "Environment", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::GameObject* canvas = Engine::GameObject::Create("canvas");
        canvas->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        auto* group = canvas->AddComponent<Engine::UI::CanvasGroup>();
        auto* check = canvas->AddComponent<PlayerCanvasVisibilityCheck>();
        // The value acts as a rate, not a length of time: 2 changes alpha by 2 a second, or 0.1 a
        // frame, so a full fade takes half a second.
        check->fadeDuration = 2.0f;
        Engine::GameObject* wall = Wall({0.0f, 0.0f, row.wallZ}, row.layer, row.trigger);
        Step();
        StepFor(0.25f);
        // Six frames of 0.05 s at 2 a second, give or take the first.
        EXPECT_NEAR(group->alpha(), row.blocks ? 0.4f : 1.0f, 0.1f + 1e-4f);
        // The 0.4 left needs only 0.2 s, so the rest of the half second shows that alpha stops at
        // 0 and does not run below it.
        StepFor(0.5f);
        EXPECT_FLOAT_EQ(group->alpha(), row.blocks ? 0.0f : 1.0f) << "lands exactly";
        // Destroyed at once, so the very next frame finds the view clear; five frames of 0.1 then
        // bring alpha from 0 back to 0.5.
        Engine::Object::DestroyImmediate(wall);
        StepFor(0.25f);
        EXPECT_NEAR(group->alpha(), row.blocks ? 0.5f : 1.0f, 0.1f + 1e-4f) << "back in once clear";
        // The canvas goes before the next row, which builds its own at the same place.
        Engine::Object::DestroyImmediate(canvas);
    }
}

TEST_F(ScreenMarkersTest, AnOffScreenTargetIsMarkedAtTheEdgeOnItsOwnSide) {
    const struct {
        const char* name;
        Vector3 at;
        bool shown;
        // Pixels from the lower left corner. The marker keeps 50 pixels inside the edge: 1920 - 50
        // = 1870 on the right, 1080 - 50 = 1030 at the top, 50 on the left.
        float x, y;
        // Turn about z from an arrow that points up, counter-clockwise positive: -90 points right
        // and 90 left.
        float angle;
    } rows[] = {
        {"ahead", {0.0f, 0.0f, 10.0f}, false, 0, 0, 0},
        {"far right", {100.0f, 0.0f, 10.0f}, true, 1870.0f, 540.0f, -90.0f},
        {"far up", {0.0f, 100.0f, 10.0f}, true, 960.0f, 1030.0f, 0.0f},
        {"behind on the left", {-1.0f, 0.0f, -10.0f}, true, 50.0f, 540.0f, 90.0f},
    };
    OffScreenIndicator* indicator = Indicator();
    Engine::GameObject* target = Engine::GameObject::Create("target");
    indicator->SetTarget(target->transform());
    // The same target is moved from row to row. The last row stands behind the camera, where a
    // plain perspective projection swaps left and right; the marker must still come out on the
    // left.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        target->transform()->SetPosition(row.at);
        StepFor(0.1f);
        ASSERT_EQ(indicator->itemImage->gameObject()->activeSelf(), row.shown);
        EXPECT_EQ(indicator->arrowImage->gameObject()->activeSelf(), row.shown);
        // A hidden marker has no position worth checking; the zeros in its row are fillers.
        if (!row.shown) {
            continue;
        }
        const Vector3 item = indicator->itemImage->transform()->position();
        EXPECT_NEAR(item.x, row.x, 0.5f);
        EXPECT_NEAR(item.y, row.y, 0.5f);
        // Euler angles are read back from 0 to 360, so the -90 of the table is compared as 270.
        EXPECT_NEAR(indicator->arrowImage->transform()->localEulerAngles().z,
                    row.angle < 0 ? row.angle + 360.0f : row.angle, 0.5f);
    }
}

TEST_F(ScreenMarkersTest, TheMarkerFollowsTheBallUntilItIsGone) {
    // No SetTarget in this test: the indicator must pick up the ball by itself and let go of it
    // when it is destroyed.
    OffScreenIndicator* indicator = Indicator();
    Engine::GameObject* ball = Engine::GameObject::Create("ball");
    ball->transform()->SetPosition({100.0f, 0.0f, 10.0f});
    ball->AddComponent<BallTransform>();
    StepFor(0.1f);
    EXPECT_EQ(indicator->target.Get(), ball->transform());
    EXPECT_TRUE(indicator->itemImage->gameObject()->activeSelf());
    Engine::Object::DestroyImmediate(ball);
    StepFor(0.1f);
    EXPECT_FALSE(indicator->target);
    EXPECT_FALSE(indicator->itemImage->gameObject()->activeSelf());
}

} // namespace
} // namespace Vorn::Gameplay::Testing
