/*
 * Exercises the developer connection panel and its drop-down filters with real game objects and,
 * in some tests, real network transports. MakePanel builds a panel by hand and wakes it once its
 * fields are set; tests then type into fields, pick options or press the action button, step
 * frames, and read the visible controls, the peer state and the local player data. Peer choice is
 * read from the key-value store at wake, so tests store it before making the panel. The backend
 * starts out not ready, and a test that wants a peer to run has to mark it ready.
 */
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/storage/GameSettings.h"
#include "foundation/storage/LocalData.h"
#include "menu/SpriteProvider.h"
#include "menu/VideoClipProvider.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/Transport.h"
#include "netplay/MirrorManager.h"
#include "netplay/NetplayTypes.h"
#include "netplay/NetworkPeer.h"
#include "online/tests/ManagerFixture.h"
#include "telemetry/devtools/DeveloperConnectionUI.h"
#include "telemetry/devtools/DevtoolsRegistration.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Testing {
namespace {

using Peer = Networking::NetworkPeer::Type;

// The panel as a designer lays it out: a peer list, two pickers, the pickers of the ids, a button with its
// label and a state text, under one object that wakes once everything is wired.
class DevConnectionTest : public Networking::Testing::ManagerFixture {
protected:
    // The peer state is static and is cleared before anything is built. The network manager is
    // made here so that tests can reach it through Inst().
    DevConnectionTest() {
        RegisterDevtoolsComponents();
        Networking::NetworkPeer::Reset();
        backend = MakeManager();
        auto* network = Engine::GameObject::Create("NetworkManager");
        network->AddComponent<Networking::MirrorManager>();
    }
    ~DevConnectionTest() override {
        // A test may have destroyed the network manager, so the instance is checked first.
        // Stopping host and client closes connections a failed test may have left running.
        if (auto* manager = Networking::MirrorManager::Inst()) {
            manager->StopHost();
            manager->StopClient();
        }
        Networking::NetworkPeer::Reset();
        // The override is a static member, so a value set in one test would otherwise carry over
        // to the next.
        DeveloperConnectionUI::SignInOverride = {};
    }

    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
        return Engine::GameObject::Create(name, parent->transform());
    }

    // Neither the field nor the list is assigned to the filter; it finds both among its children
    // when it initializes. They are therefore added before the filter component, and the parent is
    // expected to be inactive until the panel is complete.
    static UIDropdownFilter* Picker(Engine::GameObject* parent, const std::string& name) {
        auto* object = Child(parent, name);
        Child(object, "Field")->AddComponent<Engine::UI::InputField>();
        Child(object, "List")->AddComponent<Engine::UI::Dropdown>();
        return object->AddComponent<UIDropdownFilter>();
    }

    /// The panel, woken with the fields `setUp` gives it.
    DeveloperConnectionUI* MakePanel(const std::function<void(DeveloperConnectionUI&)>& setUp = {}) {
        auto* object = Engine::GameObject::Create("ConnectionPanel");
        // While the object is inactive nothing on it wakes, so the panel and its pickers see all
        // their parts and settings at once when it is activated below.
        object->SetActive(false);
        object->AddComponent<Engine::UI::CanvasGroup>();
        auto* panel = object->AddComponent<DeveloperConnectionUI>();
        panel->peerDropdown = Child(object, "Peer")->AddComponent<Engine::UI::Dropdown>();
        panel->ipDropdown = Picker(object, "Address");
        panel->portDropdown = Picker(object, "Port");
        panel->playerIdDropdown = Picker(object, "PlayerId");
        panel->ticketIdDropdown = Picker(object, "Ticket");
        auto* button = Child(object, "Action");
        panel->actionButton = button->AddComponent<Engine::UI::Button>();
        auto* label = Child(button, "Label");
        label->AddComponent<Engine::UI::Text>();
        // The label is inactive and is not assigned to the panel, so the panel's own search for
        // its button text has to include inactive children.
        label->SetActive(false);
        panel->stateDescriptionText = Child(object, "State")->AddComponent<Engine::UI::Text>();
        panel->playerIds = {"P1"};
        if (setUp) {
            // Runs before activation, because lists, stored choices and the connect preset are
            // used as the panel wakes. A setUp that changes playerIds replaces the default set
            // above.
            setUp(*panel);
        }
        object->SetActive(true);
        Frame(0.02f);
        return panel;
    }

    // Looks at the object's own active flag, not at its parents, so the result tells what the
    // panel did to that one control.
    static bool Shown(const Engine::Component* part) { return part->gameObject()->activeSelf(); }
    static std::string Label(const DeveloperConnectionUI& panel) { return panel.actionButtonText->text(); }
    // Reads the options the drop-down currently shows, after filtering, rather than the full list
    // kept in dropdownOptions.
    static std::vector<std::string> Options(const UIDropdownFilter& picker) {
        std::vector<std::string> texts;
        for (const auto& option : picker.dropdown->options()) {
            texts.push_back(option.text);
        }
        return texts;
    }

    void SetBackendReady() { backend->IsReady.UpdateValue(true); }

    /// A port nobody listens on right now.
    static std::uint16_t FreePort() {
        Netcode::Transport probe;
        // Listening on port 0 lets the system choose an unused port, which LocalPort then reports.
        // The probe is stopped before returning so that a host can bind the same port.
        probe.Listen(0, 1);
        const std::uint16_t port = probe.LocalPort();
        probe.Stop();
        return port;
    }

    // Belongs to its game object, not to the fixture. The test that destroys all backend managers
    // must not use this pointer afterwards.
    Networking::LumioManager* backend = nullptr;
};

// The stored number is both the drop-down's index and the peer: 0 client, 1 server, 2 host. Only a
// client needs an address, a client and a host also play and so need ids, and all three need a
// port. The state text stays hidden while no peer runs.
TEST_F(DevConnectionTest, TheStoredPeerChoosesTheViewItWakesWith) {
    const struct {
        int stored;
        Peer peer;
        bool addressShown;
        bool idsShown;
        const char* label;
    } cases[] = {
        {0, Peer::Client, true, true, "Connect"},
        {1, Peer::Server, false, false, "Start"},
        {2, Peer::Host, false, true, "Start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Engine::PlayerPrefs::SetInt(NetworkConnectionUI::PeerKey, c.stored);
        auto* panel = MakePanel();
        EXPECT_EQ(panel->peerDropdown->value(), c.stored);
        EXPECT_EQ(panel->targetPeer, c.peer);
        EXPECT_EQ(Shown(panel->ipDropdown.Get()), c.addressShown);
        EXPECT_EQ(Shown(panel->playerIdDropdown.Get()), c.idsShown);
        EXPECT_TRUE(Shown(panel->portDropdown.Get()));
        EXPECT_FALSE(Shown(panel->stateDescriptionText.Get()));
        EXPECT_EQ(Label(*panel), c.label);
        // The panel is removed at once, so the next row does not run with two panels alive.
        Engine::Object::DestroyImmediate(panel->gameObject());
    }
}

// The default address is appended only when the list lacks it: an empty list gets just the
// default, a list with another address gets it last, and a list that already has it keeps its
// order and length. The same holds for the default port, given here explicitly and still offered
// once.
TEST_F(DevConnectionTest, TheDefaultAddressAndPortAreOfferedOnce) {
    const struct {
        std::vector<std::string> ips;
        std::vector<std::string> expected;
    } cases[] = {
        {{}, {"localhost"}},
        {{"10.0.0.5"}, {"10.0.0.5", "localhost"}},
        {{"localhost", "10.0.0.5"}, {"localhost", "10.0.0.5"}},
    };
    for (const auto& c : cases) {
        auto* panel = MakePanel([&](DeveloperConnectionUI& p) {
            p.serverIps = c.ips;
            p.serverPorts = {"7777"};
        });
        EXPECT_EQ(Options(*panel->ipDropdown), c.expected);
        EXPECT_EQ(Options(*panel->portDropdown), std::vector<std::string>{"7777"});
        // The first option is selected at wake and copied into the field, and the panel takes its
        // target from there.
        EXPECT_EQ(panel->targetIp, c.expected.front()) << "the field shows the selected option";
        EXPECT_EQ(panel->targetPort, "7777");
        Engine::Object::DestroyImmediate(panel->gameObject());
    }
}

// "LOC" keeps "localhost" and "Local-2", as case is ignored by default, and drops "game.example".
// An empty text brings the whole list back, and with filtering off typing does not change the
// list. The empty entry in serverIps appears in no expected list, since blank options are not
// offered.
TEST_F(DevConnectionTest, TypingFiltersTheOptionsIgnoringCaseOnlyWhenFilteringIsOn) {
    const struct {
        bool filter;
        const char* typed;
        std::vector<std::string> expected;
    } cases[] = {
        {true, "LOC", {"localhost", "Local-2"}},
        {true, "xyz", {}},
        {true, "", {"localhost", "game.example", "Local-2"}},
        {false, "LOC", {"localhost", "game.example", "Local-2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* panel = MakePanel([&](DeveloperConnectionUI& p) {
            p.serverIps = {"localhost", "game.example", "Local-2", ""};
            p.ipDropdown->filterOptions = c.filter;
        });
        panel->ipDropdown->inputField->SetText(c.typed);
        EXPECT_EQ(Options(*panel->ipDropdown), c.expected);
        // The typed text becomes the target even when no option matches it, so the list only
        // suggests values and does not limit them.
        EXPECT_EQ(panel->targetIp, c.typed);
        Engine::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(DevConnectionTest, ChoosingAnOptionFillsTheFieldAndAnAddedValueComesFirst) {
    auto* panel = MakePanel([](DeveloperConnectionUI& p) { p.serverIps = {"localhost", "game.example"}; });
    // Choosing through the drop-down goes by way of the field: the option's text is copied there,
    // and the field's change updates the target.
    panel->ipDropdown->dropdown->SetValue(1);
    EXPECT_EQ(panel->targetIp, "game.example");
    panel->ipDropdown->SetValue("added.example", true);
    EXPECT_EQ(panel->targetIp, "added.example");
    // Checks the full list, not the visible one, so the result does not depend on filtering.
    EXPECT_EQ(panel->ipDropdown->dropdownOptions.front().text, "added.example");
}

TEST_F(DevConnectionTest, TheStoredPlayerIdComesFirstAndBecomesTheLocalOne) {
    Game::LocalData::SetPlayerID(std::string("P2"));
    auto* panel = MakePanel([](DeveloperConnectionUI& p) {
        p.playerIds = {"P1", "P2"};
        p.ticketIds = {"T1"};
    });
    // The stored id moves to the front without being listed twice, so P1, P2 becomes P2, P1. Being
    // first it is also the selected option, which keeps waking the panel from overwriting the
    // stored id with P1.
    EXPECT_EQ(Options(*panel->playerIdDropdown), (std::vector<std::string>{"P2", "P1"}));
    EXPECT_EQ(Game::LocalData::PlayerID(), "P2");
    // Index 1 now means P1, because the stored id has taken index 0.
    panel->playerIdDropdown->dropdown->SetValue(1);
    EXPECT_EQ(Game::LocalData::PlayerID(), "P1");
    // T9 is not among the offered tickets; typed text is taken as the ticket all the same.
    panel->ticketIdDropdown->inputField->SetText("T9");
    EXPECT_EQ(Game::LocalData::TicketID, std::optional<std::string>("T9"));
}

TEST_F(DevConnectionTest, NothingStartsBeforeTheBackendIsReadyOrOnAPortThatIsNoPort) {
    Engine::PlayerPrefs::SetInt(NetworkConnectionUI::PeerKey, 2);
    auto* panel = MakePanel();
    // The panel still has its default port here, so the backend's state is the only thing that
    // holds the host back.
    panel->actionButton->Press();
    EXPECT_EQ(Netcode::NetworkServer::active(), false);
    EXPECT_EQ(log.Messages(Engine::LogType::Log),
              std::vector<std::string>{"LumioManager is not ready yet. Wait a little."});
    // From here on the backend no longer blocks a start, so each refusal in the loop is due to the
    // port text. The texts cover both sides of the valid range, trailing letters, a leading space
    // and no text at all.
    SetBackendReady();
    for (const char* port : {"70000", "0", "-1", "77x", " 7777", ""}) {
        panel->portDropdown->inputField->SetText(port);
        panel->actionButton->Press();
        // The frame gives a start that was wrongly accepted the chance to show up before the
        // checks.
        Frame(0.02f);
        EXPECT_FALSE(Netcode::NetworkServer::active()) << port;
        EXPECT_EQ(Networking::NetworkPeer::Value, Peer::None) << port;
    }
}

TEST_F(DevConnectionTest, AHostShowsItsTransportAndStopsBackToTheChoice) {
    Engine::PlayerPrefs::SetInt(NetworkConnectionUI::PeerKey, 2);
    SetBackendReady();
    auto* panel = MakePanel();
    // The system-chosen port keeps the host from colliding with a port already in use on the
    // machine.
    panel->portDropdown->inputField->SetText(std::to_string(FreePort()));
    panel->actionButton->Press();
    Frame(0.02f);
    ASSERT_EQ(Networking::NetworkPeer::Value, Peer::Host);
    const auto* server = Networking::MirrorManager::Inst()->server();
    // The port is read from the running server, so the text has to report the transport's real
    // state. The space before the line break is part of the expected text.
    EXPECT_EQ(panel->stateDescriptionText->text(),
              "Host: active. \nTransport: ENet server on port " + std::to_string(server->Port()));
    EXPECT_TRUE(Shown(panel->stateDescriptionText.Get()));
    EXPECT_FALSE(Shown(panel->portDropdown.Get()));
    EXPECT_FALSE(Shown(panel->peerDropdown.Get()));
    EXPECT_FALSE(Shown(panel->playerIdDropdown.Get()));
    EXPECT_EQ(Label(*panel), "Stop");
    // The same button now stops the host. Afterwards the panel must be back at its choice view,
    // with the state text hidden and the label at "Start" for another run.
    panel->actionButton->Press();
    Frame(0.02f);
    EXPECT_EQ(Networking::NetworkPeer::Value, Peer::None);
    EXPECT_FALSE(Shown(panel->stateDescriptionText.Get()));
    EXPECT_EQ(Label(*panel), "Start");
}

TEST_F(DevConnectionTest, AClientStartsOnlyForAHostNameOrAddress) {
    Engine::PlayerPrefs::SetInt(NetworkConnectionUI::PeerKey, 0);
    SetBackendReady();
    auto* panel = MakePanel();
    for (const char* address : {"", "host name", "http://game.example", "user@host", "../x", "a/b"}) {
        panel->ipDropdown->inputField->SetText(address);
        // The port is valid on every pass, so only the address can be the reason why no client
        // starts.
        panel->portDropdown->inputField->SetText("7777");
        panel->actionButton->Press();
        Frame(0.02f);
        EXPECT_FALSE(Netcode::NetworkClient::active()) << address;
    }
    // The accepted forms are checked on the static function alone, which needs no connection
    // attempt: a dotted IPv4 address, a name with a digit and a hyphen, and an IPv6 address with
    // colons.
    EXPECT_TRUE(NetworkConnectionUI::IsHost("127.0.0.1"));
    EXPECT_TRUE(NetworkConnectionUI::IsHost("game-1.example"));
    EXPECT_TRUE(NetworkConnectionUI::IsHost("::1"));
}

TEST_F(DevConnectionTest, TheClientTextTurnsFromConnectingToConnectedByItself) {
    // A bare transport plays the remote side, so the test decides when the connection completes:
    // the handshake cannot finish until this server is polled.
    Netcode::Transport server;
    ASSERT_TRUE(server.Listen(0, 4));
    const std::string port = std::to_string(server.LocalPort());
    Engine::PlayerPrefs::SetInt(NetworkConnectionUI::PeerKey, 0);
    SetBackendReady();
    auto* panel = MakePanel([&](DeveloperConnectionUI& p) { p.serverIps = {"127.0.0.1"}; });
    panel->portDropdown->inputField->SetText(port);
    panel->actionButton->Press();
    Frame(0.02f);
    ASSERT_EQ(Networking::NetworkPeer::Value, Peer::Client);
    // The server has not been polled yet, so the client is active but still connecting.
    EXPECT_EQ(panel->stateDescriptionText->text(), "Connecting to 127.0.0.1 : " + port);
    EXPECT_EQ(Label(*panel), "Disconnect");
    const auto ignore = Engine::Action<const Netcode::TransportEvent&>([](const Netcode::TransportEvent&) {});
    // Each step polls the server to take in the client's packets and flushes its replies, until
    // the client reports that it is connected. The events themselves do not matter, so the handler
    // ignores them.
    ASSERT_TRUE(StepUntil([&] {
        server.Poll(ignore);
        server.Flush();
        return NetworkConnectionUI::ClientConnected();
    }));
    // One more frame lets the panel notice the connection and rewrite its text without any press.
    Frame(0.02f);
    EXPECT_EQ(panel->stateDescriptionText->text(), "Client: address = 127.0.0.1 : " + port);
}

// The wait and the backend's readiness run side by side rather than one after the other: with a
// wait of 1 s and a backend ready at 3 s the host starts at 3 s, not at 4 s. A client skips its 5
// s wait and starts at once. The editor-only and disabled rows must never start.
TEST_F(DevConnectionTest, APresetWaitsOnlyWhenNotAClientThenStartsOnceTheBackendIsReady) {
    const struct {
        const char* name;
        bool enabled;
        bool editorOnly;
        Peer peer;
        float wait;
        float readyAt;
        // Engine seconds at which the peer runs; negative: never.
        float startsAt;
    } cases[] = {
        {"a client does not wait", true, false, Peer::Client, 5.0f, 0.0f, 0.0f},
        {"a host waits", true, false, Peer::Host, 5.0f, 0.0f, 5.0f},
        {"a host waits for the backend", true, false, Peer::Host, 0.0f, 2.0f, 2.0f},
        {"a waiting host then waits for the backend", true, false, Peer::Host, 1.0f, 3.0f, 3.0f},
        {"editor only", true, true, Peer::Host, 0.0f, 0.0f, -1.0f},
        {"disabled", false, false, Peer::Host, 0.0f, 0.0f, -1.0f},
    };
    Netcode::Transport server;
    ASSERT_TRUE(server.Listen(0, 4));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend->IsReady.UpdateValue(false);
        // A different id is stored first, so finding P7 later proves that the preset's id replaced
        // it.
        Game::LocalData::SetPlayerID(std::string("P1"));
        if (c.readyAt <= 0.0f) {
            SetBackendReady();
        }
        float now = 0.0f;
        auto* panel = MakePanel([&](DeveloperConnectionUI& p) {
            p.autoConnectOnPlay.enabled = c.enabled;
            p.autoConnectOnPlay.editorOnly = c.editorOnly;
            p.autoConnectOnPlay.peer = c.peer;
            p.autoConnectOnPlay.waitForSeconds = c.wait;
            p.autoConnectOnPlay.ip = "127.0.0.1";
            p.autoConnectOnPlay.port =
                std::to_string(c.peer == Peer::Client ? server.LocalPort() : FreePort());
            p.autoConnectOnPlay.playerId = "P7";
        });
        float startedAt = -1.0f;
        // Counts engine time in steps of 0.1 s. The limit of 7 s lies beyond the latest expected
        // start at 5 s, and a row that never starts runs all the way to it with startedAt still at
        // -1.
        for (; now < 7.0f && startedAt < 0.0f; now += 0.1f) {
            if (Networking::NetworkPeer::Value == c.peer) {
                startedAt = now;
                break;
            }
            // The small margin makes up for rounding in the repeated additions, so a backend due
            // at 2 s becomes ready on the intended step and not one later.
            if (now >= c.readyAt - 1e-3f) {
                SetBackendReady();
            }
            Frame(0.1f);
        }
        if (c.startsAt < 0.0f) {
            EXPECT_LT(startedAt, 0.0f);
            EXPECT_EQ(Networking::NetworkPeer::Value, Peer::None);
        } else {
            EXPECT_GE(startedAt, c.startsAt - 1e-3f);
            // The peer is noticed only between frames, so a start may be seen a step or two late;
            // 0.25 s leaves room for that, while the lower bound allows no early start.
            EXPECT_LE(startedAt, c.startsAt + 0.25f);
            EXPECT_EQ(Game::LocalData::PlayerID(), "P7");
        }
        // Both are stopped, whichever ran, and a frame passes before the panel goes, so the next
        // row begins with no peer running.
        Networking::MirrorManager::Inst()->StopHost();
        Networking::MirrorManager::Inst()->StopClient();
        Frame(0.02f);
        Engine::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(DevConnectionTest,
       WithoutABackendManagerThePanelMakesOneWithTheOverrideEndpointsOnlyWhenNoneAreStored) {
    const struct {
        const char* name;
        std::vector<std::string> stored;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing stored", {}, {"127.0.0.1:4400"}},
        {"stored endpoints win", {"10.1.1.1:5000"}, {"10.1.1.1:5000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The search includes inactive objects, and every manager found is destroyed, the
        // fixture's own among them. Only then does the panel have a reason to make one.
        for (auto* manager : Engine::FindObjectsOfType<Networking::LumioManager>(true)) {
            Engine::Object::DestroyImmediate(manager->gameObject());
        }
        Engine::PlayerPrefs::DeleteKey(Networking::LumioAuth::ConnectionSettingsKey);
        if (!c.stored.empty()) {
            Engine::PlayerPrefs::SetString(
                Networking::LumioAuth::ConnectionSettingsKey,
                nlohmann::json{{"endpoints", c.stored}, {"parameters", nlohmann::json::object()}}.dump());
        }
        // The override endpoint is the same in both rows. It is expected in the settings only when
        // nothing was stored, so a developer's saved choice is not overwritten by the panel.
        MakePanel([](DeveloperConnectionUI& p) { p.backendEndpoints = {"127.0.0.1:4400"}; });
        auto* made = Engine::GameObject::Find("LumioManager");
        ASSERT_NE(made, nullptr);
        // The new object has to carry the game's supporting components as well, not just the
        // backend manager.
        EXPECT_NE(made->GetComponent<Networking::LumioManager>(), nullptr);
        EXPECT_NE(made->GetComponent<Game::GameSettings>(), nullptr);
        EXPECT_NE(made->GetComponent<Game::Menu::SpriteProvider>(), nullptr);
        EXPECT_NE(made->GetComponent<Game::Menu::VideoClipProvider>(), nullptr);
        const auto settings = Networking::LumioAuth::ConnectionSettings().Value;
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->endpoints, c.expected);
    }
}

TEST_F(DevConnectionTest, TheAuthoredPanelWiresItsPartsAndMakesTheGamesNetworkManager) {
    MakePopups();
    // The types have to be known before the prefab is loaded, since its components are created by
    // type.
    Networking::RegisterNetplayTypes();
    // With the fixture's network manager gone, the one found below must have been made by the
    // panel.
    Engine::Object::DestroyImmediate(Networking::MirrorManager::Inst()->gameObject());
    Engine::PlayerPrefs::SetInt(NetworkConnectionUI::PeerKey, 0);
    const auto* prefab =
        Engine::Resources::Load<Engine::GameObject>("Prefabs/Testing/DeveloperConnectionPanel");
    ASSERT_NE(prefab, nullptr);
    // Searches the children too, so the panel component need not sit on the prefab's root.
    auto* panel = Engine::Instantiate(prefab)->GetComponentInChildren<DeveloperConnectionUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->manager);
    // The cast checks the actual type: the panel has to hold the game's own manager and not merely
    // some network manager.
    EXPECT_NE(dynamic_cast<Networking::MirrorManager*>(panel->manager.Get()), nullptr);
    std::vector<std::string> peers;
    for (const auto& option : panel->peerDropdown->options()) {
        peers.push_back(option.text);
    }
    EXPECT_EQ(peers, (std::vector<std::string>{"Client", "Server", "Host"}));
    EXPECT_EQ(Options(*panel->ipDropdown), std::vector<std::string>{"localhost"});
    EXPECT_EQ(Options(*panel->portDropdown), std::vector<std::string>{"7777"});
    EXPECT_EQ(panel->targetPort, "7777");
    EXPECT_EQ(Label(*panel), "Connect");
    // The authored preset must be off, or opening the panel would start a connection by itself.
    EXPECT_FALSE(panel->autoConnectOnPlay.Enabled());
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
}

} // namespace
} // namespace Vorn::Testing
