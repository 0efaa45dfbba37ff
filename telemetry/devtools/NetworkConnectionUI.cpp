/*
 * Turns the developer's choice of peer, address and port into start and stop calls on the network
 * manager, and shows the result. Awake finds or makes the manager, fills the widgets and runs the
 * change handlers once, so that the target fields hold values before the button can be used. From
 * then on the widgets' events keep those fields current, and OnAction reads them. Nothing here
 * switches the view right after a start or stop: Update notices the changed peer type or
 * connection state and calls the handler that redraws the panel.
 */
#include "telemetry/devtools/NetworkConnectionUI.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Vorn::Testing {

// Copies what the designer sets and leaves this panel's running state alone: the manager found,
// the target values and the last states seen by Update. A new designer field has to be added here
// as well as in DesignerFields.
NetworkConnectionUI& NetworkConnectionUI::operator=(const NetworkConnectionUI& other) {
    Behaviour::operator=(other);
    alpha = other.alpha;
    peerDropdown = other.peerDropdown;
    ipDropdown = other.ipDropdown;
    portDropdown = other.portDropdown;
    actionButton = other.actionButton;
    stateDescriptionText = other.stateDescriptionText;
    serverIps = other.serverIps;
    serverPorts = other.serverPorts;
    networkManagerTemplate = other.networkManagerTemplate;
    return *this;
}

const Engine::FieldTable& NetworkConnectionUI::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("alpha", &NetworkConnectionUI::alpha)
            .Field("peerDropdown", &NetworkConnectionUI::peerDropdown)
            .Field("ipDropdown", &NetworkConnectionUI::ipDropdown)
            .Field("portDropdown", &NetworkConnectionUI::portDropdown)
            .Field("actionButton", &NetworkConnectionUI::actionButton)
            .Field("stateDescriptionText", &NetworkConnectionUI::stateDescriptionText)
            .Field("serverIps", &NetworkConnectionUI::serverIps)
            .Field("serverPorts", &NetworkConnectionUI::serverPorts)
            .Field("networkManagerTemplate", &NetworkConnectionUI::networkManagerTemplate);
    return table;
}

// The whole text must be digits. "7777" gives 7777; "80a" is refused because parsing stops before
// its end, "65536" by the range check, and a number too large for unsigned by the error code.
// from_chars skips no leading spaces and takes no plus sign, so those are refused too.
std::optional<std::uint16_t> NetworkConnectionUI::ParsePort(std::string_view text) {
    unsigned value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || value == 0 ||
        value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

bool NetworkConnectionUI::IsHost(std::string_view text) {
    // 253 characters is the longest a DNS name can be in text form. The parameter is unsigned char
    // because isalnum is undefined for negative values, which a plain char may hold for bytes
    // above 127.
    return !text.empty() && text.size() <= 253 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-' || c == ':';
    });
}

bool NetworkConnectionUI::ClientConnected() {
    const Netcode::NetworkClient* client = Netcode::NetworkClient::Active();
    return client != nullptr && client->isConnected();
}

void NetworkConnectionUI::Awake() {
    canvasGroup = gameObject()->GetComponent<Engine::UI::CanvasGroup>();
    manager = Engine::FindObjectOfType<Netcode::NetworkManager>();
    // The template is used only when the scene has no manager, so that a second one is never made
    // beside it. This has to come before the pickers are filled, because their default address and
    // port are read from the manager's settings.
    if (!manager && networkManagerTemplate) {
        if (Engine::GameObject* made = Engine::Instantiate(networkManagerTemplate.Get())) {
            manager = made->GetComponent<Netcode::NetworkManager>();
        }
    }
    if (!manager) {
        Engine::Debug::LogError("NetworkConnectionUI: no network manager in the scene");
    }
    if (Engine::UI::Button* button = actionButton.Get()) {
        actionButtonText = button->gameObject()->GetComponentInChildren<Engine::UI::Text>(true);
        button->onClick().Add(Engine::Action<>::Bind<&NetworkConnectionUI::OnAction>(this));
    }
    Engine::UI::Dropdown* peers = peerDropdown.Get();
    if (peers != nullptr) {
        peers->ClearOptions();
        // The order matters: OnPeerDropdownChanged turns the index into a Peer by adding one.
        peers->AddOptions(std::vector<std::string>{"Client", "Server", "Host"});
        // The stored index may be out of range, so it is clamped: 7 becomes 2, Host. It is set
        // before the listener is added; the handler is called by hand at the end of Awake.
        peers->SetValueWithoutNotify(std::clamp(Engine::PlayerPrefs::GetInt(PeerKey, 0), 0, 2));
        peers->onValueChanged().Add(
            Engine::Action<int>::Bind<&NetworkConnectionUI::OnPeerDropdownChanged>(this));
    }
    const Netcode::NetworkSettings defaults = manager ? manager->settings : Netcode::NetworkSettings{};
    FillPicker(ipDropdown.Get(), serverIps, defaults.defaultNetworkAddress,
               Engine::Action<const std::string&>::Bind<&NetworkConnectionUI::OnIpInputChanged>(this));
    FillPicker(portDropdown.Get(), serverPorts, std::to_string(defaults.defaultPort),
               Engine::Action<const std::string&>::Bind<&NetworkConnectionUI::OnPortInputChanged>(this));
    // Filling the widgets sets their values without notifying, so the handlers are run here to set
    // the targets and the first view. A missing picker gives an empty text, and with an empty port
    // OnAction refuses to start.
    OnPeerDropdownChanged(peers != nullptr ? peers->value() : 0);
    OnIpInputChanged(ipDropdown ? ipDropdown->Value() : std::string());
    OnPortInputChanged(portDropdown ? portDropdown->Value() : std::string());
}

void NetworkConnectionUI::FillPicker(UIDropdownFilter* picker, std::vector<std::string>& entries,
                                     const std::string& fallback,
                                     Engine::Action<const std::string&> onChange) {
    // The default is added only when absent, to avoid a duplicate row. `entries` is the panel's
    // own list, so it grows even when there is no picker.
    if (std::find(entries.begin(), entries.end(), fallback) == entries.end()) {
        entries.push_back(fallback);
    }
    if (picker == nullptr) {
        return;
    }
    // The filter finds its field and list now when the designer left them unset.
    picker->Initialize();
    if (Engine::UI::InputField* field = picker->inputField.Get()) {
        field->onValueChanged().Add(std::move(onChange));
    }
    if (Engine::UI::Dropdown* list = picker->dropdown.Get()) {
        list->ClearOptions();
        list->AddOptions(entries);
    }
    // The second pass makes the filter take the options just added as its full set and show the
    // selected one in the field. Without it, typing would filter the list that was there before.
    picker->Initialize();
}

void NetworkConnectionUI::OnDestroy() {
    Unbind();
}

// Each Bind must name the same method and object as the one used for adding in Awake or
// FillPicker, or the listener stays and points at a destroyed panel.
void NetworkConnectionUI::Unbind() {
    if (Engine::UI::Button* button = actionButton.Get()) {
        button->onClick().Remove(Engine::Action<>::Bind<&NetworkConnectionUI::OnAction>(this));
    }
    if (Engine::UI::Dropdown* peers = peerDropdown.Get()) {
        peers->onValueChanged().Remove(
            Engine::Action<int>::Bind<&NetworkConnectionUI::OnPeerDropdownChanged>(this));
    }
    if (UIDropdownFilter* picker = ipDropdown.Get(); picker != nullptr && picker->inputField) {
        picker->inputField->onValueChanged().Remove(
            Engine::Action<const std::string&>::Bind<&NetworkConnectionUI::OnIpInputChanged>(this));
    }
    if (UIDropdownFilter* picker = portDropdown.Get(); picker != nullptr && picker->inputField) {
        picker->inputField->onValueChanged().Remove(
            Engine::Action<const std::string&>::Bind<&NetworkConnectionUI::OnPortInputChanged>(this));
    }
}

// Switches the part's whole game object, not just the component. Null is accepted, so a panel may
// leave out widgets.
void NetworkConnectionUI::SetShown(Engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject()->SetActive(shown);
    }
}

void NetworkConnectionUI::SetButtonLabel(const char* label) {
    if (Engine::UI::Text* text = actionButtonText.Get()) {
        text->SetText(label);
    }
}

void NetworkConnectionUI::OnPeerDropdownChanged(int idx) {
    Engine::PlayerPrefs::SetInt(PeerKey, idx);
    // The dropdown has no entry for None, hence the shift by one: index 0, Client, becomes the
    // Peer with value 1.
    targetPeer = static_cast<Peer>(idx + 1);
    SetShown(peerDropdown.Get(), true);
    SetShown(portDropdown.Get(), true);
    SetShown(actionButton.Get(), true);
    SetShown(stateDescriptionText.Get(), false);
    const bool client = targetPeer == Peer::Client;
    // Only a client needs an address; a server or host is started with a port alone.
    SetShown(ipDropdown.Get(), client);
    SetButtonLabel(client ? "Connect" : "Start");
}

void NetworkConnectionUI::OnIpInputChanged(const std::string& ip) {
    targetIp = ip;
}

void NetworkConnectionUI::OnPortInputChanged(const std::string& port) {
    targetPort = port;
}

void NetworkConnectionUI::OnAction() {
    Netcode::NetworkManager* network = manager.Get();
    if (network == nullptr) {
        Engine::Debug::LogError("NetworkConnectionUI: no network manager to start");
        return;
    }
    // What is running decides, not what is chosen: one button serves both ways, and any running
    // peer is stopped first. Only None goes on to the start below, so changing from host to client
    // takes two presses.
    switch (RunningPeer()) {
    case Peer::Client:
        network->StopClient();
        return;
    case Peer::Server:
        network->StopServer();
        return;
    case Peer::Host:
        network->StopHost();
        return;
    case Peer::None:
        break;
    }
    // Typed text reaches the networking layer only as a host and a port it can use.
    const std::optional<std::uint16_t> port = ParsePort(targetPort);
    // The address counts only for a client. A host with port "7777" starts even when the address
    // is empty, while a client with "name/path" is refused because of the slash.
    if (!port || (targetPeer == Peer::Client && !IsHost(targetIp))) {
        Engine::Debug::LogWarning("NetworkConnectionUI: not a usable address and port: '" + targetIp +
                                  "' : '" + targetPort + "'");
        return;
    }
    switch (targetPeer) {
    case Peer::Client:
        network->StartClient(targetIp, *port);
        break;
    case Peer::Server:
        network->StartServer(*port);
        break;
    case Peer::Host:
        network->StartHost(*port);
        break;
    case Peer::None:
        break;
    }
}

void NetworkConnectionUI::OnNetworkPeerChanged(Peer newValue) {
    if (newValue == Peer::None) {
        // Back to the choice view, with the selection the dropdown still holds.
        OnPeerDropdownChanged(peerDropdown ? peerDropdown->value() : 0);
        return;
    }
    SetShown(peerDropdown.Get(), false);
    SetShown(portDropdown.Get(), false);
    SetShown(ipDropdown.Get(), false);
    SetShown(stateDescriptionText.Get(), true);
    SetShown(actionButton.Get(), true);
    Netcode::NetworkManager* network = manager.Get();
    std::string state;
    if (newValue == Peer::Host || newValue == Peer::Server) {
        Netcode::NetworkServer* server = network != nullptr ? network->server() : nullptr;
        const std::string transport = server != nullptr ? server->transport().ToString() : std::string();
        state = (newValue == Peer::Host ? "Host: active. \nTransport: " : "Server: active. \nTransport: ") +
                transport;
        SetButtonLabel("Stop");
    } else {
        Netcode::NetworkClient* client = network != nullptr ? network->client() : nullptr;
        const Netcode::TransportEndpoint endpoint =
            client != nullptr ? client->transport().ServerEndpoint() : Netcode::TransportEndpoint{};
        // Address and port each fall back to the typed target when the transport reports none, so
        // the text is still filled in without a client or a known endpoint.
        const std::string address = endpoint.address.empty() ? targetIp : endpoint.address;
        const std::string port = endpoint.port == 0 ? targetPort : std::to_string(endpoint.port);
        state = std::string(ClientConnected() ? "Client: address =" : "Connecting to") + " " + address +
                " : " + port;
        SetButtonLabel("Disconnect");
    }
    if (Engine::UI::Text* text = stateDescriptionText.Get()) {
        text->SetText(state);
    }
}

// Redraws the status so that "Connecting to" becomes "Client: address =". Losing the connection
// alone changes nothing here; the view goes back once the running peer type becomes None.
void NetworkConnectionUI::OnClientConnectionStateChanged(bool isConnected) {
    if (isConnected) {
        OnNetworkPeerChanged(RunningPeer());
    }
}

void NetworkConnectionUI::Update() {
    // The alpha is compared each frame, so a value changed while running takes effect without a
    // setter, and the group is written only when it differs.
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get(); group != nullptr && group->alpha() != alpha) {
        group->SetAlpha(alpha);
    }
    // The last peer starts as None, matching the choice view Awake has drawn, so the first redraw
    // comes when something runs. The peer is handled before the connection, so when both change in
    // one frame the later redraw already shows the connected text.
    if (const Peer running = RunningPeer(); running != lastNetworkPeer) {
        lastNetworkPeer = running;
        OnNetworkPeerChanged(running);
    }
    if (const bool connected = ClientConnected(); connected != lastClientConnectedState) {
        lastClientConnectedState = connected;
        OnClientConnectionStateChanged(connected);
    }
}

} // namespace Vorn::Testing
