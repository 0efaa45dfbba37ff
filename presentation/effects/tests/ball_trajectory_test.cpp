// The strike's aiming preview on the local dribbler's screen: the line follows the strike's curve from
// the camera-relative aim, its width and the camera's pull-back follow the aim's length, and it is hidden
// for anyone else; the ball's visual announces itself to the HUD.

#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "match/modes/football/BallTransform.h"
#include "match/modes/football/CameraOrbit.h"
#include "match/modes/football/tests/FootballWorld.h"
#include "presentation/effects/BallFX.h"
#include "presentation/effects/BallTrajectoryFX.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Stands in for the match camera's orbit and keeps each multiplier in the order it was set. A test
// can then check the last value, and can also tell a factor of 1 from no call at all.
class FakeOrbit : public ICameraOrbit {
public:
    void SetRadiusMultiplier(float multiplier) override { radius.push_back(multiplier); }
    std::vector<float> radius;
};

// Builds a ball visual by hand under the ball's rigid body: the aim line, its shadow line on a
// child, the ball effect and the preview that drives them. A floor and a blob projector give the
// shadow its height, and one joined hero acts as the local player.
class BallTrajectoryWorld : public Testing::FootballWorld {
protected:
    void SetUp() override {
        FootballWorld::SetUp();
        Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
        ballRigid->transform()->SetPosition({2.0f, 0.3f, 1.0f});
        // The designer's fields are in place before the preview wakes, as when it comes from a template.
        Engine::GameObject* visual = Engine::GameObject::Create("visual", ballRigid->transform());
        visual->SetActive(false);
        aimLine = visual->AddComponent<Engine::LineRenderer>();
        shadow =
            Engine::GameObject::Create("shadow", visual->transform())->AddComponent<Engine::LineRenderer>();
        fx = visual->AddComponent<BallFXPracticeMode>();
        preview = visual->AddComponent<BallTrajectoryFX>();
        // The ball's blob shadow finds the floor 0.8 m below the ball's centre.
        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        floor->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        floor->transform()->SetPosition({0.0f, -1.0f, 0.0f});
        // The box is 1 m high and centred at y -1, so its top lies at -0.5. With the ball at y 0.3
        // that gives the 0.8 m drop.
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
        auto* projector = Engine::GameObject::Create("blob", visual->transform())
                              ->AddComponent<::DynamicSpriteShadowProjector>();
        // NameToLayer gives a layer's index, while the mask holds one bit per layer, so the index
        // is shifted into place: index 3 would become 8.
        projector->rayLayerMask.value = 1 << Engine::LayerMask::NameToLayer("Environment");
        fx->projector = projector;
        preview->fx = fx;
        preview->shadowLine = shadow;
        // Activation comes after the projector, fx and shadowLine are assigned, because the
        // components wake here. localHero follows it, but is still set before the first Step.
        visual->SetActive(true);
        // The tests below use owner id 1 for this player's ball and 2 for somebody else's.
        dribbler = Join(1, 1, {20.0f, 0.0f, 20.0f});
        preview->localHero = dribbler.hero;
        Step();
    }
    void TearDown() override {
        // Buttons, axes and the orbit hook are global, so a held aim button or an old orbit would
        // reach the next test. Clearing the hook also drops the share of the fake orbit that its
        // lambda holds.
        Engine::VirtualInput::Reset();
        CameraOrbitHook::Find = nullptr;
        FootballWorld::TearDown();
    }

    Engine::LineRenderer* aimLine = nullptr;
    Engine::LineRenderer* shadow = nullptr;
    BallFXPracticeMode* fx = nullptr;
    BallTrajectoryFX* preview = nullptr;
    Player dribbler{};
};

// One aim and what it must produce. Width and radius grow linearly with the aim's length, whatever
// its direction.
struct AimCase {
    const char* name;
    bool owner;
    bool aimHeld;
    /// The aim stick: right, up.
    float aimX, aimY;
    bool shown;
    bool shadowShown;
    // Checked only in rows where the line is shown; the hidden rows leave it at 0.
    float width;
    /// The camera radius factor last set; 0 for none.
    float radius;
};

// GoogleTest finds this operator and prints the row's name when a case fails, instead of the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const AimCase& row) {
    return out << row.name;
}

// The expected numbers follow width = 0.1 + 0.2 * length and radius = 1 + 0.7 * length. A length
// of 0.4 gives 0.18 and 1.28, and a length of 1 gives 0.3 and 1.7. The rows at 0.5 and 0.6 bracket
// the shadow: exactly half way has none yet, and the negative sideways aim shows that length
// counts, not sign.
const std::vector<AimCase> AimCases{
    {"a full aim draws the widest line, its shadow, and pulls the camera furthest", true, true, 0.0f, 1.0f,
     true, true, 0.3f, 1.7f},
    {"a light aim draws a thin line without shadow", true, true, 0.0f, 0.4f, true, false, 0.18f, 1.28f},
    {"a half aim sideways has no shadow yet", true, true, 0.5f, 0.0f, true, false, 0.2f, 1.35f},
    {"a sideways aim past half way has its shadow", true, true, -0.6f, 0.0f, true, true, 0.22f, 1.42f},
    {"the aim button released hides the line", true, false, 0.0f, 1.0f, false, false, 0.0f, 0.0f},
    {"someone else's ball shows nothing", false, true, 0.0f, 1.0f, false, false, 0.0f, 0.0f},
};

class BallTrajectoryTest : public BallTrajectoryWorld, public ::testing::WithParamInterface<AimCase> {};

// Drives one frame with the row's input, compares line, shadow and camera with the row, then
// releases the button and checks that all three return to rest.
TEST_P(BallTrajectoryTest, TheLineShowsTheStrikeOnlyWhileTheLocalDribblerAims) {
    const AimCase& row = GetParam();
    auto orbit = std::make_shared<FakeOrbit>();
    // The lambda captures the shared pointer by value, so the fake lives as long as the hook that
    // hands out its raw address.
    CameraOrbitHook::Find = [orbit] { return orbit.get(); };
    fx->m_ballOwnerControllerId = row.owner ? 1 : 2;
    if (row.aimHeld) {
        Engine::VirtualInput::SetButtonDown("aim");
    }
    Engine::VirtualInput::SetAxis("aim_horizontal", row.aimX);
    Engine::VirtualInput::SetAxis("aim_vertical", row.aimY);
    Step();
    EXPECT_EQ(aimLine->enabled(), row.shown);
    EXPECT_EQ(shadow->enabled(), row.shadowShown);
    if (row.radius > 0.0f) {
        // An assertion that ends the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(orbit->radius.empty());
        EXPECT_NEAR(orbit->radius.back(), row.radius, 1e-5f);
    } else {
        // With the preview hidden the camera must not be touched at all, not even to set a factor
        // of 1.
        EXPECT_TRUE(orbit->radius.empty());
    }
    // Hidden rows stop here: they have no line to compare, and their orbit list is empty, so the
    // back() at the end would be undefined.
    if (!row.shown) {
        return;
    }
    EXPECT_NEAR(aimLine->widthMultiplier(), row.width, 1e-5f);
    // The camera looks along +z, so the stick's up is +z and its right +x.
    BallPath expected(8);
    // The expected curve comes from StrikingBall::CalculatePath with the preview's own
    // ballDirection. The comparison therefore checks the start, the aim and the heading that the
    // preview uses, not the shape of the curve itself.
    StrikingBall::CalculatePath(ballRigid->position(), {row.aimX, 0.0f, row.aimY}, preview->ballDirection,
                                expected);
    ASSERT_EQ(aimLine->positionCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR((aimLine->GetPosition(i) - expected.Vertices()[static_cast<std::size_t>(i)]).Magnitude(),
                    0.0f, 1e-4f);
    }
    if (row.shadowShown) {
        // The same curve laid flat just above the floor's top, as wide as the line.
        ASSERT_EQ(shadow->positionCount(), 8);
        for (int i = 0; i < 8; ++i) {
            const Vector3 point = expected.Vertices()[static_cast<std::size_t>(i)];
            // Each shadow point keeps x and z of the curve, while y is fixed at -0.49, 1 cm above
            // the floor's top at -0.5.
            EXPECT_NEAR((shadow->GetPosition(i) - Vector3(point.x, -0.49f, point.z)).Magnitude(), 0.0f,
                        1e-4f);
        }
        EXPECT_NEAR(shadow->widthMultiplier(), row.width, 1e-5f);
        // The shadow line's transform faces straight up, so the strip lies flat on the floor.
        EXPECT_NEAR((shadow->transform()->forward() - Vector3::up).Magnitude(), 0.0f, 1e-4f);
    }
    // Letting go hides the line and puts the camera back.
    Engine::VirtualInput::SetButtonUp("aim");
    Step();
    EXPECT_FALSE(aimLine->enabled());
    EXPECT_FALSE(shadow->enabled());
    EXPECT_NEAR(orbit->radius.back(), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallTrajectoryTest, ::testing::ValuesIn(AimCases));

using BallTrajectoryRulesTest = BallTrajectoryWorld;

// No orbit hook is installed here, as TearDown leaves it null. The missing camera may cost an
// error message but not the aiming line.
TEST_F(BallTrajectoryRulesTest, WithoutACameraOrbitTheErrorIsLoggedAndTheLineStillDraws) {
    fx->m_ballOwnerControllerId = 1;
    Engine::VirtualInput::SetButtonDown("aim");
    Engine::VirtualInput::SetAxis("aim_vertical", 1.0f);
    Engine::Testing::LogCapture log;
    Step();
    EXPECT_TRUE(aimLine->enabled());
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Camera orbit is not found"});
    // An unchanged aim asks for no new distance.
    Step();
    // The count is still 1 after a second frame with the same aim. If the distance were requested
    // every frame, the same error would be logged every frame.
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
}

// ballDirection is a unit vector taken from the move stick: a push of 0.2 to the right leaves it
// at (1, 0, 0), not (0.2, 0, 0).
TEST_F(BallTrajectoryRulesTest, TheMoveStickTurnsTheStrikesHeadingAndKeepsItWhenLetGo) {
    Engine::VirtualInput::SetAxis("horizontal", 1.0f);
    Step();
    EXPECT_NEAR((preview->ballDirection - Vector3(1.0f, 0.0f, 0.0f)).Magnitude(), 0.0f, 1e-5f);
    Engine::VirtualInput::SetAxis("horizontal", 0.2f);
    Step();
    EXPECT_NEAR((preview->ballDirection - Vector3(1.0f, 0.0f, 0.0f)).Magnitude(), 0.0f, 1e-5f);
    // The sideways axis is zeroed before the next Step, so -0.5 on the vertical axis alone gives
    // (0, 0, -1) and no diagonal.
    Engine::VirtualInput::SetAxis("horizontal", 0.0f);
    Engine::VirtualInput::SetAxis("vertical", -0.5f);
    Step();
    EXPECT_NEAR((preview->ballDirection - Vector3(0.0f, 0.0f, -1.0f)).Magnitude(), 0.0f, 1e-5f);
}

// Here the preview is given a plain BallFX, where the fixture uses BallFXPracticeMode. The whole
// visual object must be gone after one frame, not just the component.
TEST_F(BallTrajectoryRulesTest, AProcessWithoutAClientRemovesThePreview) {
    Engine::GameObject* visual = Engine::GameObject::Create("headless visual", ballRigid->transform());
    visual->SetActive(false);
    auto* headlessFx = visual->AddComponent<BallFX>();
    auto* headless = visual->AddComponent<BallTrajectoryFX>();
    headless->fx = headlessFx;
    // The Ref turns false once the object is destroyed; the raw pointer would dangle and could not
    // be tested.
    Engine::Ref<Engine::GameObject> life = visual;
    visual->SetActive(true);
    Step();
    EXPECT_FALSE(life);
}

TEST_F(BallTrajectoryRulesTest, TheBallsVisualIsAnnouncedAndFound) {
    const auto log = std::make_shared<std::vector<std::pair<bool, BallTransform*>>>();
    // Both handlers are added before the component exists, so the announcement of its creation is
    // not missed.
    BallTransform::OnSpawned.Add([log](BallTransform* visual) { log->emplace_back(true, visual); });
    BallTransform::OnDestroyed.Add([log](BallTransform* visual) { log->emplace_back(false, visual); });
    Engine::GameObject* object = Engine::GameObject::Create("ball visual");
    auto* visual = object->AddComponent<BallTransform>();
    // Inst is asked only once HasInstance has confirmed there is one, so a failure shows up as a
    // null mismatch.
    EXPECT_EQ(BallTransform::HasInstance() ? BallTransform::Inst() : nullptr, visual);
    EXPECT_EQ(visual->SlowMotion(), nullptr);
    // Without a finder SlowMotion gives null. Any component can serve as the answer, and the
    // transform is at hand on every object.
    BallTransform::FindSlowMotion = [](Engine::GameObject& on) -> Engine::Component* {
        return on.transform();
    };
    EXPECT_EQ(visual->SlowMotion(), object->transform());
    BallTransform::FindSlowMotion = nullptr;
    // Immediate destruction makes OnDestroyed fire before the next lines check the instance and
    // the log.
    Engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(BallTransform::HasInstance());
    // The events are static, so these handlers would otherwise stay subscribed for later tests.
    BallTransform::OnSpawned.Clear();
    BallTransform::OnDestroyed.Clear();
    EXPECT_EQ(*log, (std::vector<std::pair<bool, BallTransform*>>{{true, visual}, {false, visual}}));
}

} // namespace
} // namespace Vorn::Gameplay
