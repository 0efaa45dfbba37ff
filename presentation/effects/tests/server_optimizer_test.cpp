// The headless server's stripping: networked objects lose what draws and sounds at the end of their spawn
// frame, whether they spawned before or after the optimiser woke; the cluster components go quiet outside
// a cluster; on a phone nothing happens.

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netplay/ClusterManager.h"
#include "netplay/GSLumioManager.h"
#include "presentation/effects/RuntimeServerOptimizer.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Vorn::Gameplay::Other {
namespace {

/// What one hierarchy holds of the four kinds: its root, an active child and an inactive child.
struct Counts {
    // Renderers are counted through the base type, so mesh, skinned and line renderers all land in
    // the one number.
    int particles = 0, renderers = 0, filters = 0, sources = 0;
    // Compares all four counts at once, so a kind that was stripped or kept by mistake fails the
    // check even when the others are right.
    bool operator==(const Counts&) const = default;
};

// Passes true to each query so that inactive children are counted too. Without it the hidden
// child's components would not show up and HiddenOnly could not be told from an empty hierarchy.
Counts Count(const Engine::GameObject* root) {
    const Engine::GameObject& object = *root;
    return {static_cast<int>(object.GetComponentsInChildren<Engine::ParticleSystem>(true).size()),
            static_cast<int>(object.GetComponentsInChildren<Engine::Renderer>(true).size()),
            static_cast<int>(object.GetComponentsInChildren<Engine::MeshFilter>(true).size()),
            static_cast<int>(object.GetComponentsInChildren<Engine::AudioSource>(true).size())};
}

// Lets a failed EXPECT_EQ print the four numbers in the order of the fields, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << "{" << c.particles << ", " << c.renderers << ", " << c.filters << ", " << c.sources << "}";
}

// Each test starts as a headless process with a server that is not yet listening. A test has to
// call Listen before it spawns anything.
class ServerOptimizerTest : public ::testing::Test {
protected:
    // The command line is set before a test body can wake an optimiser, because the optimiser
    // decides at its waking whether it stays.
    ServerOptimizerTest() { Engine::Application::SetCommandLine({"-batchmode"}); }
    ~ServerOptimizerTest() override {
        // The server is shut down while the engine scope is still alive. The command line and the
        // environment variable belong to the whole process, so they are reset here to keep one
        // test from steering the next.
        server.Shutdown();
        Engine::Application::SetCommandLine({});
        ::unsetenv(RuntimeServerOptimizer::ClusterDisabledVariable);
    }

    /// A networked hero-like object: a mesh, a skinned body, a trail line, dust and a sound on the root
    /// and an active child; the same again under an inactive child, which must keep them.
    static Engine::GameObject* MakeNetworked(const char* name, bool networked = true) {
        auto* root = Engine::GameObject::Create(name);
        if (networked) {
            root->AddComponent<Netcode::NetworkIdentity>();
        }
        auto* active = Engine::GameObject::Create("visual", root->transform());
        auto* inactive = Engine::GameObject::Create("hidden", root->transform());
        inactive->SetActive(false);
        // Every one of the three objects gets one component of each kind, which gives the base
        // count of three per kind.
        for (auto* object : {root, active, inactive}) {
            object->AddComponent<Engine::MeshFilter>();
            object->AddComponent<Engine::MeshRenderer>();
            object->AddComponent<Engine::ParticleSystem>();
            object->AddComponent<Engine::AudioSource>();
        }
        // These two are renderers as well, so the active child holds three of them and the
        // hierarchy five: one on the root, three here, one on the hidden child.
        active->AddComponent<Engine::SkinnedMeshRenderer>();
        active->AddComponent<Engine::LineRenderer>();
        return root;
    }

    /// An optimiser whose switches are set before it wakes.
    static RuntimeServerOptimizer*
    MakeOptimizer(const std::function<void(RuntimeServerOptimizer&)>& set = {}) {
        // The object is inactive while the component is added, which holds back its waking until
        // the switches have been set. On an active object it would wake inside AddComponent and
        // see only the defaults.
        auto* object = Engine::GameObject::Create("Server");
        object->SetActive(false);
        auto* optimizer = object->AddComponent<RuntimeServerOptimizer>();
        if (set) {
            set(*optimizer);
        }
        object->SetActive(true);
        return optimizer;
    }

    // Declared before the server so that it is built first and destroyed last; the server needs a
    // running engine for its whole life.
    Engine::Testing::EngineScope engine;
    Netcode::NetworkServer server;
};

// All four kinds on the root and the active child: 2 each, plus the skinned body and the line.
const Counts Full{3, 5, 3, 3};
// What the inactive child holds.
const Counts HiddenOnly{1, 1, 1, 1};

// Covers both ways an object reaches the optimiser: one already spawned when it wakes, and one
// spawned afterwards. The third object has no network identity and is never spawned, so it must
// stay whole.
TEST_F(ServerOptimizerTest, SpawnsBeforeAndAfterItWokeLoseWhatDrawsAtTheEndOfTheSpawnFrame) {
    ASSERT_TRUE(server.Listen(0));
    auto* early = MakeNetworked("early");
    ASSERT_TRUE(server.Spawn(early));
    auto* plain = MakeNetworked("not networked", false);

    MakeOptimizer();
    auto* late = MakeNetworked("late");
    ASSERT_TRUE(server.Spawn(late));
    EXPECT_EQ(Count(early), Full) << "deferred: still there in the spawn frame";
    EXPECT_EQ(Count(late), Full);

    // One frame is enough, since the stripping is due at the end of the frame in which the work
    // was queued.
    Engine::Application::Step(1.0f / 60.0f);
    EXPECT_EQ(Count(early), HiddenOnly);
    EXPECT_EQ(Count(late), HiddenOnly);
    EXPECT_EQ(Count(plain), Full) << "only spawned objects are stripped";
}

// Turns off one switch per row. The kind it guards keeps its full count and the other three fall
// to the single component of the hidden child; with renderers kept, for example, the row expects
// {1, 5, 1, 1}.
TEST_F(ServerOptimizerTest, EachSwitchKeepsItsOwnKind) {
    const struct {
        const char* name;
        bool RuntimeServerOptimizer::*off;
        Counts left;
    } cases[] = {
        {"particle systems", &RuntimeServerOptimizer::destroyParticleSystems, {3, 1, 1, 1}},
        {"renderers", &RuntimeServerOptimizer::destroyRenderers, {1, 5, 1, 1}},
        {"mesh filters", &RuntimeServerOptimizer::destroyMeshFilters, {1, 1, 3, 1}},
        {"audio sources", &RuntimeServerOptimizer::destroyAudioSources, {1, 1, 1, 3}},
    };
    ASSERT_TRUE(server.Listen(0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch is reached through a pointer to member, so one loop body serves all four. The
        // other three keep their defaults, which strip.
        auto* optimizer = MakeOptimizer([&](RuntimeServerOptimizer& o) { o.*c.off = false; });
        auto* object = MakeNetworked("hero");
        ASSERT_TRUE(server.Spawn(object));
        Engine::Application::Step(1.0f / 60.0f);
        EXPECT_EQ(Count(object), c.left);
        // Removed at once so that the next row's optimiser is the only one. A leftover instance
        // would make the new one take itself for a duplicate and go.
        Engine::Object::DestroyImmediate(optimizer->gameObject());
    }
}

// The two mode flags decide together with the command line whether the optimiser stays. The second
// row shows that the flag for normal mode is enough to keep it, and to make it strip, on a process
// that is not headless.
TEST_F(ServerOptimizerTest, OffAHeadlessServerItGoesAtOnceAndStripsNothing) {
    const struct {
        const char* name;
        bool headless;
        bool activeInNormalMode, activeInHeadlessMode;
        bool kept;
    } cases[] = {
        {"phone, defaults", false, false, true, false},
        {"phone, kept in normal mode", false, true, true, true},
        {"headless, switched off there", true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Overrides the headless command line of the fixture, and has to come before
        // MakeOptimizer, whose activation reads the mode.
        Engine::Application::SetCommandLine(c.headless ? std::vector<std::string>{"-batchmode"}
                                                       : std::vector<std::string>{});
        Netcode::NetworkServer local;
        ASSERT_TRUE(local.Listen(0));
        auto* optimizer = MakeOptimizer([&](RuntimeServerOptimizer& o) {
            o.activeInNormalMode = c.activeInNormalMode;
            o.activeInHeadlessMode = c.activeInHeadlessMode;
        });
        // The handle turns false once the component is destroyed, so it can be tested after the
        // removal where the raw pointer could not be used.
        Engine::Ref<RuntimeServerOptimizer> held(optimizer);
        EXPECT_EQ(static_cast<bool>(held), c.kept) << "an immediate removal, before the frame ends";
        auto* object = MakeNetworked("hero");
        ASSERT_TRUE(local.Spawn(object));
        Engine::Application::Step(1.0f / 60.0f);
        // Stripping follows from the optimiser having stayed, not from the mode itself: a kept one
        // leaves HiddenOnly, a removed one leaves Full.
        EXPECT_EQ(Count(object), c.kept ? HiddenOnly : Full);
        if (held) {
            Engine::Object::DestroyImmediate(held->gameObject());
        }
        local.Shutdown();
    }
}

// The second instance is checked only after a frame has passed, and the shared instance must still
// be the first one. A duplicate that cleared it on its way out would fail the assertion on Inst().
TEST_F(ServerOptimizerTest, ASecondOptimiserRemovesItselfAndTheFirstKeepsStripping) {
    ASSERT_TRUE(server.Listen(0));
    auto* first = MakeOptimizer();
    Engine::Ref<RuntimeServerOptimizer> second(MakeOptimizer());
    Engine::Application::Step(1.0f / 60.0f);
    EXPECT_FALSE(second);
    ASSERT_EQ(RuntimeServerOptimizer::Inst(), first);
    auto* object = MakeNetworked("hero");
    ASSERT_TRUE(server.Spawn(object));
    Engine::Application::Step(1.0f / 60.0f);
    EXPECT_EQ(Count(object), HiddenOnly) << "stripped once, by the first";
}

// Only the word true, in any mix of cases, disables the components. Other values such as 1 or yes
// leave them on, as does an unset variable.
TEST_F(ServerOptimizerTest, ClusterDisabledTrueInAnyCaseSwitchesOffTheClusterComponents) {
    const struct {
        std::optional<const char*> value;
        bool disabled;
    } cases[] = {
        {"TRUE", true}, {"true", true}, {"True", true},        {"1", false},
        {"yes", false}, {"", false},    {std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(unset)"));
        if (c.value) {
            ::setenv(RuntimeServerOptimizer::ClusterDisabledVariable, *c.value, 1);
        } else {
            ::unsetenv(RuntimeServerOptimizer::ClusterDisabledVariable);
        }
        // All three components are added while the object is inactive, so they wake together in
        // the one SetActive call below, with the variable already in place.
        auto* object = Engine::GameObject::Create("Server");
        object->SetActive(false);
        auto* cluster = object->AddComponent<Networking::ClusterManager>();
        auto* gameServer = object->AddComponent<Networking::GSLumioManager>();
        object->AddComponent<RuntimeServerOptimizer>();
        object->SetActive(true);
        // Without an orchestrator both remove themselves by the end of the frame; the optimiser has
        // already spoken by then.
        EXPECT_EQ(cluster->enabled(), !c.disabled);
        EXPECT_EQ(gameServer->enabled(), !c.disabled);
        // Takes the whole object away before the next row, so no instance from this row is alive
        // when the variable changes.
        Engine::Object::DestroyImmediate(object);
    }
}

} // namespace
} // namespace Vorn::Gameplay::Other
