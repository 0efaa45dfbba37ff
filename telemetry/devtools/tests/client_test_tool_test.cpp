/*
 * Drives the developer panel with simulated touches, button presses and direct handler calls, then
 * checks what it leaves in the settings, the key-value store and the log. Many tests get a woken
 * panel from PanelIn, which loads a scene first because the scene's name helps decide whether taps
 * may open the panel. Tests that need a wired control build the object themselves, since the
 * control has to be in place before the panel wakes. The settings touched here are static and
 * outlive one test, so the test class resets them.
 */
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GC.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Vector2.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/storage/SecureCipher.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "online/LumioAuth.h"
#include "online/containers/Title.h"
#include "telemetry/devtools/ClientTestTool.h"
#include "telemetry/devtools/tests/DevtoolsFixture.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UITypes.h"

#include <gmock/gmock.h>
#include <memory>
#include <string>

namespace Vorn::Testing::Tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ClientTestToolTest : public DevtoolsFixture {
protected:
    ClientTestToolTest() {
        // Connection settings are static, so an endpoint from an earlier test would still be
        // present here. The test for missing settings relies on starting from null.
        Networking::LumioAuth::ConnectionSettings().UpdateValue(nullptr);
        Engine::MemoryJournal::Clear();
    }
    ~ClientTestToolTest() override {
        Networking::LumioAuth::ConnectionSettings().UpdateValue(nullptr);
        // The delay tests change these values through the panel, so the defaults go back before
        // another test takes them as its baseline.
        Networking::Title::Settings::Other().UpdateValue({});
        Engine::MemoryJournal::Clear();
    }

    /// The panel on its own element, in a scene of that name.
    ClientTestTool* PanelIn(const std::string& scene, bool disableDuringGameplay = true,
                            bool disabled = false) {
        Engine::SceneManager::AddToBuild(scene, [](Engine::Scene) {});
        Engine::SceneManager::LoadScene(scene);
        // The frame lets the scene load take effect before the panel's object is made, so the
        // panel wakes with this scene as the current one.
        Frame();
        Engine::GameObject* object = Engine::GameObject::Create("ClientTestTool");
        // The object stays inactive while it is put together, so the panel wakes at
        // SetActive(true), with its child element and both flags already in place.
        object->SetActive(false);
        Engine::GameObject::Create("Panel", object->transform())->AddComponent<UI::UIAutonomeElement>();
        auto* tool = object->AddComponent<ClientTestTool>();
        tool->disableDuringGameplay = disableDuringGameplay;
        tool->disabled = disabled;
        object->SetActive(true);
        Frame();
        return tool;
    }

    /// `taps` taps of one frame each, `interval` seconds apart (frames of 0.02 s between them).
    static void Tap(int taps, float interval) {
        for (int i = 0; i < taps; ++i) {
            Engine::Input::SimulateTouch(0, Engine::Vector2(100.0f, 100.0f), Engine::TouchPhase::Began);
            Frame();
            Engine::Input::SimulateTouch(0, Engine::Vector2(100.0f, 100.0f), Engine::TouchPhase::Ended);
            Frame();
            // The press and the release have already used two frames, hence the start at 0.04. For
            // an interval of 0.2 the loop adds eight frames, ten in all, so taps begin exactly 0.2
            // s apart. The 1e-4 margin stops rounding in the repeated additions from adding one
            // frame too many.
            for (float waited = 0.04f; waited < interval - 1e-4f; waited += 0.02f) {
                Frame();
            }
        }
    }
};

// One row of the gesture table: the scene and the panel's flags, the taps to make, and whether the
// panel must be shown afterwards.
struct GestureCase {
    const char* name;
    const char* scene;
    bool disableDuringGameplay;
    bool disabled;
    int taps;
    float interval;
    bool opens;
};

// Six taps 0.2 s apart begin within 1.0 s and open the panel, while six taps 0.4 s apart spread
// over 2.0 s and do not. The closed arena and disabled rows use eight taps at 0.1 s, more and
// faster than needed, so only the scene or the flag can be what keeps the panel hidden.
TEST_F(ClientTestToolTest, MoreThanFiveTapsWithinTheWindowOnAMenuOpenThePanel) {
    const GestureCase cases[] = {
        {"six quick taps", "MainMenu", true, false, 6, 0.2f, true},
        {"five quick taps", "MainMenu", true, false, 5, 0.2f, false},
        {"six taps over 2 s", "MainMenu", true, false, 6, 0.4f, false},
        {"any case of menu", "SocialMENU", true, false, 6, 0.2f, true},
        {"an arena while disabled during gameplay", "BrawlArena", true, false, 8, 0.1f, false},
        {"an arena when allowed during gameplay", "BrawlArena", false, false, 6, 0.2f, true},
        {"a disabled panel", "MainMenu", true, true, 8, 0.1f, false},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's constructor runs once for the whole table, so each row repeats the resets
        // itself. Otherwise objects, scenes or touches of the previous row could affect the next
        // one.
        Engine::Application::Shutdown();
        Engine::SceneManager::ClearBuild();
        Engine::Input::ResetState();
        ClientTestTool* tool = PanelIn(c.scene, c.disableDuringGameplay, c.disabled);
        // Stops the test if the panel is already open, since the check after the taps would then
        // prove nothing about the gesture.
        ASSERT_FALSE(tool->IsShown()) << "hidden at wake";
        Tap(c.taps, c.interval);
        EXPECT_EQ(tool->IsShown(), c.opens);
    }
}

TEST_F(ClientTestToolTest, ALocalMatchDelayIsTakenOnlyWhenItIsANumber) {
    ClientTestTool* tool = PanelIn("MainMenu");
    // A reference to the live settings, so the later comparisons see what the handler wrote. The
    // two numbers below are copies taken before any call.
    auto& other = Networking::Title::Settings::Other().Value;
    const float ftue = other.startLocalMatchDelayFTUE;
    const float normal = other.startLocalMatchDelay;
    // The whole text has to be a finite number. A lenient parser would skip the leading space,
    // stop at the trailing letter, or accept "nan" and "inf", so each of these is tried.
    for (const char* text : {"", "abc", "2.5s", " 2.5", "nan", "inf"}) {
        SCOPED_TRACE(text);
        tool->OnLocalMatchDelayChanged(text);
        EXPECT_EQ(other.startLocalMatchDelayFTUE, ftue);
        EXPECT_EQ(other.startLocalMatchDelay, normal);
    }
    // Refused text is dropped silently, which also leaves the log empty for the exact match on the
    // accepted value below.
    EXPECT_THAT(log.Lines(), IsEmpty());

    tool->OnLocalMatchDelayChanged("2.5");
    EXPECT_EQ(other.startLocalMatchDelayFTUE, 2.5f);
    EXPECT_EQ(other.startLocalMatchDelay, 2.5f);
    EXPECT_THAT(log.Lines(), ElementsAre("Log: Setting start local match delay to 2.5"));
}

TEST_F(ClientTestToolTest, TheDelayFieldActsOnEveryChangeOfItsText) {
    Engine::SceneManager::AddToBuild("MainMenu", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("MainMenu");
    Frame();
    // The field lives on an object of its own, so it survives the panel's destruction and can
    // still change its text afterwards.
    auto* input = Engine::GameObject::Create("Delay")->AddComponent<Engine::UI::InputField>();
    Engine::GameObject* object = Engine::GameObject::Create("ClientTestTool");
    object->SetActive(false);
    object->AddComponent<UI::UIAutonomeElement>();
    object->AddComponent<ClientTestTool>()->localMatchDelay = input;
    object->SetActive(true);
    input->SetText("7");
    EXPECT_EQ(Networking::Title::Settings::Other().Value.startLocalMatchDelay, 7.0f);
    Engine::Object::DestroyImmediate(object);
    // A listener left on the field would run for a destroyed panel and store 9; the value staying
    // at 7 shows that the binding was removed.
    input->SetText("9");
    EXPECT_EQ(Networking::Title::Settings::Other().Value.startLocalMatchDelay, 7.0f) << "unbound at destroy";
}

TEST_F(ClientTestToolTest, OnlyAHostAndAPortReplaceTheStoredBackendEndpoint) {
    ClientTestTool* tool = PanelIn("MainMenu");
    auto& stored = Networking::LumioAuth::ConnectionSettings();
    auto original = std::make_shared<Networking::LumioConnectionSettings>();
    original->endpoints = {"127.0.0.1:7100", "127.0.0.1:7101"};
    original->parameters = {{"maintenance", ""}};
    stored.UpdateValue(original);
    stored.Save();
    // The text is taken after Save, so the loop can tell that a refused endpoint changes neither
    // the settings in memory nor their saved form.
    const std::string savedText =
        Engine::PlayerPrefs::GetString(Networking::LumioAuth::ConnectionSettingsKey);

    // The port has to be plain digits from 1 to 65535 without leading zeros, so 0, 65536, "+80"
    // and "0080" all fail. Spaces, line breaks, a scheme or a path around the host and port are
    // refused too.
    for (const char* text : {"", "backend", "backend:", ":7100", "backend:0", "backend:65536",
                             "backend:70000", "backend:+80", "backend:80 ", "back end:80", "backend:80/path",
                             "backend:0080", "http://backend:80", "backend\n:80"}) {
        SCOPED_TRACE(text);
        // Clearing the log on each pass makes the count below mean one warning per refused text,
        // not a running total.
        log.Clear();
        tool->OnLumioEndpointChange(text);
        EXPECT_EQ(stored.Value->endpoints, original->endpoints);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(Networking::LumioAuth::ConnectionSettingsKey), savedText);
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    }

    // 65535 is the highest port allowed, the direct neighbour of the refused 65536.
    tool->OnLumioEndpointChange("dev-backend.local:65535");
    ASSERT_NE(stored.Value, nullptr);
    EXPECT_THAT(stored.Value->endpoints, ElementsAre("dev-backend.local:65535"));
    EXPECT_EQ(stored.Value->parameters, original->parameters) << "only the endpoints change";
    EXPECT_NE(Engine::PlayerPrefs::GetString(Networking::LumioAuth::ConnectionSettingsKey), savedText)
        << "saved";
}

TEST_F(ClientTestToolTest, AnEndpointWithoutStoredSettingsMakesThem) {
    ClientTestTool* tool = PanelIn("MainMenu");
    // Port 1 is the lowest allowed. The settings are null at this point, so the handler has to
    // create them before it can set the endpoint.
    tool->OnLumioEndpointChange("10.0.0.2:1");
    ASSERT_NE(Networking::LumioAuth::ConnectionSettings().Value, nullptr);
    EXPECT_THAT(Networking::LumioAuth::ConnectionSettings().Value->endpoints, ElementsAre("10.0.0.2:1"));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(Networking::LumioAuth::ConnectionSettingsKey));
}

TEST_F(ClientTestToolTest, TheSelectedHeroIsKeptEnciphered) {
    // Test-only key material, made at run time so no secret stands in the sources.
    std::string key(16, 'k');
    std::string iv(16, 'v');
    // Replaces the repeated fill with sixteen consecutive letters, upper case for the key and
    // lower case for the vector, so the two differ at every position.
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<char>('A' + i);
        iv[i] = static_cast<char>('a' + i);
    }
    // The cipher has to be configured before the hero is stored, because the handler writes
    // through it.
    SharedUtility::SecureCipher::Configure(key, iv);
    ClientTestTool* tool = PanelIn("MainMenu");
    tool->OnSelectedHeroChanged("h_alien");
    EXPECT_THAT(log.Lines(), IsEmpty());
    EXPECT_EQ(SharedUtility::SecurePlayerPrefs::GetString(ClientTestTool::SelectedCharacterKey), "h_alien");
    // Reading the same key from the plain store must not reveal the hero's name; only the
    // enciphering store above gives it back.
    EXPECT_NE(Engine::PlayerPrefs::GetString(ClientTestTool::SelectedCharacterKey), "h_alien");
    // The cipher's configuration is static, so it is dropped here to keep later tests from
    // inheriting this key.
    SharedUtility::SecureCipher::Clear();
}

TEST_F(ClientTestToolTest, MatchActionsDoNothingWithoutAMatchHostedHere) {
    ClientTestTool* tool = PanelIn("MainMenu");
    tool->SpawnAI();
    tool->ToggleAI();
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(ClientTestToolTest, CleaningMemoryCollectsAndReleasesUnusedAssets) {
    ClientTestTool* tool = PanelIn("MainMenu");
    tool->CleanMemory();
    // The match is exact and ordered: managed memory is collected first, then unused assets are
    // released, and nothing else is journaled.
    EXPECT_THAT(Engine::MemoryJournal::Events(), ElementsAre("GC.Collect", "Resources.UnloadUnusedAssets"));
}

TEST_F(ClientTestToolTest, TheGameServerEndpointIsKeptAndFillsTheFieldAtTheNextWake) {
    Engine::SceneManager::AddToBuild("MainMenu", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("MainMenu");
    Frame();
    const auto make = [] {
        Engine::GameObject* object = Engine::GameObject::Create("ClientTestTool");
        object->SetActive(false);
        object->AddComponent<UI::UIAutonomeElement>();
        auto* field = Engine::GameObject::Create("Endpoint")->AddComponent<Engine::UI::InputField>();
        auto* tool = object->AddComponent<ClientTestTool>();
        tool->gsConnectInputField = field;
        object->SetActive(true);
        return tool;
    };
    ClientTestTool* first = make();
    first->gsConnectInputField->SetText("10.1.1.1:7777");
    first->ConnectGameServer();
    EXPECT_FALSE(first->IsShown());
    EXPECT_EQ(Engine::PlayerPrefs::GetString(ClientTestTool::GameServerInputKey), "10.1.1.1:7777");
    // The second panel gets a new, empty field, so the text can only have come from the key-value
    // store, where connecting put it.
    EXPECT_EQ(make()->gsConnectInputField->text(), "10.1.1.1:7777");
}

TEST_F(ClientTestToolTest, ThePanelTemplateOnTheMenuCanvasWiresEveryControl) {
    // The template names its components by type, so the types are registered before it is loaded;
    // the developer tools' own types come from the fixture.
    Engine::RegisterEngineTypes();
    UI::RegisterUITypes();
    Engine::SceneManager::AddToBuild("MainMenu", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("MainMenu");
    Frame();
    Engine::GameObject* panel =
        Engine::Resources::Load<Engine::GameObject>("Prefabs/Devtools/DeveloperPanel");
    ASSERT_NE(panel, nullptr) << ::testing::PrintToString(log.Lines());
    auto* tool = Engine::Instantiate(panel)->GetComponent<ClientTestTool>();
    ASSERT_NE(tool, nullptr);
    // Each reference has to be set by the template itself, as nothing here assigns one.
    for (const bool wired :
         {static_cast<bool>(tool->gsConnectInputField), static_cast<bool>(tool->lumioEndpointInputField),
          static_cast<bool>(tool->selectedHeroField), static_cast<bool>(tool->localMatchDelay),
          static_cast<bool>(tool->gsConnectButton), static_cast<bool>(tool->hideButton),
          static_cast<bool>(tool->cleanMemory), static_cast<bool>(tool->adInspector),
          static_cast<bool>(tool->spawnAI), static_cast<bool>(tool->toggleAi)}) {
        EXPECT_TRUE(wired);
    }
    Frame();
    EXPECT_FALSE(tool->IsShown());
    // Six taps at 0.2 s is the opening gesture from the table above, here run on the authored
    // panel.
    Tap(6, 0.2f);
    EXPECT_TRUE(tool->IsShown());
    tool->cleanMemory->Press();
    EXPECT_TRUE(Engine::MemoryJournal::Contains("GC.Collect"));
    tool->hideButton->Press();
    EXPECT_FALSE(tool->IsShown());
}

} // namespace
} // namespace Vorn::Testing::Tests
