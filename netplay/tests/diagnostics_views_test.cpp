// The developer views of the networking layer: the telemetry overlay's texts and when they are rebuilt,
// the authority's lines only on a client that receives them, and the pose trail's points and colours.

#include "NetplayTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "netcode/NetworkServer.h"
#include "netplay/CommunicationChannel.h"
#include "netplay/DeveloperChannel.h"
#include "netplay/FPSTracker.h"
#include "netplay/LogMessage.h"
#include "netplay/NetTransformTrail.h"
#include "netplay/NetworkTransform.h"
#include "netplay/ServerTelemetry.h"
#include "netplay/TelemetryLines.h"
#include "netplay/UIDisplayTelemetry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

// The expected texts pin three things at once: the conversion to display units, the rounding, and
// the prefix that precedes each line when one is given.
TEST(TelemetryLinesTest, FiguresAreRoundedHalfToEven) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Ping takes seconds and shows whole milliseconds, and exact halves go to the even neighbour:
    // 0.0125 s is 12.5 ms and shows 12, while 0.0135 s is 13.5 ms and shows 14. The frame rates
    // follow the same rule, so 29.5 becomes 30 but 60.5 becomes 60. For traffic, 12345 bytes are
    // 1234.5 tens, which round to 1234 and print as 12.34, and 999 bytes are 99.9 tens, which
    // round to 100 and print as 1.00.
    const std::vector<Case> cases = {
        {TelemetryLines::Ping(0.0125, 0.0), "Ping 12  Volatility 0"},
        {TelemetryLines::Ping(0.0135, 0.0025), "Ping 14  Volatility 2"},
        {TelemetryLines::Ping(0.0, 0.0035), "Ping 0  Volatility 4"},
        {TelemetryLines::Fps("", 29.5, 60.5, 44.5), "FPS  min 30  max 60  avg 44"},
        {TelemetryLines::Fps("[S] ", 20, 61, 40), "[S] FPS  min 20  max 61  avg 40"},
        // Tens of bytes rounded half to even, shown as kilobytes with two decimals.
        {TelemetryLines::Traffic("", 12345, 10, 999, 3), "\u25B2 12.34 kb/s 10 pkt  \u25BC 1.00 kb/s 3 pkt"},
        {TelemetryLines::Traffic("[S] ", 0, 0, 51200, 7),
         "[S] \u25B2 0.00 kb/s 0 pkt  \u25BC 51.20 kb/s 7 pkt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

/// The overlay as a scene holds it: a panel with five lines, a frame-rate tracker and the telemetry.
class OverlayTest : public ::testing::Test {
protected:
    // The server stops while the engine is still up. The command line and the three channels are
    // reached through static calls, so what a test leaves in them would carry over into the next
    // test; the headless case in particular leaves its batch mode argument behind.
    void TearDown() override {
        Engine::Debug::Guarded([&] { server.Shutdown(); });
        Engine::Application::Shutdown();
        Engine::Application::SetCommandLine({});
        DeveloperChannel::Close();
        CommunicationChannel<TelemtryMessage>::Reset();
        CommunicationChannel<LogMessage>::Reset();
        CommunicationChannel<DeveloperMessage>::Reset();
    }

    // The root stays inactive until the alpha, the panel and all five lines are assigned, so
    // whatever the view does on activation finds them in place. The tracker and the telemetry are
    // created before the view that shows their figures. Every call overwrites the fixture's
    // pointers, so a test with several cases must end the previous scene first.
    void Build(bool receive) {
        Engine::GameObject::Create("FPS")->AddComponent<FPSTracker>();
        telemetry = Engine::GameObject::Create("Telemetry")->AddComponent<ServerTelemetry>();
        telemetry->SetReceiveServerTelemetry(receive);
        Engine::GameObject* root = Engine::GameObject::Create("Overlay");
        root->SetActive(false);
        group = root->AddComponent<Engine::UI::CanvasGroup>();
        view = root->AddComponent<UIDisplayTelemetry>();
        view->alpha = 0.5f;
        panel = Engine::GameObject::Create("panel", root->transform());
        view->panel = panel;
        for (Engine::Ref<Engine::UI::Text>* line :
             {&view->line1, &view->line2, &view->line3, &view->line4, &view->line5}) {
            *line = Engine::GameObject::Create("line", panel->transform())->AddComponent<Engine::UI::Text>();
        }
        root->SetActive(true);
    }
    // The order is fixed and the tests index into it: 0 is ping, 1 the local frame rates, 2 the
    // local traffic, 3 the authority's traffic and 4 the authority's frame rates.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto* line : {&view->line1, &view->line2, &view->line3, &view->line4, &view->line5}) {
            texts.push_back((*line)->text());
        }
        return texts;
    }
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test: a marker further along a line does not count.
    static bool AnyAuthorityLine(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            if (text.rfind("[S]", 0) == 0) {
                return true;
            }
        }
        return false;
    }
    // Each frame advances 0.02 s, so the usual three frames cover 0.06 s.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Application::Step(0.02f);
        }
    }

    // Declared first and therefore destroyed last, so the server below it is gone before the
    // engine scope ends.
    Engine::Testing::EngineScope engine;
    Netcode::NetworkServer server;
    // These pointers own nothing. They refer to the scene made by the latest Build and are stale
    // once the application has been shut down.
    ServerTelemetry* telemetry = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
    UIDisplayTelemetry* view = nullptr;
    Engine::GameObject* panel = nullptr;
};

TEST_F(OverlayTest, AVisiblePanelShowsPingAndFrameRatesAndTheCanvasTakesTheAlpha) {
    Build(false);
    Frames(3);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    const auto texts = Texts();
    EXPECT_EQ(texts[0], "Ping 0  Volatility 0");
    // Only the start of the line is compared, because the figures depend on what the tracker
    // measured over the few frames run; the full text is printed on failure.
    EXPECT_EQ(texts[1].rfind("FPS  min ", 0), 0u) << texts[1];
    EXPECT_FALSE(AnyAuthorityLine(texts));
}

// Hiding the panel saves the work of rebuilding its texts, except in batch mode with a listening
// server, where they are kept up to date anyway. Text components start out empty here, so an empty
// line after three frames means that it was never written.
TEST_F(OverlayTest, AHiddenPanelRebuildsNothingOnAPhoneButDoesOnAHeadlessAuthority) {
    struct Case {
        const char* name;
        bool headlessAuthority;
        bool rebuilt;
    };
    for (const Case c : {Case{"phone", false, false}, Case{"headless authority", true, true}}) {
        SCOPED_TRACE(c.name);
        // Ends the scene of the previous pass, so that the new command line is in place before the
        // next overlay is built.
        Engine::Application::Shutdown();
        Engine::Application::SetCommandLine(c.headlessAuthority ? std::vector<std::string>{"-batchmode"}
                                                                : std::vector<std::string>{});
        if (c.headlessAuthority) {
            // Port 0 lets the system pick a free port, so test runs do not collide on a fixed one.
            ASSERT_TRUE(server.Listen(0));
        }
        Build(false);
        // The panel starts out visible, so one click hides it. The check that follows matters: if
        // the panel were still showing, the phone case would be measuring the wrong thing.
        view->OnToggleClick();
        ASSERT_FALSE(panel->activeSelf());
        Frames(3);
        EXPECT_EQ(!Texts()[0].empty(), c.rebuilt);
        EXPECT_EQ(!Texts()[2].empty(), c.rebuilt) << "the authority's own traffic";
        // Showing the panel again must refresh the texts within a single frame, whether or not
        // they were rebuilt while it was hidden.
        view->OnToggleClick();
        Frames(1);
        EXPECT_EQ(Texts()[0], "Ping 0  Volatility 0");
        Engine::Debug::Guarded([&] { server.Shutdown(); });
    }
}

// Three conditions must hold together: receiving is switched on, a message has arrived, and this
// process is not itself the authority. Each case that shows nothing breaks exactly one of them,
// and the receiving client meets all three.
TEST_F(OverlayTest, TheAuthorityLinesNeedReceivedTelemetryAndNeverShowOnAHost) {
    struct Case {
        const char* name;
        bool receive;
        bool authority;
        bool arrived;
        bool shown;
    };
    for (const Case c : {Case{"not receiving", false, false, true, false},
                         Case{"receiving client", true, false, true, true},
                         Case{"receiving client before any message", true, false, false, false},
                         Case{"host", true, true, true, false}}) {
        SCOPED_TRACE(c.name);
        Engine::Application::Shutdown();
        if (c.authority) {
            ASSERT_TRUE(server.Listen(0));
        }
        Build(c.receive);
        if (c.arrived) {
            // Every figure differs from the others, so a swapped field would show up in the
            // expected texts.
            TelemtryMessage sent;
            sent.minFps = 20;
            sent.maxFps = 61;
            sent.avgFps = 40;
            sent.downSpeedPerSecond = 2000.0f;
            sent.packetsReceivedPerSecond = 9;
            sent.upSpeedPerSecond = 12345.0f;
            sent.packetsSentPerSecond = 30;
            Testing::NullConnection from;
            // The message goes straight to the handler, so no client has to connect and the host
            // case can be given one as well.
            telemetry->OnClientReceive(from, sent);
        }
        Frames(3);
        const auto texts = Texts();
        EXPECT_EQ(AnyAuthorityLine(texts), c.shown);
        if (c.shown) {
            // The directions are crossed between message and text: the down speed of 2000 and the
            // 9 received packets stand at the up arrow, the up speed of 12345 and the 30 sent
            // packets at the down arrow.
            EXPECT_EQ(texts[3], "[S] \u25B2 2.00 kb/s 9 pkt  \u25BC 12.34 kb/s 30 pkt");
            EXPECT_EQ(texts[4], "[S] FPS  min 20  max 61  avg 40");
        }
        Engine::Debug::Guarded([&] { server.Shutdown(); });
        // Receiving is switched off while the component still exists, because the shutdown at the
        // start of the next pass ends its scene.
        telemetry->SetReceiveServerTelemetry(false);
    }
}

/// A trail on a moving object, following the first target of a pose transform.
class TrailTest : public ::testing::Test {
protected:
    void SetUp() override {
        // All four materials share one name and one shader, so the tests can tell them apart only
        // by comparing pointers.
        for (auto* material : {&interpolate, &extrapolate, &teleport, &fallback}) {
            *material = Engine::Material::Create("m", Engine::Shader::Find("Standard"));
        }
        Engine::GameObject* poseObject = Engine::GameObject::Create("pose");
        pose = poseObject->AddComponent<NetworkTransform>();
        pose->targets.emplace_back(poseObject->transform(), TransformSpace::Global, TransformSpace::Global);
        // The processor is built with index 0, the index of the target added just above. The tests
        // write its last state by hand instead of running a real pose synchronisation.
        pose->Processors.emplace_back(*pose, 0);
        Engine::GameObject* object = Engine::GameObject::Create("trail");
        // Kept inactive until the line renderer, the pose and the four materials are set, so the
        // trail starts with complete references.
        object->SetActive(false);
        line = object->AddComponent<Engine::LineRenderer>();
        // The line's point count decides how many spheres the trail makes, so three points give
        // three spheres.
        line->SetPositionCount(3);
        trail = object->AddComponent<NetTransformTrail>();
        trail->netTransform = pose;
        trail->onInterpolate = interpolate;
        trail->onExtrapolate = extrapolate;
        trail->onTeleport = teleport;
        trail->onDefault = fallback;
        object->SetActive(true);
    }
    // The step is needed because the trail picks up a new position while the application runs, not
    // when the transform is set.
    void MoveTo(const Engine::Vector3& position) {
        trail->transform()->SetPosition(position);
        Engine::Application::Step(0.02f);
    }
    // Listed in sphere order, newest point first. Comparing two such lists compares material
    // identity, not appearance.
    std::vector<std::shared_ptr<Engine::Material>> Colours() const {
        std::vector<std::shared_ptr<Engine::Material>> colours;
        for (const auto& sphere : trail->Spheres()) {
            colours.push_back(sphere->sharedMaterial());
        }
        return colours;
    }

    Engine::Testing::EngineScope engine;
    std::shared_ptr<Engine::Material> interpolate, extrapolate, teleport, fallback;
    NetworkTransform* pose = nullptr;
    Engine::LineRenderer* line = nullptr;
    NetTransformTrail* trail = nullptr;
};

// A colour belongs to its point and travels with it. After moves to x = 1 under interpolation and
// x = 2 under teleport, index 0 holds 2 with the teleport material, and the older point has
// shifted to index 1 still wearing the interpolation material, although the current state is now
// teleport.
TEST_F(TrailTest, EachMoveAddsTheNewestPointAndColoursItsSphereByTheLastPose) {
    // The spheres do not exist until the trail has run once, and this step also gives the trail
    // its starting point.
    Engine::Application::Step(0.02f);
    ASSERT_EQ(trail->Spheres().size(), 3u);
    for (const auto& sphere : trail->Spheres()) {
        // The spheres are only markers. A collider would bring them into the physics of the scene
        // they are meant to observe.
        EXPECT_EQ(sphere->GetComponent<Engine::Collider>(), nullptr);
        EXPECT_EQ(sphere->gameObject()->hideFlags(), Engine::HideFlags::HideInHierarchy);
        EXPECT_FLOAT_EQ(sphere->transform()->localScale().x, 0.225f);
    }
    pose->Processors[0].LastSyncState = SyncState::Interpolation;
    MoveTo({1, 0, 0});
    pose->Processors[0].LastSyncState = SyncState::Teleport;
    MoveTo({2, 0, 0});
    ASSERT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(0), (Engine::Vector3{2, 0, 0}));
    EXPECT_EQ(line->GetPosition(1), (Engine::Vector3{1, 0, 0}));
    EXPECT_EQ(trail->Positions().front(), (Engine::Vector3{2, 0, 0}));
    EXPECT_EQ(trail->Spheres()[0]->transform()->position(), (Engine::Vector3{2, 0, 0}));
    EXPECT_EQ(trail->Spheres()[1]->transform()->position(), (Engine::Vector3{1, 0, 0}));
    EXPECT_EQ(Colours()[0], teleport);
    EXPECT_EQ(Colours()[1], interpolate);
}

TEST_F(TrailTest, ATrailThatDoesNotMoveKeepsItsPointsAndColours) {
    pose->Processors[0].LastSyncState = SyncState::Extrapolation;
    MoveTo({0, 0, 3});
    MoveTo({0, 1, 3});
    // Taken after two real moves, so the stored points differ from one another and an unwanted
    // insertion would shift them visibly.
    const auto points = trail->Positions();
    const auto colours = Colours();
    for (int i = 0; i < 5; ++i) {
        // The distance to the newest stored point stays at 5 mm on every pass, so repeating the
        // call must not add up to a new point.
        MoveTo({0, 1, 3.005f}); // within the 1 cm the trail ignores
    }
    EXPECT_EQ(trail->Positions(), points);
    EXPECT_EQ(Colours(), colours);
    EXPECT_EQ(line->GetPosition(0), (Engine::Vector3{0, 1, 3}));
}

TEST_F(TrailTest, ANewPointCountRemakesTheSpheresAndDestroyingTheTrailRemovesThem) {
    Engine::Application::Step(0.02f);
    // A copy of the handles, needed because the trail replaces its own list when the count
    // changes. A handle turns false once its object has been destroyed.
    const auto first = trail->Spheres();
    line->SetPositionCount(5);
    Engine::Application::Step(0.02f);
    EXPECT_EQ(trail->Spheres().size(), 5u);
    for (const auto& sphere : first) {
        EXPECT_FALSE(sphere) << "the old spheres are gone";
    }
    const auto spheres = trail->Spheres();
    // Destruction is not immediate here, and the spheres go as a consequence of the trail going,
    // so two steps run before the handles are checked.
    Engine::Object::Destroy(trail->gameObject());
    Engine::Application::Step(0.02f);
    Engine::Application::Step(0.02f);
    for (const auto& sphere : spheres) {
        EXPECT_FALSE(sphere);
    }
}

} // namespace
} // namespace Vorn::Networking
