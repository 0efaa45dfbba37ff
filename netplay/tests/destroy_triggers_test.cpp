/*
 * Checks two components that destroy listed objects and components once the process turns out to
 * have a certain role: a pure client for one, a headless server for the other. A scene of three
 * objects is built around a sleeping trigger, the role is set by starting the network or by the
 * command line, and the trigger is woken before or after that. What is left is read through
 * references that turn false when their object is destroyed. The network role and the command line
 * are process-wide, so the tests put them back.
 */
#include "BareEndpoint.h"
#include "NetplayTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "netplay/DestroyOnClient.h"
#include "netplay/DestroyOnHeadless.h"
#include "netplay/MirrorManager.h"
#include "netplay/NetworkPeer.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Testing::BareEndpoint;
using Testing::StepFrames;
using Testing::StepUntil;

/// Writes its object's name to a shared list when destroyed.
class DestroyProbe : public Engine::Behaviour {
    ENGINE_TYPE("Tests.DestroyProbe")
public:
    // Borrowed, and null means nothing is recorded. The list has to outlive each probe that points
    // to it, since the write happens at destruction.
    std::vector<std::string>* order = nullptr;

protected:
    void OnDestroy() override {
        if (order != nullptr) {
            order->push_back(gameObject()->name());
        }
    }
};

/// A trigger with one target object and one component on another object, made inactive so its lists are
/// set before it wakes.
template <class Trigger>
struct Scene {
    Engine::GameObject* holder = Engine::GameObject::Create("Trigger");
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    Engine::GameObject* keeper = Engine::GameObject::Create("Keeper");
    Engine::Ref<DestroyProbe> component = keeper->AddComponent<DestroyProbe>();
    Engine::Ref<Trigger> trigger;
    // Held from the start: a raw pointer of a destroyed object must not be read.
    Engine::Ref<Engine::GameObject> holderAlive = holder;
    Engine::Ref<Engine::GameObject> targetAlive = target;
    Engine::Ref<Engine::GameObject> keeperAlive = keeper;

    Scene() {
        // Deactivated before the trigger is added; on an active object it would wake with both
        // lists still empty, and empty lists mean the trigger's own object.
        holder->SetActive(false);
        trigger = holder->AddComponent<Trigger>();
        trigger->targets = {Engine::Ref<Engine::GameObject>(target)};
        trigger->components = {Engine::Ref<Engine::Component>(component.Get())};
    }
    void Wake() { holder->SetActive(true); }
    // Stripped and Kept are not opposites: if just one of target and component were destroyed,
    // both would be false. The tests therefore check the two together. A listed component goes
    // alone, so its object must survive.
    bool Stripped() const { return !targetAlive && !component && keeperAlive; }
    bool Kept() const { return targetAlive && component; }
};

class DestroyTriggers : public ::testing::Test {
protected:
    // The role is static state, so it is cleared on both sides of a test; a role left over would
    // make a trigger act on waking.
    void SetUp() override { NetworkPeer::Reset(); }
    void TearDown() override {
        Engine::Debug::Guarded([&] { manager->StopHost(); });
        NetworkPeer::Reset();
    }

    Engine::Testing::EngineScope engine;
    MirrorManager* manager = Engine::GameObject::Create("NetworkManager")->AddComponent<MirrorManager>();
    BareEndpoint endpoint;

    /// A pure client connected over loopback.
    void StartPureClient() {
        ASSERT_TRUE(endpoint.listening);
        // The endpoint's count keeps growing over the cases of a test, so a new connection is
        // recognised by the count passing its earlier value.
        const int before = endpoint.connects;
        ASSERT_TRUE(manager->StartClient("127.0.0.1", endpoint.Port()));
        ASSERT_TRUE(StepUntil([&] {
            // The endpoint handles its side of the connection only when pumped, so it has to be
            // driven inside the wait.
            endpoint.Pump();
            return endpoint.connects > before;
        }));
    }
};

TEST_F(DestroyTriggers, OnClientStripsOnAPureClientOnlyWhetherMadeBeforeOrAfterTheStart) {
    struct Case {
        std::string what;
        bool pureClient;
        bool madeBeforeStart;
    };
    const std::vector<Case> cases{
        {"pure client, made after the start", true, false},
        {"pure client, made while no role exists", true, true},
        {"host, made after the start", false, false},
        {"host, made while no role exists", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene<DestroyOnClient> scene;
        auto start = [&] {
            if (c.pureClient) {
                StartPureClient();
            } else {
                // A failing ASSERT in a lambda or helper leaves just that function; the case would
                // go on and fail at the checks below.
                ASSERT_TRUE(manager->StartHost(0));
            }
        };
        if (c.madeBeforeStart) {
            scene.Wake();
            StepFrames(2);
            // Without a role there is nothing to decide yet, so the trigger has to survive these
            // frames and act later, when the start below sets one.
            EXPECT_TRUE(scene.trigger) << "waits while no role exists";
            EXPECT_TRUE(scene.Kept());
            start();
        } else {
            start();
            scene.Wake();
        }
        StepFrames(1);
        EXPECT_EQ(scene.Stripped(), c.pureClient);
        EXPECT_EQ(scene.Kept(), !c.pureClient);
        // The trigger goes on a host too, where it strips nothing: it is used up by the first
        // decision, whichever way that falls.
        EXPECT_FALSE(scene.trigger) << "the trigger removes itself";
        EXPECT_TRUE(scene.holderAlive) << "its own object stays";
        // Called for pure clients as well, so the next case begins with no role.
        manager->StopHost();
    }
}

// The host start uses the trigger up without stripping. The pure client started afterwards would
// match, but there is no trigger left to act on it.
TEST_F(DestroyTriggers, OnClientActsOnceEvenWhenTheRoleChangesAgain) {
    Scene<DestroyOnClient> scene;
    scene.Wake();
    ASSERT_TRUE(manager->StartHost(0));
    manager->StopHost();
    StartPureClient();
    StepFrames(1);
    EXPECT_TRUE(scene.Kept());
}

TEST_F(DestroyTriggers, OnHeadlessStripsOnAHeadlessServerOnly) {
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "phone");
        Engine::Application::SetCommandLine(headless ? std::vector<std::string>{"-batchmode"}
                                                     : std::vector<std::string>{});
        Scene<DestroyOnHeadless> scene;
        scene.Wake();
        StepFrames(1);
        EXPECT_EQ(scene.Stripped(), headless);
        EXPECT_EQ(scene.Kept(), !headless);
        EXPECT_FALSE(scene.trigger);
    }
    // The command line belongs to the whole process, so a leftover -batchmode would turn later
    // tests headless.
    Engine::Application::SetCommandLine({});
}

TEST_F(DestroyTriggers, EmptyListsTakeTheOwnObjectAndAListedOwnObjectGoesLast) {
    Engine::Application::SetCommandLine({"-batchmode"});
    {
        Scene<DestroyOnHeadless> scene;
        // With both lists empty the trigger takes its own object, while target and keeper, no
        // longer listed, stay.
        scene.trigger->targets.clear();
        scene.trigger->components.clear();
        scene.Wake();
        StepFrames(1);
        EXPECT_FALSE(scene.holderAlive);
        EXPECT_TRUE(scene.Kept());
    }
    {
        std::vector<std::string> order;
        Scene<DestroyOnHeadless> scene;
        for (auto* object : {scene.holder, scene.target}) {
            // The keeper's probe gets no list, so its destruction leaves no entry; the order below
            // covers the three listed objects.
            object->AddComponent<DestroyProbe>()->order = &order;
        }
        auto* other = Engine::GameObject::Create("Other");
        other->AddComponent<DestroyProbe>()->order = &order;
        // The holder is listed first on purpose. Destroying it in list order would take the
        // trigger away before its work is done, so it has to be put off until the end: Target,
        // Other, then Trigger.
        scene.trigger->targets = {Engine::Ref<Engine::GameObject>(scene.holder),
                                  Engine::Ref<Engine::GameObject>(scene.target),
                                  Engine::Ref<Engine::GameObject>(other)};
        // A transform among the components stands for its whole object.
        scene.trigger->components = {Engine::Ref<Engine::Component>(scene.keeper->transform())};
        scene.Wake();
        StepFrames(1);
        EXPECT_FALSE(scene.keeperAlive);
        EXPECT_EQ(order, (std::vector<std::string>{"Target", "Other", "Trigger"}));
    }
    Engine::Application::SetCommandLine({});
}

} // namespace
} // namespace Vorn::Networking
