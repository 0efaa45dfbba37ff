// The gameplay test tool and the connection panel together: the panel follows the tool's preset, and a
// Host preset with the sign-in override signs the panel's backend manager in with the tool's custom id.

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "match/SceneData.h"
#include "online/tests/EndToEndFixture.h"
#include "telemetry/devtools/DeveloperConnectionUI.h"
#include "telemetry/devtools/DevtoolsRegistration.h"
#include "telemetry/devtools/GameplayTestTool.h"
#include "telemetry/devtools/tests/DevtoolsFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Testing::Tests {
namespace {

using Peer = Networking::NetworkPeer::Type;

// Gives the identity and address fields values that are easy to tell apart, so a mismatch in a
// copied preset shows which field went wrong. The port is text, like the address.
ConnectionPreset HostPreset() {
    ConnectionPreset preset;
    preset.enabled = true;
    preset.editorOnly = false;
    preset.waitForSeconds = 2.5f;
    preset.peer = Peer::Host;
    preset.ip = "127.0.0.1";
    preset.port = "7790";
    preset.playerId = "P7";
    preset.playerTicket = "T7";
    return preset;
}

// Compares field by field with EXPECT, so one run reports every field that differs. The failures
// point at these lines, which is why callers set a SCOPED_TRACE first. A field added to
// ConnectionPreset goes unchecked until it is added here.
void ExpectSamePreset(const ConnectionPreset& actual, const ConnectionPreset& expected) {
    EXPECT_EQ(actual.enabled, expected.enabled);
    EXPECT_EQ(actual.editorOnly, expected.editorOnly);
    EXPECT_EQ(actual.disableUI, expected.disableUI);
    EXPECT_FLOAT_EQ(actual.waitForSeconds, expected.waitForSeconds);
    EXPECT_EQ(actual.peer, expected.peer);
    EXPECT_EQ(actual.ip, expected.ip);
    EXPECT_EQ(actual.port, expected.port);
    EXPECT_EQ(actual.playerId, expected.playerId);
    EXPECT_EQ(actual.playerTicket, expected.playerTicket);
}

class ToolJoinsTest : public DevtoolsFixture {
protected:
    ToolJoinsTest() { Engine::GameObject::Create("scene")->AddComponent<Gameplay::SceneData>(); }
    // The override is static and outlives the fixture's objects, so it is cleared here; otherwise
    // a tool woken in one test would decide the sign-in of the next.
    ~ToolJoinsTest() override { DeveloperConnectionUI::SignInOverride = {}; }

    /// A panel that stays asleep: only the preset it holds is looked at.
    static DeveloperConnectionUI* SleepingPanel(const char* name) {
        // The panel goes on a child of an inactive object, so it is inactive in the hierarchy and
        // adding the component does not wake it. The named object is the panel's parent, which the
        // template test hands to the tool.
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        return Engine::GameObject::Create("Panel", object->transform())
            ->AddComponent<DeveloperConnectionUI>();
    }

    // The component is added while its object is inactive, so that setUp fills in the fields
    // before the tool wakes. SetActive(true) then wakes it within this call; its start still waits
    // for a frame.
    static GameplayTestTool* Tool(const std::function<void(GameplayTestTool&)>& setUp) {
        Engine::GameObject* object = Engine::GameObject::Create("GameplayTestTool");
        object->SetActive(false);
        auto* tool = object->AddComponent<GameplayTestTool>();
        setUp(*tool);
        object->SetActive(true);
        return tool;
    }
};

TEST_F(ToolJoinsTest, ThePanelInTheSceneAndThePanelMadeFromTheTemplateFollowTheToolsPreset) {
    DeveloperConnectionUI* inScene = SleepingPanel("ScenePanel");
    DeveloperConnectionUI* templ = SleepingPanel("Template");
    // Differs from the preset's port "7790", so the last check can tell an untouched template from
    // one that was written to.
    templ->autoConnectOnPlay.port = "1";
    const ConnectionPreset preset = HostPreset();
    Tool([&](GameplayTestTool& tool) {
        tool.autoconnectionPreset = preset;
        // The template is the parent object, not the panel's own, so what is made from it carries
        // the panel as a child.
        tool.connectionPanelTemplate = templ->transform()->parent()->gameObject();
    });
    SCOPED_TRACE("in the scene at wake");
    ExpectSamePreset(inScene->autoConnectOnPlay, preset);

    // The preset reached the scene's panel at wake, before any frame; the tool's own panel is made
    // at its start, which needs this one.
    Frame();
    DeveloperConnectionUI* made = nullptr;
    // The argument true includes inactive objects, which the sleeping panels are. Leaving out the
    // two known panels leaves the one the tool made.
    for (auto* panel : Engine::FindObjectsOfType<DeveloperConnectionUI>(true)) {
        if (panel != inScene && panel != templ) {
            made = panel;
        }
    }
    ASSERT_NE(made, nullptr) << "the tool makes its panel when it starts";
    SCOPED_TRACE("made from the template");
    ExpectSamePreset(made->autoConnectOnPlay, preset);
    EXPECT_EQ(templ->autoConnectOnPlay.port, "1") << "the template itself is left as it is";
}

TEST_F(ToolJoinsTest, OnlyAHostPresetWithTheOverrideSetsTheSignIn) {
    const struct {
        const char* name;
        Peer peer;
        bool overrideLogIn;
        bool set;
    } cases[] = {
        {"host with the override", Peer::Host, true, true},
        {"host without", Peer::Host, false, false},
        {"client with the override", Peer::Client, true, false},
        {"no peer with the override", Peer::None, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, as the first case sets the override and the second, which expects
        // none, would otherwise still find it.
        DeveloperConnectionUI::SignInOverride = {};
        GameplayTestTool* tool = Tool([&](GameplayTestTool& t) {
            t.autoconnectionPreset.peer = c.peer;
            t.overrideLogIn = c.overrideLogIn;
            t.overrideLogInCustomId = "dev-custom";
        });
        // Read straight after the wake, with no frame in between: the tool decides on the sign-in
        // when it wakes, not when it starts.
        EXPECT_EQ(static_cast<bool>(DeveloperConnectionUI::SignInOverride), c.set);
        // Destroyed at once, so the next case does not wake its tool beside this one.
        Engine::Object::DestroyImmediate(tool->gameObject());
    }
}

TEST_F(ToolJoinsTest, TheSignInOverrideGoesWithTheEnginesShutdown) {
    Tool([](GameplayTestTool& t) {
        t.autoconnectionPreset.peer = Peer::Host;
        t.overrideLogIn = true;
        t.overrideLogInCustomId = "dev-custom";
    });
    // Asserted first, because the check after the shutdown would also pass if the override had
    // never been set.
    ASSERT_TRUE(static_cast<bool>(DeveloperConnectionUI::SignInOverride));
    Engine::Application::Shutdown();
    EXPECT_FALSE(static_cast<bool>(DeveloperConnectionUI::SignInOverride));
}

// The stand-in backend in this process: the panel's own backend manager signs in with the tool's id.
class ToolSignInTest : public Networking::Testing::EndToEndFixture {
protected:
    ToolSignInTest() { RegisterDevtoolsComponents(); }
    ~ToolSignInTest() override { DeveloperConnectionUI::SignInOverride = {}; }

    /// Signs a fresh backend manager in through a tool with `customId`; returns the player id.
    std::string SignInAs(const std::string& customId) {
        // Ends what an earlier call left behind, so that the manager found below belongs to this
        // call and its player id is not a leftover.
        Engine::Application::Shutdown();
        DeveloperConnectionUI::SignInOverride = {};
        StoreEndpoint();
        Engine::GameObject::Create("scene")->AddComponent<Gameplay::SceneData>();
        Engine::GameObject* object = Engine::GameObject::Create("GameplayTestTool");
        object->SetActive(false);
        auto* tool = object->AddComponent<GameplayTestTool>();
        tool->autoconnectionPreset.peer = Networking::NetworkPeer::Type::Host;
        tool->overrideLogIn = true;
        tool->overrideLogInCustomId = customId;
        // Waking the tool sets the sign-in override, so the custom id has to be in place by now.
        object->SetActive(true);
        // The panel wakes after the tool, as the tool's template is made in its start.
        Engine::GameObject::Create("ConnectionPanel")->AddComponent<DeveloperConnectionUI>();
        Networking::LumioManager* manager = Networking::LumioManager::Inst();
        // A function that returns a value cannot use ASSERT_NE, so the failure is added by hand
        // and an empty id returned.
        if (manager == nullptr) {
            ADD_FAILURE() << "the panel made no backend manager";
            return {};
        }
        // Steps until the player id is filled in. If that does not happen, the expectation fails
        // and the id returned is empty.
        EXPECT_TRUE(StepUntil([&] { return !manager->Client.Auth.UserId().empty(); }));
        return manager->Client.Auth.UserId();
    }
};

TEST_F(ToolSignInTest, TheSameCustomIdSignsInTheSamePlayerAndAnotherOneAnother) {
    const std::string first = SignInAs("dev-custom-a");
    // Two failed sign-ins would both give an empty id and compare equal, so the first must be real
    // before the second is compared with it.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(SignInAs("dev-custom-a"), first);
    const std::string other = SignInAs("dev-custom-b");
    EXPECT_FALSE(other.empty());
    EXPECT_NE(other, first);
}

} // namespace
} // namespace Vorn::Testing::Tests
